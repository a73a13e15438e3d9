#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fw/controls/custom_control.h"
#include "fw/stdctrls/custom_edit.h"

namespace grid {

// A check box over the platform "Button".
class TFindCheckBoxEh : public fw::TWinControl {
    FW_CLASS(TFindCheckBoxEh, fw::TWinControl, "Caption", "Checked")
public:
    explicit TFindCheckBoxEh(fw::TComponent* owner);
    bool Checked() const;
    void SetChecked(bool on);

protected:
    void CreateParams(fw::TCreateParams& params) override;
    void CreateWnd() override;

private:
    bool checked_ = false;
};

class TFindComboBoxEh;

// The edit part of a combo box: Up and Down step through the list, Alt+Down and F4 open it.
class TFindComboEditEh : public fw::TCustomEdit {
    FW_CLASS(TFindComboEditEh, fw::TCustomEdit)
public:
    TFindComboEditEh(fw::TComponent* owner, TFindComboBoxEh* combo);

protected:
    void Dispatch(fw::TMessage& message) override;

private:
    TFindComboBoxEh* combo_;
};

// The arrow button of a combo box.
class TFindComboButtonEh : public fw::TCustomControl {
    FW_CLASS(TFindComboButtonEh, fw::TCustomControl)
public:
    TFindComboButtonEh(fw::TComponent* owner, TFindComboBoxEh* combo);

protected:
    void Paint() override;
    void MouseDown(fw::TMouseButton button, fw::TShiftState shift, int x, int y) override;

private:
    TFindComboBoxEh* combo_;
};

enum class TFindComboStyleEh { fcsDropDown, fcsDropDownList };
using enum TFindComboStyleEh;

// A combo box: a text (editable, or one of the items) with a list that drops down. Each item
// may carry an object.
class TFindComboBoxEh : public fw::TWinControl {
    FW_CLASS(TFindComboBoxEh, fw::TWinControl, "DropDownCount", "ItemIndex", "Items", "Style", "Text")
public:
    TFindComboBoxEh(fw::TComponent* owner, TFindComboStyleEh style);

    TFindComboStyleEh Style() const { return style_; }
    int Count() const { return int(items_.size()); }
    const std::string& Items(int index) const { return items_.at(std::size_t(index)); }
    void* Objects(int index) const { return objects_.at(std::size_t(index)); }
    void AddItem(const std::string& text, void* object = nullptr);
    void ClearItems();
    int IndexOf(const std::string& text) const;
    int ItemIndex() const { return itemIndex_; }
    // Selects an item (its text shows); -1 selects nothing.
    void SetItemIndex(int index);
    std::string Text() const;
    void SetText(const std::string& text);
    int DropDownCount = 8;
    TFindComboEditEh* Edit() const { return edit_; }
    bool Modified() const;
    void SetModified(bool on);

    // Shows the list below the box and takes the chosen item.
    void DropDown();
    // One item up or down (the list's Up and Down keys).
    void StepItem(int delta);

    // The text or the selection changed through the user.
    fw::TNotifyEvent OnChange;

protected:
    void Resize() override;

private:
    void Changed();
    TFindComboStyleEh style_;
    std::vector<std::string> items_;
    std::vector<void*> objects_;
    int itemIndex_ = -1;
    TFindComboEditEh* edit_;
    TFindComboButtonEh* button_;
    bool settingText_ = false;
};

}  // namespace grid
