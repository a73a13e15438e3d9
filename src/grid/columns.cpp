/*
 * Holds the columns of a data-aware grid and their titles. Each property is either assigned or
 * follows a default. The default comes from an "Assigned" flag with a stored value, an int that is
 * negative while following, or a TFollowingFontEh that copies its source font until changed.
 * Defaults come from the grid's ColumnDefValues, from the grid itself or from the bound field.
 * Setters call Changed, which reaches the grid through the collection's Update and ColumnChanged.
 * A column's field lookup is cached until ForgetField, which ActiveChanged calls for every column.
 */
#include "grid/columns.h"

#include <algorithm>

#include "fw/data/data_set.h"
#include "fw/data/field.h"
#include "grid/db_grid.h"

namespace grid {

// ---- following fonts ----

TFollowingFontEh::TFollowingFontEh() = default;

const fw::TFont& TFollowingFontEh::Get(const fw::TFont* source) const
{
    // The source is copied only while the font is not assigned and differs from it. With no
    // source, the last copy is returned.
    if (!assigned_ && source && !font_.SameAs(*source)) font_.Assign(*source);
    return font_;
}

fw::TFont* TFollowingFontEh::Assign(const fw::TFont* source)
{
    // Syncs with the source one last time, so edits made through the returned pointer start from
    // the current source font and then stop following it.
    Get(source);
    assigned_ = true;
    return &font_;
}

// ---- default values ----

fw::TAlignment TColumnTitleDefValuesEh::Alignment() const
{
    if (alignmentAssigned_) return alignment_;
    // Without an assigned value, titles are centred when the grid uses multi-titles and
    // left-aligned otherwise.
    return grid_ && grid_->UseMultiTitle() ? fw::taCenter : fw::taLeftJustify;
}

void TColumnTitleDefValuesEh::SetAlignment(fw::TAlignment a)
{
    alignment_ = a;
    alignmentAssigned_ = true;
    Changed();
}

fw::TColor TColumnTitleDefValuesEh::Color() const
{
    if (colorAssigned_) return color_;
    return grid_ ? grid_->FixedColor() : fw::clBtnFace;
}

void TColumnTitleDefValuesEh::SetColor(fw::TColor c)
{
    color_ = c;
    colorAssigned_ = true;
    Changed();
}

void TColumnTitleDefValuesEh::Changed()
{
    // Default values affect every column, so the grid's whole layout is redone.
    if (grid_) grid_->LayoutChanged();
}

// ---- titles ----

namespace {

// A negative value follows the default; 0 is false and anything else is true.
bool follow(int own, bool def) { return own < 0 ? def : own != 0; }

}  // namespace

std::string TColumnTitleEh::Caption() const
{
    // Falls back to the field's display label, then to the bare field name when no field is bound.
    if (captionAssigned_) return caption_;
    if (fw::TField* f = column_->Field()) return f->DisplayLabel();
    return column_->FieldName();
}

void TColumnTitleEh::SetCaption(const std::string& caption)
{
    // A default column keeps no caption of its own: the text becomes the field's display label,
    // and Caption reads it back from there.
    if (!column_->Persistent()) {
        if (fw::TField* f = column_->Field()) f->SetDisplayLabel(caption);
        Changed();
        return;
    }
    caption_ = caption;
    captionAssigned_ = true;
    Changed();
}

fw::TAlignment TColumnTitleEh::Alignment() const
{
    if (alignmentAssigned_) return alignment_;
    const TCustomDBGridEh* g = column_->Grid();
    return g ? g->ColumnDefValues()->Title()->Alignment() : fw::taLeftJustify;
}

void TColumnTitleEh::SetAlignment(fw::TAlignment a)
{
    alignment_ = a;
    alignmentAssigned_ = true;
    Changed();
}

fw::TColor TColumnTitleEh::Color() const
{
    if (colorAssigned_) return color_;
    const TCustomDBGridEh* g = column_->Grid();
    return g ? g->ColumnDefValues()->Title()->Color() : fw::clBtnFace;
}

void TColumnTitleEh::SetColor(fw::TColor c)
{
    color_ = c;
    colorAssigned_ = true;
    Changed();
}

const fw::TFont& TColumnTitleEh::Font() const
{
    const TCustomDBGridEh* g = column_->Grid();
    return font_.Get(g ? &g->TitleFont() : nullptr);
}

fw::TFont* TColumnTitleEh::FontToChange()
{
    const TCustomDBGridEh* g = column_->Grid();
    fw::TFont* f = font_.Assign(g ? &g->TitleFont() : nullptr);
    Changed();
    return f;
}

// Generates a getter and setter for a tri-state title flag. Without a grid, the default is false.
#define GRID_TITLE_FLAG(Name, member, Field)                                                   \
    bool TColumnTitleEh::Name() const                                                          \
    {                                                                                          \
        const TCustomDBGridEh* g = column_->Grid();                                            \
        return follow(member, g ? g->ColumnDefValues()->Title()->Field : false);               \
    }                                                                                          \
    void TColumnTitleEh::Set##Name(bool on)                                                    \
    {                                                                                          \
        member = on ? 1 : 0;                                                                   \
        Changed();                                                                             \
    }
GRID_TITLE_FLAG(EndEllipsis, endEllipsis_, EndEllipsis)
GRID_TITLE_FLAG(TitleButton, titleButton_, TitleButton)
GRID_TITLE_FLAG(ToolTips, toolTips_, ToolTips)
#undef GRID_TITLE_FLAG

TTextOrientationEh TColumnTitleEh::Orientation() const
{
    if (orientation_ >= 0) return TTextOrientationEh(orientation_);
    const TCustomDBGridEh* g = column_->Grid();
    return g ? g->ColumnDefValues()->Title()->Orientation : tohHorizontal;
}

void TColumnTitleEh::SetOrientation(TTextOrientationEh o)
{
    orientation_ = int(o);
    Changed();
}

void TColumnTitleEh::SetSortMarker(TSortMarkerEh marker)
{
    // Setting the same marker again does not notify the grid.
    if (marker == sortMarker_) return;
    const TSortMarkerEh old = sortMarker_;
    sortMarker_ = marker;
    TCustomDBGridEh* g = column_->Grid();
    // The grid hears of the change, with the previous marker, only outside the collection's
    // BeginUpdate/EndUpdate.
    if (g && column_->Collection()->UpdateCount() == 0) g->SortMarkerChanged(this, old);
    Changed();
}

void TColumnTitleEh::SetSortIndex(int index)
{
    // Negative indexes become 0.
    index = std::max(0, index);
    if (index == sortIndex_) return;
    TCustomDBGridEh* g = column_->Grid();
    // Example: title A has index 1 and title B has index 2. Setting B to 1 gives A index 2. No
    // swap happens when either the old or the new index is 0.
    if (g && sortIndex_ > 0 && index > 0) {
        // Taking another sorted title's index swaps the two.
        for (TColumnEh* c : g->SortMarkedColumns())
            if (c != column_ && c->Title()->sortIndex_ == index) {
                c->Title()->sortIndex_ = sortIndex_;
                break;
            }
    }
    sortIndex_ = index;
    // Unlike SetSortMarker, this tells the grid even during a collection update.
    if (g) g->SortMarkerChanged(this, sortMarker_);
    Changed();
}

void TColumnTitleEh::SetImageIndex(int index)
{
    imageIndex_ = index;
    Changed();
}

void TColumnTitleEh::RestoreDefaults()
{
    captionAssigned_ = alignmentAssigned_ = colorAssigned_ = false;
    font_.Reset();
    // Every flag goes back to -1, so it follows the grid's defaults again.
    endEllipsis_ = titleButton_ = toolTips_ = orientation_ = -1;
    Changed();
}

void TColumnTitleEh::Changed() { column_->Changed(false); }

// ---- columns ----

TColumnEh::TColumnEh(fw::TCollection* collection)
    : fw::TCollectionItem(collection), title_(this), footers_(this)
{
}

TColumnEh::~TColumnEh() = default;

TCustomDBGridEh* TColumnEh::Grid() const
{
    // A column outside a TDBGridColumnsEh has no grid, and its getters fall back to fixed
    // defaults.
    auto* columns = dynamic_cast<TDBGridColumnsEh*>(Collection());
    return columns ? columns->Grid() : nullptr;
}

std::string TColumnEh::DisplayName() const
{
    return fieldName_.empty() ? std::string(ClassName()) : fieldName_;
}

void TColumnEh::SetFieldName(const std::string& name)
{
    // A new name drops the cached field, so the next Field() looks it up again.
    if (name == fieldName_) return;
    fieldName_ = name;
    ForgetField();
    Changed(true);
}

fw::TField* TColumnEh::Field() const
{
    // The result is cached only once a lookup ran against an active dataset. Without a grid or
    // with an inactive dataset, each call searches again and returns null.
    if (fieldLooked_) return field_;
    field_ = nullptr;
    const TCustomDBGridEh* g = Grid();
    fw::TDataSet* dataSet = g ? g->DataSet() : nullptr;
    if (dataSet && dataSet->Active() && !fieldName_.empty()) {
        field_ = dataSet->FindField(fieldName_);
        // The field's own spelling replaces the name, so that its case matches.
        if (field_) const_cast<TColumnEh*>(this)->fieldName_ = field_->FieldName();
    }
    fieldLooked_ = dataSet && dataSet->Active();
    return field_;
}

void TColumnEh::SetField(fw::TField* field)
{
    field_ = field;
    // Passing null clears the cache flag but keeps the name, so the next Field() searches by name.
    fieldLooked_ = field != nullptr;
    if (field) fieldName_ = field->FieldName();
}

int TColumnEh::DefaultWidth() const
{
    TCustomDBGridEh* g = Grid();
    // 64 pixels when the column belongs to no grid; the grid's standard width when no field is
    // bound.
    if (!g) return 64;
    fw::TField* f = Field();
    if (!f) return g->StandardColWidth();
    int overhang = 0;
    const int zero = g->CharWidthOf(Font(), &overhang);
    // Example: a character width of 8, an overhang of 1 and a display width of 10 give (8 - 1) *
    // 10 + 1 + 4 = 75 pixels.
    return (zero - overhang) * f->DisplayWidth() + overhang + 4;
}

int TColumnEh::Width() const
{
    return widthAssigned_ ? width_ : DefaultWidth();
}

void TColumnEh::SetWidth(int width)
{
    // -1 is ignored.
    if (width == -1) return;
    if (!persistent_) {
        // A default column's width lives in its field, in characters.
        TCustomDBGridEh* g = Grid();
        if (fw::TField* f = Field(); f && g) {
            int overhang = 0;
            const int zero = std::max(1, g->CharWidthOf(Font(), &overhang));
            const int average = zero;
            // Pixels are converted back to characters, at least 1. Example: width 75, character
            // width 8, overhang 1 gives (75 + 4 - 1 - 3) / 8 = 9.
            f->SetDisplayWidth(std::max(1, (width + average / 2 - overhang - 3) / zero));
            Changed(false);
            return;
        }
    }
    // The maximum is applied first, so the minimum wins when the two conflict: with a minimum of
    // 50 and a maximum of 40, the width becomes 50.
    if (maxWidth_ > 0) width = std::min(width, maxWidth_);
    width = std::max(width, minWidth_);
    // Setting the default width on an unassigned column keeps it following the default.
    if (!widthAssigned_ && width == DefaultWidth()) return;
    if (widthAssigned_ && width == width_) return;
    width_ = width;
    widthAssigned_ = true;
    Changed(false);
}

void TColumnEh::SetMinWidth(int w)
{
    minWidth_ = std::max(0, w);
    // This goes through SetWidth, so the maximum width and the change notification apply too.
    if (widthAssigned_ && width_ < minWidth_) SetWidth(minWidth_);
}

void TColumnEh::SetMaxWidth(int w)
{
    maxWidth_ = std::max(0, w);
    if (widthAssigned_ && maxWidth_ > 0 && width_ > maxWidth_) SetWidth(maxWidth_);
}

fw::TAlignment TColumnEh::Alignment() const
{
    if (alignmentAssigned_) return alignment_;
    if (fw::TField* f = Field()) return f->Alignment();
    return fw::taLeftJustify;
}

void TColumnEh::SetAlignment(fw::TAlignment a)
{
    alignment_ = a;
    alignmentAssigned_ = true;
    Changed(false);
}

fw::TColor TColumnEh::Color() const
{
    if (colorAssigned_) return color_;
    const TCustomDBGridEh* g = Grid();
    return g ? g->Color() : fw::clWindow;
}

void TColumnEh::SetColor(fw::TColor c)
{
    color_ = c;
    colorAssigned_ = true;
    Changed(false);
}

const fw::TFont& TColumnEh::Font() const
{
    const TCustomDBGridEh* g = Grid();
    return font_.Get(g ? g->Font() : nullptr);
}

fw::TFont* TColumnEh::FontToChange()
{
    const TCustomDBGridEh* g = Grid();
    fw::TFont* f = font_.Assign(g ? g->Font() : nullptr);
    Changed(true);
    return f;
}

bool TColumnEh::ReadOnly() const
{
    if (readOnly_ >= 0) return readOnly_ != 0;
    const TCustomDBGridEh* g = Grid();
    fw::TField* f = Field();
    // Without its own setting, a column is read-only when either the grid or its field is.
    return (g && g->ReadOnly()) || (f && f->ReadOnly());
}

void TColumnEh::SetReadOnly(bool on)
{
    readOnly_ = on ? 1 : 0;
    Changed(false);
}

void TColumnEh::SetVisible(bool on)
{
    if (on == visible_) return;
    visible_ = on;
    Changed(true);
}

void TColumnEh::SetAutoFitColWidth(bool on)
{
    autoFit_ = on;
    Changed(true);
}

#define GRID_COLUMN_FLAG(Name, member, Field)                                                  \
    bool TColumnEh::Name() const                                                               \
    {                                                                                          \
        const TCustomDBGridEh* g = Grid();                                                     \
        return follow(member, g ? g->ColumnDefValues()->Field : false);                        \
    }                                                                                          \
    void TColumnEh::Set##Name(bool on)                                                         \
    {                                                                                          \
        member = on ? 1 : 0;                                                                   \
        Changed(false);                                                                        \
    }
GRID_COLUMN_FLAG(EndEllipsis, endEllipsis_, EndEllipsis)
GRID_COLUMN_FLAG(WordWrap, wordWrap_, WordWrap)
GRID_COLUMN_FLAG(ToolTips, toolTips_, ToolTips)
#undef GRID_COLUMN_FLAG

fw::TTextLayout TColumnEh::Layout() const
{
    if (layout_ >= 0) return fw::TTextLayout(layout_);
    const TCustomDBGridEh* g = Grid();
    return g ? g->ColumnDefValues()->Layout : fw::tlTop;
}

void TColumnEh::SetLayout(fw::TTextLayout layout)
{
    layout_ = int(layout);
    Changed(false);
}

void TColumnEh::SetHideDuplicates(bool on)
{
    hideDuplicates_ = on;
    Changed(false);
}

void TColumnEh::SetCheckboxes(bool on)
{
    checkboxes_ = on;
    Changed(false);
}

void TColumnEh::SetPickList(std::vector<std::string> texts)
{
    PickList = std::move(texts);
    Changed(false);
}

void TColumnEh::SetKeyList(std::vector<std::string> keys)
{
    KeyList = std::move(keys);
    Changed(false);
}

TColumnValueKindEh TColumnEh::ValueKind() const
{
    if (checkboxes_) return cvkCheckboxes;
    // A key list without a pick list counts as plain text.
    if (!PickList.empty() && KeyList.empty()) return cvkPickList;
    if (!KeyList.empty() && !PickList.empty()) return cvkKeyPickList;
    return cvkText;
}

std::string TColumnEh::DisplayText() const
{
    fw::TField* f = Field();
    if (!f) return {};
    // Example: with KeyList {"A","B"} and PickList {"Active","Blocked"}, a field value "B" shows
    // "Blocked". Unmatched values show the NotInKeyListIndex entry when it is in range, and
    // otherwise nothing.
    if (ValueKind() == cvkKeyPickList) {
        const std::string value = f->AsString();
        for (std::size_t i = 0; i < KeyList.size(); ++i)
            if (KeyList[i] == value) return i < PickList.size() ? PickList[i] : std::string();
        if (NotInKeyListIndex >= 0 && std::size_t(NotInKeyListIndex) < PickList.size())
            return PickList[std::size_t(NotInKeyListIndex)];
        return {};
    }
    return f->DisplayText();
}

void TColumnEh::RestoreDefaults()
{
    widthAssigned_ = alignmentAssigned_ = colorAssigned_ = false;
    font_.Reset();
    readOnly_ = endEllipsis_ = wordWrap_ = layout_ = toolTips_ = -1;
    PickList.clear();
    KeyList.clear();
    title_.RestoreDefaults();
    Changed(true);
}

// ---- the collection ----

TDBGridColumnsEh::TDBGridColumnsEh(TCustomDBGridEh* grid) : TTypedCollection(grid), grid_(grid) {}

TDBGridColumnEh* TDBGridColumnsEh::Add()
{
    // The grid hears of the new column once it is whole.
    BeginUpdate();
    TDBGridColumnEh* c = TTypedCollection::Add();
    EndUpdate();
    return c;
}

TDBGridColumnEh* TDBGridColumnsEh::AddDefault()
{
    BeginUpdate();
    TDBGridColumnEh* c = TTypedCollection::Add();
    // The flag is set before EndUpdate, so the grid first hears of this column as a default one.
    c->persistent_ = false;
    EndUpdate();
    return c;
}

TDBGridColumnsStateEh TDBGridColumnsEh::State() const
{
    // The first column decides the state, and an empty collection counts as default.
    return Count() > 0 && Items(0)->Persistent() ? csCustomized : csDefault;
}

void TDBGridColumnsEh::SetState(TDBGridColumnsStateEh state)
{
    if (state == State()) return;
    BeginUpdate();
    Clear();
    // Switching to customized clears the collection and leaves one new persistent column.
    if (state == csCustomized) Add();
    EndUpdate();
}

void TDBGridColumnsEh::ActiveChanged()
{
    // Every column drops its cached field, so fields are found again in the newly active or closed
    // dataset.
    for (int i = 0; i < Count(); ++i) Items(i)->ForgetField();
}

void TDBGridColumnsEh::Update(fw::TCollectionItem* item)
{
    TTypedCollection::Update(item);
    // Each item update is passed to the grid as a column change.
    if (grid_) grid_->ColumnChanged(static_cast<TColumnEh*>(item));
}

void TDBGridColumnsEh::Notify(fw::TCollectionItem* item, fw::TCollectionNotification action)
{
    TTypedCollection::Notify(item, action);
    // The grid is told of every notification except additions.
    if (grid_ && action != fw::cnAdded) grid_->ColumnGone(item);
}

}  // namespace grid
