/*
 * Wraps a Win32 list box whose items live in a TControlItems and whose selection lives in the
 * window while there is one. DestroyWnd saves the selection to m_itemIndex, and CreateWnd refills
 * the new window and selects that item again. User actions arrive as CN_COMMAND and become Click
 * or DblClick.
 */
#include "classlib/stdctrls/ListBox.h"

#include "platform/Api.h"
#include "platform/controls/ListBoxMessages.h"

namespace cl {

TListBox::TListBox(TComponent* owner)
    : TWinControl(owner),
      m_items(std::make_unique<TControlItems>(
          TItemMessages{win::LB_INSERTSTRING, win::LB_DELETESTRING, win::LB_RESETCONTENT},
          [this] { return HandleAllocated() ? Handle() : nullptr; })) {
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
  SetColor(clWindow);
}

TListBox::~TListBox() = default;

int TListBox::ItemIndex() {
  if (!HandleAllocated()) return m_itemIndex;
  return static_cast<int>(win::SendMessageA(Handle(), win::LB_GETCURSEL, 0, 0));
}

void TListBox::SetItemIndex(int index) {
  // An index outside the list becomes -1, which LB_SETCURSEL takes as "select nothing".
  m_itemIndex = index >= 0 && index < m_items->Count() ? index : -1;
  if (HandleAllocated()) win::SendMessageA(Handle(), win::LB_SETCURSEL, static_cast<win::WPARAM>(m_itemIndex), 0);
}

void TListBox::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  CreateSubClass(params, "LISTBOX");
  params.Style |= win::LBS_NOTIFY | win::LBS_HASSTRINGS | win::WS_VSCROLL | win::WS_HSCROLL | win::LBS_NOINTEGRALHEIGHT;
  params.ExStyle |= win::WS_EX_CLIENTEDGE;
}

void TListBox::CreateWnd() {
  TWinControl::CreateWnd();
  m_items->Fill(Handle());
  // Must follow Fill, which empties the window and would lose the selection.
  win::SendMessageA(Handle(), win::LB_SETCURSEL, static_cast<win::WPARAM>(m_itemIndex), 0);
}

void TListBox::DestroyWnd() {
  // Read while the handle still exists; afterwards ItemIndex can only answer from this field.
  m_itemIndex = ItemIndex();
  TWinControl::DestroyWnd();
}

void TListBox::WndProc(TMessage& message) {
  if (message.Msg == CN_COMMAND) {
    // The window sends LBN_SELCHANGE for the user's selections but not for LB_SETCURSEL, so
    // SetItemIndex raises no click.
    if (message.WParamHi() == win::LBN_SELCHANGE)
      Click();
    else if (message.WParamHi() == win::LBN_DBLCLK)
      DblClick();
    return;
  }
  TWinControl::WndProc(message);
}

}  // namespace cl
