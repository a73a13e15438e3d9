#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fw/classes/alignment.h"
#include "fw/classes/collection.h"
#include "fw/graphics/color.h"
#include "fw/graphics/font.h"
#include "fw/stdctrls/control_borders.h"

namespace fw {
class TField;
}

namespace grid {

class TCustomDBGridEh;
class TColumnEh;
struct TColCellParamsEh;

enum class TSortMarkerEh { smNoneEh, smDownEh, smUpEh };
using enum TSortMarkerEh;
enum class TTextOrientationEh { tohHorizontal, tohVertical };
using enum TTextOrientationEh;
enum class TColumnButtonStyleEh { cbsAuto, cbsEllipsis, cbsNone, cbsUpDown, cbsDropDown };
using enum TColumnButtonStyleEh;
// What a column shows, tested in this order.
enum class TColumnValueKindEh { cvkCheckboxes, cvkLookup, cvkPickList, cvkImages, cvkKeyPickList, cvkText };
using enum TColumnValueKindEh;
enum class TFooterValueTypeEh { fvtNon, fvtSum, fvtAvg, fvtCount, fvtFieldValue, fvtStaticText };
using enum TFooterValueTypeEh;

using TGetColCellParamsEventEh = std::function<void(TColumnEh* column, TColCellParamsEh& params)>;

// A font that follows another until it is changed through its owner's accessor.
class TFollowingFontEh {
public:
    TFollowingFontEh();
    // The font to read; `source` is taken first while nothing was assigned.
    const fw::TFont& Get(const fw::TFont* source) const;
    // The font to change: from now on it no longer follows.
    fw::TFont* Assign(const fw::TFont* source);
    bool Assigned() const { return assigned_; }
    void Reset() { assigned_ = false; }

private:
    mutable fw::TFont font_;
    bool assigned_ = false;
};

// Values that the titles of every column follow until a title assigns its own.
class TColumnTitleDefValuesEh : public fw::TPersistent {
    FW_CLASS(TColumnTitleDefValuesEh, fw::TPersistent, "Alignment", "Color", "EndEllipsis", "Orientation",
             "TitleButton", "ToolTips")
public:
    explicit TColumnTitleDefValuesEh(TCustomDBGridEh* grid) : grid_(grid) {}
    // taCenter under UseMultiTitle, else taLeftJustify, until assigned.
    fw::TAlignment Alignment() const;
    void SetAlignment(fw::TAlignment a);
    // The grid's FixedColor (clBtnFace without a grid) until assigned.
    fw::TColor Color() const;
    void SetColor(fw::TColor c);
    bool EndEllipsis = false;
    bool TitleButton = false;
    bool ToolTips = false;
    TTextOrientationEh Orientation = tohHorizontal;

private:
    void Changed();
    TCustomDBGridEh* grid_;
    fw::TAlignment alignment_ = fw::taLeftJustify;
    bool alignmentAssigned_ = false;
    fw::TColor color_ = fw::clBtnFace;
    bool colorAssigned_ = false;
};

class TColumnFooterDefValuesEh : public fw::TPersistent {
    FW_CLASS(TColumnFooterDefValuesEh, fw::TPersistent, "Alignment", "ToolTips")
public:
    fw::TAlignment Alignment = fw::taLeftJustify;
    bool ToolTips = false;
};

// The grid's shared defaults of every column.
class TColumnDefValuesEh : public fw::TPersistent {
    FW_CLASS(TColumnDefValuesEh, fw::TPersistent, "AlwaysShowEditButton", "AutoDropDown", "DblClickNextVal",
             "DropDownShowTitles", "DropDownSizing", "EndEllipsis", "Footer", "HighlightRequired", "Layout",
             "Title", "ToolTips", "WordWrap")
public:
    explicit TColumnDefValuesEh(TCustomDBGridEh* grid) : title_(grid) {}
    TColumnTitleDefValuesEh* Title() { return &title_; }
    const TColumnTitleDefValuesEh* Title() const { return &title_; }
    TColumnFooterDefValuesEh* Footer() { return &footer_; }
    bool AlwaysShowEditButton = false;
    bool AutoDropDown = false;
    bool DblClickNextVal = false;
    bool DropDownShowTitles = false;
    bool DropDownSizing = false;
    bool EndEllipsis = false;
    bool HighlightRequired = false;
    bool ToolTips = false;
    bool WordWrap = false;
    fw::TTextLayout Layout = fw::tlTop;

private:
    TColumnTitleDefValuesEh title_;
    TColumnFooterDefValuesEh footer_;
};

// The title of a column: its caption, look and sort marker.
class TColumnTitleEh : public fw::TPersistent {
    FW_CLASS(TColumnTitleEh, fw::TPersistent, "Alignment", "Caption", "Color", "EndEllipsis", "Font", "Hint",
             "ImageIndex", "Orientation", "SortIndex", "SortMarker", "TitleButton", "ToolTips")
public:
    explicit TColumnTitleEh(TColumnEh* column) : column_(column) {}
    TColumnEh* Column() const { return column_; }

