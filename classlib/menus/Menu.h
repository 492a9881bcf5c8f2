#pragma once
// TMenu: the base of main and popup menus. Items is the list of top-level entries; the platform
// menu is made from it on demand and again after any change. A window that shows the menu hands
// its menu messages to DispatchMenuMessage: a chosen command reaches its item's OnClick, an opened
// submenu its parent item's OnClick, and owner-draw requests the items' measure and draw methods.
#include <functional>
#include <memory>

#include "classlib/Component.h"
#include "classlib/controls/Messages.h"
#include "classlib/menus/MenuItem.h"

namespace cl {

class TCustomImageList;

// The reading order of a menu's text. It takes effect only where the system's language is written
// right to left (SM_MIDEASTENABLED); owner drawing reads it to mirror its items.
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

class TMenu : public TComponent {
  CL_CLASS(TMenu, TComponent)
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;

  TMenuItem* Items() const { return m_items.get(); }
  bool OwnerDraw() const { return m_ownerDraw; }
  void SetOwnerDraw(bool value);
  // The images the items' ImageIndex points into.
  TCustomImageList* Images() const { return m_images; }
  void SetImages(TCustomImageList* value);
  TBiDiMode BiDiMode() const { return m_biDiMode; }
  void SetBiDiMode(TBiDiMode value) { m_biDiMode = value; }
  void Notification(TComponent* component, TOperation operation) override;
  win::HMENU Handle();
  // The item a chosen command stands for, among this menu's items; nullptr when it is not one.
  TMenuItem* FindItem(win::UINT command) const;
  // The item whose submenu this is, among this menu's items; nullptr when none.
  TMenuItem* FindItemOfSubmenu(win::HMENU submenu) const;
  // Handles WM_COMMAND, WM_INITMENUPOPUP, WM_MEASUREITEM, WM_DRAWITEM and WM_MENUCHAR for this
  // menu's items; false for a message that is not about them.
  bool DispatchMenuMessage(TMessage& message);
  // A key pressed while no menu is open: the enabled item with that shortcut is clicked (after its
  // action has brought it up to date). False when no such item takes it.
  bool IsShortCut(TShortCut shortCut);

 protected:
  friend class TMenuItem;
  virtual win::HMENU CreateMenuHandle() = 0;
  // Puts the entries into a new platform menu: the visible items of Items.
  virtual void FillHandle(win::HMENU menu);
  static void AppendEntry(win::HMENU menu, TMenuItem* item, bool ownerDraw) { item->AppendTo(menu, ownerDraw); }
  // The items changed: the platform menus made so far are filled again, keeping their handles.
  virtual void MenuChanged();
  void FreeHandle();

 private:
  // The first item, depth first, that is wanted.
  TMenuItem* FindItemWhere(const std::function<bool(const TMenuItem&)>& wanted) const;
  TMenuItem* ItemOfDrawing(win::UINT command, win::ULONG_PTR data) const;
  // The handlers of DispatchMenuMessage, one per message; false for a message not about our items.
  bool DispatchCommand(TMessage& message);
  bool DispatchPopup(TMessage& message);
  bool MeasureOwnerItem(TMessage& message);
  bool DrawOwnerItem(TMessage& message);
  // A typed character in an open menu of ours: the platform finds no accelerator in owner-drawn
  // items, so the items' captions answer.
  bool ProcessMenuChar(TMessage& message);

  TOwned<TMenuItem> m_items;
  win::HMENU m_handle = nullptr;
  bool m_ownerDraw = false;
  TCustomImageList* m_images = nullptr;
  TBiDiMode m_biDiMode = bdLeftToRight;
};

}  // namespace cl
