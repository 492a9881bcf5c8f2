/*
 * Keeps an ordered list of button objects and mirrors it into a native toolbar window, which does
 * the layout and the mouse work. A button enters or leaves the list through SetParent. Its
 * position there is also its index and command id in the window, so a command or drop-down
 * notification leads straight back to the object. Changes to one button go out through
 * UpdateButton, changes to order, separators or sizes through RebuildButtons, and both end in
 * PlaceButtons, which copies the window's layout into the buttons' bounds. Window style changes
 * need RecreateWnd, after which CreateWnd sends everything again.
 */
#include "classlib/comctrls/ToolBar.h"

#include <algorithm>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "classlib/comctrls/ToolButtonActionLink.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/menus/MenuItem.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/Api.h"
#include "platform/commctrl/Toolbar.h"
#include "platform/menus/MenuTracking.h"

namespace cl {
namespace {

win::BYTE StyleBits(const TToolButton& button) {
  switch (button.Style()) {
    // Grouped counts for check buttons alone; on the other styles it changes nothing in the
    // window.
    case tbsCheck: return button.Grouped() ? win::BTNS_CHECKGROUP : win::BTNS_CHECK;
    case tbsDropDown: return win::BTNS_DROPDOWN;
    case tbsSeparator: return win::BTNS_SEP;
    case tbsButton: break;
  }
  return win::BTNS_BUTTON;
}

win::BYTE StateBits(const TToolButton& button) {
  win::BYTE state = 0;
  if (button.Enabled()) state |= win::TBSTATE_ENABLED;
  if (!button.Visible()) state |= win::TBSTATE_HIDDEN;
  // A check button shows Down as checked; any other as held down.
  if (button.Down()) state |= button.Style() == tbsCheck ? win::TBSTATE_CHECKED : win::TBSTATE_PRESSED;
  return state;
}

bool HasEntries(const TMenuItem* item) { return item && item->Count() > 0; }

}  // namespace

// ---- TToolButton

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 23, 22);
  SetControlStyle(csCaptureMouse | csSetCaption | csClickEvents);
}

TToolButton::~TToolButton() {
  // The bar holds a plain pointer to the button, so it must drop it before the button is gone. A
  // bar that died first has already set m_toolBar to null.
  if (m_toolBar) m_toolBar->RemoveButton(this);
}

void TToolButton::SetToolBar(TToolBar* bar) { SetParent(bar); }

void TToolButton::SetParent(TWinControl* parent) {
  // The old bar is left first, which sets m_toolBar to null. The base class then takes the new
  // parent before InsertButton, because inserting places the button at once. Setting the same bar
  // again changes nothing and keeps the button's position.
  if (m_toolBar && parent != m_toolBar) m_toolBar->RemoveButton(this);
  TGraphicControl::SetParent(parent);
  auto* bar = dynamic_cast<TToolBar*>(parent);
  if (bar && bar != m_toolBar) bar->InsertButton(this);
}

int TToolButton::Index() const {
  if (!m_toolBar) return -1;
  const auto& buttons = m_toolBar->m_buttons;
  return static_cast<int>(std::find(buttons.begin(), buttons.end(), this) - buttons.begin());
}

void TToolButton::SetImageIndex(int index) {
  if (index == m_imageIndex) return;
  m_imageIndex = index;
  if (m_toolBar) m_toolBar->UpdateButton(this);
}

void TToolButton::SetStyle(TToolButtonStyle style) {
  if (style == m_style) return;
  m_style = style;
  // The window places a separator by the width it carries.
  if (m_toolBar) m_toolBar->RebuildButtons();
}

void TToolButton::SetDown(bool down) {
  if (down == m_down) return;
  m_down = down;
  if (!m_toolBar) return;
  // A grouped check button that goes down lets the rest of its group up.
  if (down && m_grouped && m_style == tbsCheck) {
    // Example: buttons 0 and 1 are grouped checks, 2 is a separator, 3 is a grouped check. Setting
    // 1 down clears 0, and the walk to the right stops at 2, so 3 keeps its state.
    const auto& buttons = m_toolBar->m_buttons;
    auto inGroup = [](const TToolButton* b) { return b->m_grouped && b->m_style == tbsCheck; };
    const auto self = std::find(buttons.begin(), buttons.end(), this);
    // The neighbours' m_down is written directly; the loop below then sends the new states to the
    // window.
    for (auto it = self; it != buttons.begin() && inGroup(*(it - 1)); --it) (*(it - 1))->m_down = false;
    for (auto it = self + 1; it != buttons.end() && inGroup(*it); ++it) (*it)->m_down = false;
    for (TToolButton* b : buttons) m_toolBar->UpdateButton(b);
    return;
  }
  m_toolBar->UpdateButton(this);
}