    // The field's display label, else the column's field name, until assigned. Writing the
    // caption of a default column sets its field's display label instead.
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool CaptionAssigned() const { return captionAssigned_; }
    fw::TAlignment Alignment() const;
    void SetAlignment(fw::TAlignment a);
    fw::TColor Color() const;
    void SetColor(fw::TColor c);
    // Follows the grid's TitleFont until changed through FontToChange.
    const fw::TFont& Font() const;
    fw::TFont* FontToChange();
    bool EndEllipsis() const;
    void SetEndEllipsis(bool on);
    bool TitleButton() const;
    void SetTitleButton(bool on);
    bool ToolTips() const;
    void SetToolTips(bool on);
    TTextOrientationEh Orientation() const;
    void SetOrientation(TTextOrientationEh o);

    TSortMarkerEh SortMarker() const { return sortMarker_; }
    void SetSortMarker(TSortMarkerEh marker);
    int SortIndex() const { return sortIndex_; }
    void SetSortIndex(int index);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    std::string Hint;

    void RestoreDefaults();

private:
    friend class TCustomDBGridEh;
    void Changed();
    TColumnEh* column_;
    std::string caption_;
    bool captionAssigned_ = false;
    fw::TAlignment alignment_ = fw::taLeftJustify;
    bool alignmentAssigned_ = false;
    fw::TColor color_ = fw::clBtnFace;
    bool colorAssigned_ = false;
    TFollowingFontEh font_;
    int endEllipsis_ = -1, titleButton_ = -1, toolTips_ = -1;  // -1: follow the defaults
    int orientation_ = -1;
    TSortMarkerEh sortMarker_ = smNoneEh;
    int sortIndex_ = 0;
    int imageIndex_ = -1;
};

// A footer of a column (shown only with footer rows).
class TColumnFooterEh : public fw::TCollectionItem {
    FW_CLASS(TColumnFooterEh, fw::TCollectionItem, "Alignment", "Color", "FieldName", "Font", "Value", "ValueType")
public:
    explicit TColumnFooterEh(fw::TCollection* collection = nullptr) : fw::TCollectionItem(collection) {}
    fw::TAlignment Alignment = fw::taLeftJustify;
    fw::TColor Color = fw::clWindow;
    std::string FieldName;
    std::string Value;
    TFooterValueTypeEh ValueType = fvtNon;
    bool ToolTips = false;
};
using TColumnFootersEh = fw::TTypedCollection<TColumnFooterEh>;

// One column of the data-bound grid: the field it shows by name, its width and look, its title
// and footers. Most looks follow the field, the grid or the grid's ColumnDefValues until the
// application assigns them.
class TColumnEh : public fw::TCollectionItem {
    FW_CLASS(TColumnEh, fw::TCollectionItem, "Alignment", "AlwaysShowEditButton", "AutoDropDown", "AutoFitColWidth",
             "ButtonStyle", "Checkboxes", "Color", "DisplayFormat", "DropDownRows", "DropDownWidth", "EndEllipsis",
             "FieldName", "Font", "Footer", "Footers", "HideDuplicates", "KeyList", "Layout", "MaxWidth",
             "MinWidth", "NotInKeyListIndex", "PickList", "ReadOnly", "ShowImageAndText", "Tag", "Title",
             "ToolTips", "Visible", "Width", "WordWrap")
public:
    explicit TColumnEh(fw::TCollection* collection);
    ~TColumnEh() override;

    TCustomDBGridEh* Grid() const;
    // Made by the application or the form rather than by the layout for a field.
    bool Persistent() const { return persistent_; }

    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name);
    // The field of that name in the grid's open data set; null when there is none. Kept until
    // the data set opens or closes.
    fw::TField* Field() const;
    void SetField(fw::TField* field);
    // Forgets the looked-up field.
    void ForgetField() { fieldLooked_ = false; field_ = nullptr; }

