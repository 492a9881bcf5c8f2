/*
 * Wraps the system combo box so that its contents outlast the window. CreateWnd fills a new window
 * from the stored items, index and text, and DestroyWnd takes the index back before the window
 * goes. In between, notifications of the window arrive as CN_COMMAND and become events.
 */
#include "classlib/stdctrls/ComboBox.h"

#include <algorithm>

#include "platform/Api.h"
#include "platform/controls/ComboBoxMessages.h"

namespace cl {

TComboBox::TComboBox(TComponent* owner)
    : TWinControl(owner),
      m_items(std::make_unique<TControlItems>(
          TItemMessages{win::CB_INSERTSTRING, win::CB_DELETESTRING, win::CB_RESETCONTENT},
          [this] { return HandleAllocated() ? Handle() : nullptr; })) {
  SetBounds(0, 0, 145, 21);
  SetTabStop(true);
  SetColor(clWindow);
}

TComboBox::~TComboBox() = default;

void TComboBox::SetStyle(TComboBoxStyle style) {
  if (style == m_style) return;
  m_style = style;
  // The selection gets through this by way of DestroyWnd and CreateWnd.
  RecreateWnd();
}

int TComboBox::ItemIndex() {
  // While there is a window, it is the one to ask: a pick by the user is not copied to
  // m_itemIndex.
  if (!HandleAllocated()) return m_itemIndex;
  return static_cast<int>(win::SendMessageA(Handle(), win::CB_GETCURSEL, 0, 0));
}

void TComboBox::SetItemIndex(int index) {
  // An index out of range becomes -1, which makes CB_SETCURSEL clear the selection.
  m_itemIndex = index >= 0 && index < m_items->Count() ? index : -1;
  if (HandleAllocated()) win::SendMessageA(Handle(), win::CB_SETCURSEL, static_cast<win::WPARAM>(m_itemIndex), 0);
}

void TComboBox::SetDropDownCount(int count) {
  m_dropDownCount = count;
  AdjustDropDown();
}

bool TComboBox::DroppedDown() {
  return HandleAllocated() && win::SendMessageA(Handle(), win::CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void TComboBox::SetDroppedDown(bool value) { win::SendMessageA(Handle(), win::CB_SHOWDROPDOWN, value, 0); }

void TComboBox::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  AdjustDropDown();
}

void TComboBox::AdjustDropDown() {
  if (!HandleAllocated() || m_style == csSimple) return;
  const auto itemHeight = static_cast<int>(win::SendMessageA(Handle(), win::CB_GETITEMHEIGHT, 0, 0));
  // At least one row, so that an empty list still has some height. With 3 items of 15 pixels and a
  // box 21 high, the window gets 21 + 45 + 2 = 68.
  const int shown = std::max(1, std::min(m_dropDownCount, m_items->Count()));
  win::SetWindowPos(Handle(), nullptr, 0, 0, Width(), Height() + shown * itemHeight + 2,
                    win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE | win::SWP_NOREDRAW);
}

void TComboBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  CreateSubClass(params, "COMBOBOX");
  // Indexed by TComboBoxStyle, so the order has to match the enumeration.
  static constexpr win::DWORD kKinds[] = {win::CBS_DROPDOWN, win::CBS_SIMPLE, win::CBS_DROPDOWNLIST};
  params.Style |= kKinds[m_style] | win::WS_VSCROLL | win::CBS_AUTOHSCROLL | win::CBS_HASSTRINGS;
}

void TComboBox::CreateWnd() {
  TWinControl::CreateWnd();
  // The items have to be in before the selection is set, or the index would name nothing.
  m_items->Fill(Handle());
  win::SendMessageA(Handle(), win::CB_SETCURSEL, static_cast<win::WPARAM>(m_itemIndex), 0);
  // Only a drop-down with no item selected needs its text put back; selecting an item fills the
  // field anyway.
  if (m_style == csDropDown && m_itemIndex < 0 && !m_text.empty())
    win::SendMessageA(Handle(), win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(m_text.c_str()));
  AdjustDropDown();
}

void TComboBox::DestroyWnd() {
  // Read before the base destroys the window, while the window can still tell its selection.
  m_itemIndex = ItemIndex();
  TWinControl::DestroyWnd();
}

void TComboBox::WndProc(TMessage& message) {
  // The box's own edit and drop-down list ask it for their colours: they are the box's.
  if (message.Msg == win::WM_CTLCOLOREDIT || message.Msg == win::WM_CTLCOLORLISTBOX) {
    // Sends the request on to the control itself in the reflected form, as if its parent had
    // passed it back.
    message.Result = Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
    return;
  }
  if (message.Msg == CN_COMMAND) {
    switch (message.WParamHi()) {
      case win::CBN_SELCHANGE:
        Click();
        Select();
        break;
      case win::CBN_EDITCHANGE: Change(); break;
      case win::CBN_DROPDOWN: CallEvent(OnDropDown, this); break;
      case win::CBN_CLOSEUP: CallEvent(OnCloseUp, this); break;
      default: break;
    }
    return;
  }
  TWinControl::WndProc(message);
}

void TComboBox::Change() { CallEvent(OnChange, this); }

void TComboBox::Select() {
  if (OnSelect)
    OnSelect(this);
  else
    Change();
}

}  // namespace cl