void TToolButton::SetGrouped(bool grouped) {
  if (grouped == m_grouped) return;
  m_grouped = grouped;
  if (m_toolBar) m_toolBar->UpdateButton(this);
}

void TToolButton::SetDropdownMenu(TPopupMenu* menu) {
  if (menu == m_dropdownMenu) return;
  // The free notification lets Notification clear the pointer when the menu is destroyed, so it
  // must move along with the pointer.
  if (m_dropdownMenu) m_dropdownMenu->RemoveFreeNotification(this);
  m_dropdownMenu = menu;
  if (menu) menu->FreeNotification(this);
}

void TToolButton::SetMenuItem(TMenuItem* item) {
  if (item == m_menuItem) return;
  if (m_menuItem) m_menuItem->RemoveFreeNotification(this);
  m_menuItem = item;
  // Taking the item away leaves the caption and Enabled it gave on the button.
  if (!item) return;
  item->FreeNotification(this);
  // Both values are copied at this moment; UpdateButton reaches the window through the CM_
  // messages handled in WndProc.
  SetCaption(item->Caption());
  SetEnabled(item->Enabled());
}

void TToolButton::SetBounds(int left, int top, int width, int height) {
  // PlaceButtons sets m_placing while it moves the buttons. Without this test a width coming from
  // the window's layout would count as a new separator width and start another rebuild.
  const bool fromUser = !m_toolBar || !m_toolBar->m_placing;
  if (fromUser && m_style == tbsSeparator && width != m_separatorWidth && width > 0) {
    // Example: a separator at the default 8 that is given width 20 stores 20, and the rebuild
    // passes 20 to the window as the space to leave. A width of 0 or less never becomes the
    // separator width.
    m_separatorWidth = width;
    TGraphicControl::SetBounds(left, top, width, height);
    if (m_toolBar) m_toolBar->RebuildButtons();
    return;
  }
  TGraphicControl::SetBounds(left, top, width, height);
}

void TToolButton::Click() {
  // The menu item runs only if the button has neither an OnClick nor an action; otherwise the
  // inherited click decides.
  if (!OnClick && !Action() && m_menuItem) {
    m_menuItem->Click();
    return;
  }
  TGraphicControl::Click();
}

std::unique_ptr<TControlActionLink> TToolButton::CreateActionLink() {
  return std::make_unique<TToolButtonActionLink>(this);
}

void TToolButton::ActionChange(TBasicAction* sender, bool checkDefaults) {
  TGraphicControl::ActionChange(sender, checkDefaults);
  const auto* action = dynamic_cast<const TCustomAction*>(sender);
  if (!action) return;
  // With checkDefaults set, the action fills in only what the button still has at its default:
  // ImageIndex -1 takes the action's image, 5 stays 5. Without it the action's values replace
  // both.
  if (!checkDefaults || !Down()) SetDown(action->Checked());
  if (!checkDefaults || ImageIndex() == -1) SetImageIndex(action->ImageIndex());
}

void TToolButton::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation != opRemove) return;
  // Both pointers are plain references to components owned elsewhere and would dangle after the
  // removal.
  if (component == m_dropdownMenu) m_dropdownMenu = nullptr;
  if (component == m_menuItem) m_menuItem = nullptr;
}

void TToolButton::WndProc(TMessage& message) {
  // The base class handles the change first, so that UpdateButton reads the control's settled
  // state.
  TGraphicControl::WndProc(message);
  switch (message.Msg) {
    case CM_TEXTCHANGED:
    case CM_ENABLEDCHANGED:
    case CM_VISIBLECHANGED:
      if (m_toolBar) m_toolBar->UpdateButton(this);
      break;
    default: break;
  }
}

