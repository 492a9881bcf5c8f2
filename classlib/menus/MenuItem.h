#pragma once
// TMenuItem: one entry of a menu, and the list of its own entries (a submenu). Each item has a
// command number of its own, by which a chosen entry finds its item again. Items belong to their
// component owner; a parent item only lists them (Delete takes an item out, Clear frees the items).
// A caption of "-" is a separator.
#include <memory>
#include <vector>

#include "classlib/Component.h"
#include "classlib/Types.h"
#include "classlib/menus/ShortCuts.h"
#include "platform/window/WindowTypes.h"

namespace cl {

class TBasicAction;
class TBitmap;
class TCanvas;
class TCustomImageList;
class TMenu;
class TMenuActionLink;

// Takes every entry out of a platform menu; the submenus stay, they are their items' own.
void EmptyMenuHandle(win::HMENU menu);

// An item that starts a new column of its menu, with (mbBarBreak) or without a dividing line.
enum TMenuBreak { mbNone, mbBreak, mbBarBreak };

// The owner-draw states, bit for bit those the platform hands over with an item to draw.
enum TOwnerDrawStateFlag : unsigned {
  odSelected = 0x0001,
  odGrayed = 0x0002,
  odDisabled = 0x0004,
  odChecked = 0x0008,
  odFocused = 0x0010,
  odDefault = 0x0020,
  odHotLight = 0x0040,
  odInactive = 0x0080,
  odNoAccel = 0x0100,
  odNoFocusRect = 0x0200,
  odComboBoxEdit = 0x1000,
};
using TOwnerDrawState = unsigned;

using TMenuMeasureItemEvent = TEvent<void(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height)>;
using TAdvancedMenuDrawItemEvent = TEvent<void(TObject* Sender, TCanvas* ACanvas, TRect ARect, TOwnerDrawState State)>;

class TMenuItem : public TComponent {
  CL_CLASS(TMenuItem, TComponent)
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const String& Caption() const { return m_caption; }
  void SetCaption(const String& caption);
  bool IsLine() const { return m_caption == "-"; }
  bool Checked() const { return m_checked; }
  void SetChecked(bool value);
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool value);
  bool Default() const { return m_default; }
  void SetDefault(bool value);
  bool Visible() const { return m_visible; }
  void SetVisible(bool value);
  bool RadioItem() const { return m_radioItem; }
  void SetRadioItem(bool value);
  const String& Hint() const { return m_hint; }
  void SetHint(const String& value) { m_hint = value; }
  // Index into the menu's image list, -1 for none.
  int ImageIndex() const { return m_imageIndex; }
  void SetImageIndex(int value);
  // Shown after the caption, separated by a tab.
  TShortCut ShortCut() const { return m_shortCut; }
  void SetShortCut(TShortCut value);
  // Menus merged into a form's menu bar: items of another menu replace this menu's items of the
  // same group and fall in among the others by group (MenuMerge.h).
  int GroupIndex() const { return m_groupIndex; }
  void SetGroupIndex(int value);
  TMenuBreak Break() const { return m_break; }
  void SetBreak(TMenuBreak value);
  // The picture beside the caption, made empty on first use; a change shows in the menu.
  TBitmap* Bitmap();
  void SetBitmap(const TBitmap* value);
  bool HasBitmap() const;
  // The images of this item's submenu, in place of the menu's Images.
  TCustomImageList* SubMenuImages() const { return m_subMenuImages; }
  void SetSubMenuImages(TCustomImageList* value);
  void Notification(TComponent* component, TOperation operation) override;

  // The action the item stands for: it takes the action's caption, checked, enabled, hint, image,
  // shortcut and visible, and runs it when clicked without an OnClick of its own.
  TBasicAction* Action() const;
  void SetAction(TBasicAction* action);
  // Lets the action bring its state up to date (OnUpdate); InitiateActions does so for every item
  // below this one, before the menu is shown.
  virtual void InitiateAction();
  void InitiateActions();

  int Count() const { return static_cast<int>(m_items.size()); }
  // EMenuError outside 0..Count - 1.
  TMenuItem* Items(int index) const;
  TMenuItem* operator[](int index) const { return Items(index); }
  TMenuItem* Parent() const { return m_parent; }
  int MenuIndex() const;
  int IndexOf(const TMenuItem* item) const;
  // An item that is in another list already raises EMenuError.
  void Add(TMenuItem* item) { Insert(Count(), item); }
  void Insert(int index, TMenuItem* item);
  // Takes an item out of the list without freeing it.
  void Delete(int index);
  void Remove(TMenuItem* item);
  // Frees every item of the list.
  void Clear();

  // The number a chosen entry carries back.
  win::UINT Command() const { return m_command; }
  // The submenu of an item with items (made on demand), else nullptr; a menu's root item answers
  // the menu's own handle.
  win::HMENU Handle();
  // The menu this item is in (through its parents), or nullptr.
  TMenu* GetParentMenu() const;
  // The item whose command or submenu this is (in any menu), or nullptr.
  static TMenuItem* FindByCommand(win::UINT command);

  virtual void Click();
  // Owner drawing: the item's size, then its picture (the default draws caption and check).
  virtual void MeasureItem(TCanvas* canvas, int& width, int& height);
  virtual void AdvancedDrawItem(TCanvas* canvas, TRect rect, TOwnerDrawState state);

  TNotifyEvent OnClick;
  TMenuMeasureItemEvent OnMeasureItem;
  TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;

 protected:
  // Takes the action's values; with checkDefaults only into properties at their defaults.
  virtual void ActionChange(TBasicAction* sender, bool checkDefaults);
  virtual std::unique_ptr<TMenuActionLink> CreateActionLink();
  TMenuActionLink* ActionLink() const { return m_actionLink.get(); }
  // The item's entry was just put into the platform menu `menu` (under its Command): a descendant
  // may finish the entry there.
  virtual void EntryCreated(win::HMENU /*menu*/) {}
  // The caption as the default owner drawing measures and draws it.
  virtual win::SIZE CaptionExtent(TCanvas* canvas) const;
  virtual void DrawCaption(win::HDC dc, win::RECT& rect, win::UINT format) const;

 private:
  friend class TMenu;
  // Fills menu with the visible items of this list.
  void AppendItemsTo(win::HMENU menu, bool ownerDraw);
  // Appends this item's entry to menu.
  void AppendTo(win::HMENU menu, bool ownerDraw);
  void FreeHandle();
  // The submenus made so far, this item's and those below it, filled again in place: a menu shown
  // at the moment shows the change.
  void RefillHandles();
  void Changed();

  String m_caption;
  bool m_checked = false;
  bool m_enabled = true;
  bool m_default = false;
  bool m_visible = true;
  bool m_radioItem = false;
  String m_hint;
  int m_imageIndex = -1;
  TShortCut m_shortCut = scNone;
  TMenuBreak m_break = mbNone;
  int m_groupIndex = 0;
  std::unique_ptr<TMenuActionLink> m_actionLink;
  std::unique_ptr<TBitmap> m_bitmap;
  TCustomImageList* m_subMenuImages = nullptr;
  TMenuItem* m_parent = nullptr;
  TMenu* m_menu = nullptr;  // set on a menu's root item
  std::vector<TMenuItem*> m_items;
  win::UINT m_command = 0;
  win::HMENU m_handle = nullptr;
};

}  // namespace cl
