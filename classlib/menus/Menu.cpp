/*
 * Holds a tree of items under one root item, builds the native menu from it on demand, and turns
 * menu messages into calls on the items. Handle creates and fills the menu on first use, and
 * MenuChanged refills that same handle later. DispatchMenuMessage finds the item a message means
 * and returns false if it is not this menu's, so that a caller can offer it to another menu.
 */
#include "classlib/menus/Menu.h"

#include "classlib/graphics/CanvasDCScope.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/graphics/ScreenCanvas.h"
#include "classlib/menus/Hotkeys.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/menus/Menus.h"

namespace cl {

// The root is no entry itself: its children are the top level, and its m_menu ties the tree to
// this menu.
TMenu::TMenu(TComponent* owner) : TComponent(owner), m_items(MakeComponent<TMenuItem>()) { m_items->m_menu = this; }

TMenu::~TMenu() {
  FreeHandle();
  // The items are destroyed after this body has run, so their link to the menu is cut while it is
  // still valid.
  m_items->m_menu = nullptr;
}

void TMenu::SetOwnerDraw(bool value) {
  if (value == m_ownerDraw) return;
  m_ownerDraw = value;
  MenuChanged();
}

void TMenu::SetImages(TCustomImageList* value) {
  if (value == m_images) return;
  if (m_images) m_images->RemoveFreeNotification(this);
  m_images = value;
  // The notification lets this menu drop its pointer when the image list is destroyed first.
  if (m_images) m_images->FreeNotification(this);
  MenuChanged();
}

void TMenu::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == m_images) m_images = nullptr;
}

win::HMENU TMenu::Handle() {
  if (!m_handle) {
    m_handle = CreateMenuHandle();
    // Both calls are virtual: a derived menu can create another kind of handle or fill it with
    // more than its own items.
    FillHandle(m_handle);
  }
  return m_handle;
}

void TMenu::FillHandle(win::HMENU menu) { m_items->AppendItemsTo(menu, m_ownerDraw); }

void TMenu::FreeHandle() {
  m_items->FreeHandle();
  if (!m_handle) return;
  // DestroyMenu also destroys submenus still attached to the handle, so the entries are taken out
  // beforehand.
  EmptyMenuHandle(m_handle);
  win::DestroyMenu(m_handle);
  m_handle = nullptr;
}

void TMenu::MenuChanged() {
  if (HasState(csDestroying)) return;
  m_items->RefillHandles();
  // With no handle yet there is nothing to refill; Handle builds it from the current items. An
  // existing handle is kept, so whoever holds it need not fetch a new one.
  if (!m_handle) return;
  EmptyMenuHandle(m_handle);
  FillHandle(m_handle);
}

TMenuItem* TMenu::FindItem(win::UINT command) const {
  TMenuItem* item = TMenuItem::FindByCommand(command);
  // The command lookup is not bound to one menu, so an item found under another menu counts as not
  // found here.
  return item && item->GetParentMenu() == this ? item : nullptr;
}

TMenuItem* TMenu::FindItemWhere(const std::function<bool(const TMenuItem&)>& wanted) const {
  // The search goes depth first and tests an item before its children, so the first match in menu
  // order wins. The root itself is not tested.
  std::function<TMenuItem*(TMenuItem*)> find = [&](TMenuItem* parent) -> TMenuItem* {
    for (TMenuItem* item : parent->m_items) {
      if (wanted(*item)) return item;
      if (TMenuItem* inner = find(item)) return inner;
    }
    return nullptr;
  };
  return find(m_items.get());
}

TMenuItem* TMenu::FindItemOfSubmenu(win::HMENU submenu) const {
  // A null handle would match an item that has no popup handle.
  if (!submenu) return nullptr;
  return FindItemWhere([submenu](const TMenuItem& item) { return item.m_handle == submenu; });
}

TMenuItem* TMenu::ItemOfDrawing(win::UINT command, win::ULONG_PTR data) const {
  // An owner-drawn item carries itself; a submenu entry has no command of its own.
  if (data) {
    auto* item = reinterpret_cast<TMenuItem*>(data);
    // The item counts only if its command leads back to it within this menu; one from a merged
    // menu is left to that menu.
    return FindItem(item->Command()) == item ? item : nullptr;
  }
  return FindItem(command);
}

bool TMenu::DispatchMenuMessage(TMessage& message) {
  switch (message.Msg) {
    case win::WM_COMMAND: return DispatchCommand(message);
    case win::WM_INITMENUPOPUP: return DispatchPopup(message);
    case win::WM_MEASUREITEM: return MeasureOwnerItem(message);
    case win::WM_DRAWITEM: return DrawOwnerItem(message);
    case win::WM_MENUCHAR: return ProcessMenuChar(message);
    default: return false;
  }
}