// ---- TToolBar

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csDoubleClicks);
  SetBounds(0, 0, 150, 29);
  SetAlign(alTop);
  SetParentColor(true);
}

TToolBar::~TToolBar() {
  // Buttons may be destroyed after this point; with a null m_toolBar their destructor does not
  // call back into a bar that is gone.
  for (TToolButton* button : m_buttons) button->m_toolBar = nullptr;
}

TToolButton* TToolBar::Buttons(int index) const {
  if (index < 0 || index >= ButtonCount()) throw EListError(Format(SListIndexError, {index}));
  return m_buttons[static_cast<std::size_t>(index)];
}

void TToolBar::InsertButton(TToolButton* button) {
  m_buttons.push_back(button);
  // The back pointer must be set before the rebuild, since placing the button calls its SetBounds,
  // which looks at m_toolBar to tell the bar's moves from others.
  button->m_toolBar = this;
  RebuildButtons();
}

void TToolBar::RemoveButton(TToolButton* button) {
  const auto found = std::find(m_buttons.begin(), m_buttons.end(), button);
  if (found == m_buttons.end()) return;
  m_buttons.erase(found);
  button->m_toolBar = nullptr;
  // The positions after the removed button shift down by one, so the command ids have to be handed
  // out again. A bar being destroyed needs no new layout.
  if (!HasState(csDestroying)) RebuildButtons();
}

void TToolBar::SetImageList(TCustomImageList*& field, TCustomImageList* list) {
  if (list == field) return;
  if (field) field->RemoveFreeNotification(this);
  field = list;
  if (list) list->FreeNotification(this);
  SendImageLists();
}

void TToolBar::SetImages(TCustomImageList* list) { SetImageList(m_images, list); }
void TToolBar::SetHotImages(TCustomImageList* list) { SetImageList(m_hotImages, list); }
void TToolBar::SetDisabledImages(TCustomImageList* list) { SetImageList(m_disabledImages, list); }

void TToolBar::SetButtonWidth(int width) {
  if (width == m_buttonWidth) return;
  m_buttonWidth = width;
  // The size is sent to the window in RebuildButtons, so a new value takes effect only through a
  // rebuild.
  RebuildButtons();
}

void TToolBar::SetButtonHeight(int height) {
  if (height == m_buttonHeight) return;
  m_buttonHeight = height;
  RebuildButtons();
}

void TToolBar::SetShowCaptions(bool value) {
  if (value == m_showCaptions) return;
  m_showCaptions = value;
  RebuildButtons();
}

void TToolBar::SetFlat(bool value) {
  if (value == m_flat) return;
  m_flat = value;
  // CreateParams turns this flag into a window style, so the window is made anew; the same goes
  // for List and Wrapable.
  RecreateWnd();
}

void TToolBar::SetList(bool value) {
  if (value == m_list) return;
  m_list = value;
  RecreateWnd();
}

void TToolBar::SetWrapable(bool value) {
  if (value == m_wrapable) return;
  m_wrapable = value;
  RecreateWnd();
}

void TToolBar::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove) return;
  bool lost = false;
  // One list may serve in several fields, so all three are checked before the window is told once.
  for (TCustomImageList** field : {&m_images, &m_hotImages, &m_disabledImages})
    if (component == *field) {
      *field = nullptr;
      lost = true;
    }
  if (lost && !HasState(csDestroying)) SendImageLists();
}

void TToolBar::SendImageLists() {
  if (!HandleAllocated()) return;
  const win::HWND bar = Handle();
  // A null list sends a null handle, which takes the earlier list away from the window.
  auto handleOf = [](TCustomImageList* list) { return reinterpret_cast<win::LPARAM>(list ? list->Handle() : nullptr); };
  win::SendMessageA(bar, win::TB_SETIMAGELIST, 0, handleOf(m_images));
  win::SendMessageA(bar, win::TB_SETHOTIMAGELIST, 0, handleOf(m_hotImages));
  win::SendMessageA(bar, win::TB_SETDISABLEDIMAGELIST, 0, handleOf(m_disabledImages));
  if (m_images)
    win::SendMessageA(
        bar, win::TB_SETBITMAPSIZE, 0,
        win::MAKELONG(static_cast<win::WORD>(m_images->Width()), static_cast<win::WORD>(m_images->Height())));
  // Another image size can change the size of the buttons, so their bounds are read again.
  PlaceButtons();
}