    int Width() const;
    void SetWidth(int width);
    int DefaultWidth() const;
    bool WidthAssigned() const { return widthAssigned_; }
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int w);
    int MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int w);
    fw::TAlignment Alignment() const;
    void SetAlignment(fw::TAlignment a);
    fw::TColor Color() const;
    void SetColor(fw::TColor c);
    const fw::TFont& Font() const;
    fw::TFont* FontToChange();
    bool FontAssigned() const { return font_.Assigned(); }
    bool ReadOnly() const;
    void SetReadOnly(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    bool AutoFitColWidth() const { return autoFit_; }
    void SetAutoFitColWidth(bool on);

    bool EndEllipsis() const;
    void SetEndEllipsis(bool on);
    bool WordWrap() const;
    void SetWordWrap(bool on);
    fw::TTextLayout Layout() const;
    void SetLayout(fw::TTextLayout layout);
    bool ToolTips() const;
    void SetToolTips(bool on);
    bool HideDuplicates() const { return hideDuplicates_; }
    void SetHideDuplicates(bool on);
    bool Checkboxes() const { return checkboxes_; }
    void SetCheckboxes(bool on);
    bool ShowImageAndText = false;
    TColumnButtonStyleEh ButtonStyle = cbsAuto;
    int DropDownRows = 7;
    int DropDownWidth = 0;
    int NotInKeyListIndex = -1;
    int Tag = 0;
    std::string DisplayFormat;
    // Values shown as texts: KeyList[i] appears as PickList[i].
    std::vector<std::string> PickList;
    std::vector<std::string> KeyList;
    void SetPickList(std::vector<std::string> texts);
    void SetKeyList(std::vector<std::string> keys);

    TColumnTitleEh* Title() { return &title_; }
    const TColumnTitleEh* Title() const { return &title_; }
    TColumnFooterEh* Footer() { return &footer_; }
    TColumnFootersEh* Footers() { return &footers_; }

    TColumnValueKindEh ValueKind() const;
    // What the cell of the record fields read now shows.
    std::string DisplayText() const;
    // Every look follows its default again; the title too; the lists go.
    void RestoreDefaults();

    TGetColCellParamsEventEh OnGetCellParams;

    std::string DisplayName() const override;

private:
    friend class TDBGridColumnsEh;
    friend class TColumnTitleEh;
    void Changed(bool allColumns) { fw::TCollectionItem::Changed(allColumns); }

    bool persistent_ = true;
    std::string fieldName_;
    mutable fw::TField* field_ = nullptr;
    mutable bool fieldLooked_ = false;
    int width_ = 64;
    bool widthAssigned_ = false;
    int minWidth_ = 0, maxWidth_ = 0;
    fw::TAlignment alignment_ = fw::taLeftJustify;
    bool alignmentAssigned_ = false;
    fw::TColor color_ = fw::clWindow;
    bool colorAssigned_ = false;
    TFollowingFontEh font_;
    int readOnly_ = -1;  // -1: follow the grid and the field
    bool visible_ = true;
    bool autoFit_ = true;
    int endEllipsis_ = -1, wordWrap_ = -1, layout_ = -1, toolTips_ = -1;
    bool hideDuplicates_ = false;
    bool checkboxes_ = false;
    TColumnTitleEh title_;
    TColumnFooterEh footer_;
    TColumnFootersEh footers_;
};

// The published column class of the grid.
class TDBGridColumnEh : public TColumnEh {
    FW_CLASS(TDBGridColumnEh, TColumnEh)
public:
    explicit TDBGridColumnEh(fw::TCollection* collection) : TColumnEh(collection) {}
};

enum class TDBGridColumnsStateEh { csDefault, csCustomized };
using enum TDBGridColumnsStateEh;

// The grid's columns. The collection is customised when its first column is persistent.
class TDBGridColumnsEh : public fw::TTypedCollection<TDBGridColumnEh> {
public:
    explicit TDBGridColumnsEh(TCustomDBGridEh* grid);
    TCustomDBGridEh* Grid() const { return grid_; }
    // A persistent column, as the application or a form adds it.
    TDBGridColumnEh* Add();
    // A column the layout makes for a field.
    TDBGridColumnEh* AddDefault();
    TDBGridColumnsStateEh State() const;
    // Back to default columns (all of them go; the layout makes new ones).
    void SetState(TDBGridColumnsStateEh state);
    // The data set opened or closed: every column looks its field up again.
    void ActiveChanged();

protected:
    void Update(fw::TCollectionItem* item) override;
    void Notify(fw::TCollectionItem* item, fw::TCollectionNotification action) override;

private:
    TCustomDBGridEh* grid_;
};

}  // namespace grid
