#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fw/classes/component.h"
#include "fw/classes/events.h"
#include "fw/graphics/geometry.h"
#include "fw/menus/shortcut.h"
#include "plat/handle.h"

namespace fw {

class TBitmap;
class TCanvas;
class TMenu;

// Where an item starts a new column of its menu (a bar break draws a line between the columns).
enum class TMenuBreak { mbNone, mbBreak, mbBarBreak };
using enum TMenuBreak;

// The state an owner-drawn item is drawn in.
enum class TOwnerDrawStateItem {
    odSelected,
    odGrayed,
    odDisabled,
    odChecked,
    odFocused,
    odDefault,
    odHotLight,
    odInactive,
    odNoAccel,
    odNoFocusRect
};
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;
using enum TOwnerDrawStateItem;

// Owner-drawn items: the measure step may change the size the framework proposes; the draw steps
// paint the whole item rectangle.
using TMenuMeasureItemEvent = std::function<void(TObject* sender, TCanvas* canvas, int& width, int& height)>;
using TMenuDrawItemEvent = std::function<void(TObject* sender, TCanvas* canvas, const TRect& rect, bool selected)>;
using TAdvancedMenuDrawItemEvent =
    std::function<void(TObject* sender, TCanvas* canvas, const TRect& rect, TOwnerDrawState state)>;

// One item of a menu, and the list of its sub-items. An item frees its sub-items; one freed
// earlier (by its owner or by delete) leaves its parent's list first. Every change reaches the
// platform menu at once, keeping each sub-menu's handle for the item's whole life, so a change made
// while a menu is open (an OnClick of a parent item) never pulls a handle from under it.
class TMenuItem : public TComponent {
    FW_CLASS(TMenuItem, TComponent, "AutoCheck", "Bitmap", "Break", "Caption", "Checked", "Default", "Enabled",
             "GroupIndex", "Hint", "ImageIndex", "RadioItem", "ShortCut", "Visible", "OnAdvancedDrawItem", "OnClick",
             "OnDrawItem", "OnMeasureItem")
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    // "&" marks the access key ("&&" is a plain "&"); "-" alone makes a separator.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    bool IsLine() const { return caption_ == "-"; }
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut);
    bool Checked() const { return checked_; }
    // Checking a radio item unchecks the other radio items of its group in the same menu.
    void SetChecked(bool on);
    bool RadioItem() const { return radioItem_; }
    void SetRadioItem(bool on);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    bool AutoCheck() const { return autoCheck_; }  // a click toggles Checked (radio items: sets it)
    void SetAutoCheck(bool on) { autoCheck_ = on; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    bool Default() const { return default_; }  // drawn bold; one per menu
    void SetDefault(bool on);
    TMenuBreak Break() const { return break_; }
    void SetBreak(TMenuBreak value);
    const std::string& Hint() const { return hint_; }
    void SetHint(std::string_view hint) { hint_ = hint; }
    // A picture left of the caption; an empty one is none. Makes the item owner-drawn.
    TBitmap* Bitmap();
    bool HasBitmap() const;
    void SetBitmap(const TBitmap* bitmap);
    // The picture from the menu's image list (-1 for none); makes the item owner-drawn.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);

    // Sub-items. Add and Insert take an item from a former parent; Delete frees one; Remove only
    // takes it out (its owner still frees it).
    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int index) const;  // raises base::Error outside the list
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Delete(int index);
    void Remove(TMenuItem* item);
    void Clear();
    int IndexOf(const TMenuItem* item) const;
    // The sub-item with this caption, compared without "&" and regardless of case; null if none.
    TMenuItem* Find(std::string_view caption) const;
    TMenuItem* Parent() const { return parent_; }
    int MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }
    // The menu the item is in (at any depth), or null.
    TMenu* GetParentMenu() const;

    // The command number the item's menu gives it (the platform item's id), 0 before it has one.
    unsigned Command() const { return command_; }
    // The platform menu of the sub-items (made on first use, with the whole menu the item is in).
    plat::HMENU Handle();
    bool HandleAllocated() const { return static_cast<bool>(handle_); }
    // The access key of the caption, in upper case (base::toUpperCodePoint); 0 when there is none.
    char32_t AccessKey() const;
    // The caption without its access-key marks.
    std::string PlainCaption() const;

    // What choosing the item does: AutoCheck, then OnClick.
    virtual void Click();
    // The owner-drawing steps. The defaults measure and draw the look of a plain item (picture,
    // check mark, caption, shortcut, sub-menu arrow), then let the events change or replace it.
    virtual void MeasureItem(TCanvas* canvas, int& width, int& height);
    virtual void AdvancedDrawItem(TCanvas* canvas, const TRect& rect, TOwnerDrawState state, bool topLevel);
    // The plain look, for handlers that draw only part of an item themselves.
    void DefaultMeasureItem(TCanvas* canvas, int& width, int& height);
    void DefaultDrawItem(TCanvas* canvas, const TRect& rect, TOwnerDrawState state, bool topLevel);
    // Whether the platform menu leaves the item's drawing to the framework.
    bool IsOwnerDrawn() const;

    TNotifyEvent OnClick;
    TMenuMeasureItemEvent OnMeasureItem;
    TMenuDrawItemEvent OnDrawItem;
    TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;

protected:
    // Something the platform menu shows changed: the menu is told.
    void MenuChanged(bool rebuild);

private:
    friend class TMenu;
    void Detach();
    void UncheckGroupSiblings();
    void FreeHandle();
    // Makes the platform items of the sub-items anew in Handle() (rebuilding deeper levels too).
    void RebuildHandle(TMenu* menu);

    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;  // set on a menu's root item only
    std::vector<TMenuItem*> items_;
    std::string caption_;
    std::string hint_;
    TShortCut shortCut_ = scNone;
    bool checked_ = false;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    bool autoCheck_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    bool default_ = false;
    TMenuBreak break_ = mbNone;
    std::unique_ptr<TBitmap> bitmap_;
    int imageIndex_ = -1;
    unsigned command_ = 0;
    plat::HMENU handle_;
};

}  // namespace fw