void TToolBar::RebuildButtons() {
  if (!HandleAllocated()) return;
  const win::HWND bar = Handle();
  while (win::SendMessageA(bar, win::TB_BUTTONCOUNT, 0, 0) > 0) win::SendMessageA(bar, win::TB_DELETEBUTTON, 0, 0);
  win::SendMessageA(bar, win::TB_SETBUTTONSIZE, 0,
                    win::MAKELONG(static_cast<win::WORD>(m_buttonWidth), static_cast<win::WORD>(m_buttonHeight)));
  std::vector<String> texts;
  // The records keep pointers into these strings. Reserving the full size first keeps push_back
  // from moving the strings, which would leave earlier pointers dangling; the vector must also
  // live until TB_ADDBUTTONSA has returned.
  texts.reserve(m_buttons.size());
  std::vector<win::TBBUTTON> records;
  for (std::size_t i = 0; i < m_buttons.size(); ++i) {
    const TToolButton& button = *m_buttons[i];
    win::TBBUTTON record;
    // The command id equals the position in m_buttons. ButtonCommand and the drop-down handling
    // index the list with it, so the two must stay in step.
    record.idCommand = static_cast<int>(i);
    record.fsStyle = StyleBits(button);
    record.fsState = StateBits(button);
    // For a separator the window reads this field as a width, for other buttons as an index into
    // the image list.
    record.iBitmap = button.Style() == tbsSeparator ? button.m_separatorWidth : button.ImageIndex();
    texts.push_back(m_showCaptions && button.Style() != tbsSeparator ? m_buttons[i]->Caption() : String());
    // Without a text the string field is -1 rather than a pointer to an empty string.
    record.iString = texts.back().empty() ? -1 : reinterpret_cast<win::INT_PTR>(texts.back().c_str());
    records.push_back(record);
  }
  if (!records.empty())
    win::SendMessageA(bar, win::TB_ADDBUTTONSA, records.size(), reinterpret_cast<win::LPARAM>(records.data()));
  PlaceButtons();
}

void TToolBar::UpdateButton(TToolButton* button) {
  if (!HandleAllocated()) return;
  // The copy gives the window a writable buffer that lives until the message returns. With
  // captions off the empty text removes the one shown before.
  String text = m_showCaptions ? button->Caption() : String();
  win::TBBUTTONINFOA info;
  info.dwMask = win::TBIF_BYINDEX | win::TBIF_STATE;
  info.fsState = StateBits(*button);
  // A separator's image field holds its width.
  if (button->Style() != tbsSeparator) {
    info.dwMask |= win::TBIF_STYLE | win::TBIF_IMAGE | win::TBIF_TEXT;
    info.fsStyle = StyleBits(*button);
    info.iImage = button->ImageIndex();
    info.pszText = text.data();
  }
  win::SendMessageA(Handle(), win::TB_SETBUTTONINFOA, static_cast<win::WPARAM>(button->Index()),
                    reinterpret_cast<win::LPARAM>(&info));
  // A caption or a hidden button moves the others.
  PlaceButtons();
}