bool TMenu::DispatchCommand(TMessage& message) {
  // A control puts its window in LParam and an accelerator sets the high word to 1; a menu choice
  // has both zero.
  if (message.LParam != 0 || message.WParamHi() != 0) return false;
  TMenuItem* item = FindItem(message.WParamLo());
  if (!item) return false;
  item->Click();
  message.Result = 0;
  return true;
}

bool TMenu::DispatchPopup(TMessage& message) {
  TMenuItem* item = FindItemOfSubmenu(reinterpret_cast<win::HMENU>(message.WParam));
  if (!item) return false;
  // Windows sends this before the popup appears, so the item's click handler can still change what
  // it will show.
  item->Click();
  return true;
}

bool TMenu::MeasureOwnerItem(TMessage& message) {
  auto* measure = reinterpret_cast<win::MEASUREITEMSTRUCT*>(message.LParam);
  // Owner-drawn controls send the same message, so other types are passed on.
  if (!measure || measure->CtlType != win::ODT_MENU) return false;
  TMenuItem* item = ItemOfDrawing(measure->itemID, measure->itemData);
  if (!item) return false;
  TScreenCanvas screen;
  // The sizes in the message serve as starting values, and MeasureItem's results go back into it.
  int width = static_cast<int>(measure->itemWidth);
  int height = static_cast<int>(measure->itemHeight);
  item->MeasureItem(&screen.Canvas(), width, height);
  measure->itemWidth = static_cast<win::UINT>(width);
  measure->itemHeight = static_cast<win::UINT>(height);
  message.Result = 1;
  return true;
}

bool TMenu::DrawOwnerItem(TMessage& message) {
  const auto* draw = reinterpret_cast<const win::DRAWITEMSTRUCT*>(message.LParam);
  if (!draw || draw->CtlType != win::ODT_MENU) return false;
  TMenuItem* item = ItemOfDrawing(draw->itemID, draw->itemData);
  if (!item) return false;
  TCanvas canvas;
  {
    // The inner block ends both helpers before the canvas goes. They end in reverse order, so the
    // device context's state is restored while the canvas is still attached to it.
    const TCanvasDCScope onItem(canvas, draw->hDC);
    const win::DcStateSaver saved(draw->hDC);
    item->AdvancedDrawItem(&canvas, draw->rcItem, draw->itemState);
  }
  message.Result = 1;
  return true;
}

bool TMenu::ProcessMenuChar(TMessage& message) {
  const auto menu = reinterpret_cast<win::HMENU>(message.LParam);
  // The character is handled for this menu's own handle or a popup of one of its items.
  if (!menu || (menu != m_handle && !FindItemOfSubmenu(menu))) return false;
  const auto key = static_cast<char16_t>(message.WParamLo());
  // Disabled items are passed over; among several matches each press moves to the next one.
  int first = -1, afterHighlight = -1, highlighted = -1, matches = 0;
  const int count = win::GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    win::MENUITEMINFOA info;
    info.fMask = win::MIIM_ID | win::MIIM_STATE;
    if (!win::GetMenuItemInfoA(menu, static_cast<win::UINT>(i), win::TRUE, &info)) continue;
    // The lookup is not limited to this menu, since a bar may also hold entries of a merged one.
    const TMenuItem* item = TMenuItem::FindByCommand(info.wID);
    if (!item || !IsAccel(key, item->Caption()) || (info.fState & win::MFS_GRAYED)) continue;
    ++matches;
    if (first < 0) first = i;
    // With matches at 1, 3 and 5 and 3 highlighted, the next choice is 5. With 5 highlighted
    // nothing follows, so it goes round to 1. A highlighted entry that does not match was skipped
    // above, and the first match is taken.
    if (info.fState & win::MFS_HILITE)
      highlighted = i;
    else if (highlighted >= 0 && afterHighlight < 0)
      afterHighlight = i;
  }
  // A single match is carried out at once; several are only highlighted in turn, so the user still
  // confirms with Enter.
  if (matches == 0)
    message.Result = win::MAKELRESULT(0, win::MNC_IGNORE);
  else if (matches == 1)
    message.Result = win::MAKELRESULT(static_cast<win::WORD>(first), win::MNC_EXECUTE);
  else
    message.Result =
        win::MAKELRESULT(static_cast<win::WORD>(afterHighlight >= 0 ? afterHighlight : first), win::MNC_SELECT);
  return true;
}

bool TMenu::IsShortCut(TShortCut shortCut) {
  // Items without a shortcut hold scNone and would match it.
  if (shortCut == scNone) return false;
  TMenuItem* item = FindItemWhere([shortCut](const TMenuItem& each) { return each.ShortCut() == shortCut; });
  if (!item) return false;
  item->InitiateAction();
  // InitiateAction may change the item, so its state and shortcut are tested again afterwards. A
  // disabled item leaves the key unhandled, and no further match is looked for.
  if (!item->Enabled() || item->ShortCut() != shortCut) return false;
  item->Click();
  return true;
}

}  // namespace cl