void TToolBar::PlaceButtons() {
  // The flag stops a nested call while the buttons are being moved, and tells
  // TToolButton::SetBounds that the new place comes from the window.
  if (!HandleAllocated() || m_placing) return;
  m_placing = true;
  for (std::size_t i = 0; i < m_buttons.size(); ++i) {
    win::RECT r{};
    // The message fails for a hidden button, which then keeps its last bounds. Otherwise the
    // rectangle's edges become a size: left 23, top 2, right 46, bottom 24 gives width 23 and
    // height 22.
    if (win::SendMessageA(Handle(), win::TB_GETITEMRECT, i, reinterpret_cast<win::LPARAM>(&r)))
      m_buttons[i]->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  m_placing = false;
}

void TToolBar::ReadDownStates() {
  for (std::size_t i = 0; i < m_buttons.size(); ++i) {
    TToolButton* button = m_buttons[i];
    // The field is written directly because the window already shows this state. All buttons are
    // read, since pressing one of a group also lets another up.
    if (button->Style() == tbsCheck) button->m_down = win::SendMessageA(Handle(), win::TB_ISBUTTONCHECKED, i, 0) != 0;
    // The window lets a pressed button up after a click; one that is Down stays down.
    else if (button->Down())
      UpdateButton(button);
  }
}

void TToolBar::ButtonCommand(int index) {
  if (index < 0 || index >= ButtonCount()) return;
  TToolButton* button = m_buttons[static_cast<std::size_t>(index)];
  // The states are read before any handler or menu runs, so that code sees the new Down of the
  // clicked button and its group.
  ReadDownStates();
  if (button->DropdownMenu() || HasEntries(button->MenuItem())) {
    DropDown(button);
    return;
  }
  button->Click();
}

void TToolBar::DropDown(TToolButton* button) {
  // The menu opens at the button's lower left corner: Left 46, Top 2 and Height 22 give the client
  // point (46, 24), which is then turned into screen coordinates.
  const TPoint at = ClientToScreen({button->Left(), button->Top() + button->Height()});
  // The button's own popup menu comes first, then the entries of its menu item; with neither, the
  // drop-down acts as a plain click.
  if (TPopupMenu* menu = button->DropdownMenu()) {
    menu->SetPopupComponent(button);
    menu->Popup(at.x, at.y);
    return;
  }
  TMenuItem* item = button->MenuItem();
  if (!HasEntries(item)) {
    button->Click();
    return;
  }
  // TPM_RETURNCMD makes the call return the chosen command id instead of posting it, and 0 when
  // the menu is dismissed. The id is then looked up to find the item to click.
  const auto command =
      win::TrackPopupMenu(item->Handle(), win::TPM_LEFTALIGN | win::TPM_RETURNCMD, at.x, at.y, 0, Handle(), nullptr);
  if (TMenuItem* chosen = command ? TMenuItem::FindByCommand(static_cast<win::UINT>(command)) : nullptr)
    chosen->Click();
}

void TToolBar::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  CreateSubClass(params, "ToolbarWindow32");
  // The bar keeps the place the class library gives it.
  params.Style |= win::CCS_NOPARENTALIGN | win::CCS_NORESIZE | win::CCS_NODIVIDER;
  if (m_flat) params.Style |= win::TBSTYLE_FLAT;
  if (m_list) params.Style |= win::TBSTYLE_LIST;
  if (m_wrapable) params.Style |= win::TBSTYLE_WRAPABLE;
}

void TToolBar::CreateWnd() {
  TWinControl::CreateWnd();
  // With this style a drop-down button gets a separate arrow: the arrow sends TBN_DROPDOWN, the
  // rest of the button an ordinary command.
  win::SendMessageA(Handle(), win::TB_SETEXTENDEDSTYLE, 0, win::TBSTYLE_EX_DRAWDDARROWS);
  // The window starts without images or buttons. The image lists go first, so the rebuild after
  // them lays the buttons out with the right image size.
  SendImageLists();
  RebuildButtons();
}

void TToolBar::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND: ButtonCommand(message.WParamLo()); return;
    case CN_NOTIFY: {
      const auto* header = reinterpret_cast<const win::NMHDR*>(message.LParam);
      if (header && header->code == win::TBN_DROPDOWN) {
        const auto& nm = *reinterpret_cast<const win::NMTOOLBAR*>(header);
        // iItem carries the command id given in RebuildButtons, so it serves as an index once its
        // range is checked.
        if (nm.iItem >= 0 && nm.iItem < ButtonCount()) DropDown(m_buttons[static_cast<std::size_t>(nm.iItem)]);
      }
      return;
    }
    default: break;
  }
  // The window works its buttons itself: mouse messages skip the graphic children.
  if (message.Msg >= win::WM_MOUSEFIRST && message.Msg <= win::WM_MOUSELAST && message.Msg != win::WM_MOUSEWHEEL) {
    TControl::WndProc(message);
    return;
  }
  TWinControl::WndProc(message);
  // The base class handles the new size first; after that a wrapping bar may have moved buttons to
  // other rows, so their bounds are read again.
  if (message.Msg == win::WM_SIZE) PlaceButtons();
}

}  // namespace cl
