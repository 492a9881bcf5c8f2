/*
 * Keeps the tab texts and the chosen index in the object and mirrors them into a native tab window
 * when one exists. CreateWnd replays both, so tabs can be added before there is a window and
 * survive RecreateWnd. A choice made by the user comes back through CN_NOTIFY, which updates
 * m_tabIndex before OnChange runs.
 */
#include "classlib/comctrls/TabControl.h"

#include "platform/commctrl/TabControl.h"
#include "platform/window/MessageQueue.h"

namespace cl {

TTabControl::TTabControl(TComponent* owner) : TWinControl(owner) {
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csDoubleClicks);
  SetBounds(0, 0, 289, 193);
  SetTabStop(true);
  SetParentColor(true);
}

void TTabControl::InsertTab(int index) {
  String text = m_tabs[static_cast<std::size_t>(index)];
  win::TCITEMA item;
  item.mask = win::TCIF_TEXT;
  item.pszText = text.data();
  win::SendMessageA(Handle(), win::TCM_INSERTITEMA, static_cast<win::WPARAM>(index),
                    reinterpret_cast<win::LPARAM>(&item));
}

void TTabControl::AddTab(const String& text) {
  m_tabs.push_back(text);
  if (HandleAllocated()) InsertTab(static_cast<int>(m_tabs.size()) - 1);
  // While no tab is chosen, adding one chooses the first: an empty control goes from -1 to 0.
  if (m_tabIndex < 0) SetTabIndex(0);
}

void TTabControl::SetTabIndex(int index) {
  // An index outside the list becomes -1, no choice: with 3 tabs, 2 stays 2 but 3 turns into -1.
  m_tabIndex = index >= 0 && index < static_cast<int>(m_tabs.size()) ? index : -1;
  if (HandleAllocated()) win::SendMessageA(Handle(), win::TCM_SETCURSEL, static_cast<win::WPARAM>(m_tabIndex), 0);
}

void TTabControl::SetMultiLine(bool value) {
  if (m_multiLine == value) return;
  m_multiLine = value;
  if (HandleAllocated()) RecreateWnd();
}

void TTabControl::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  CreateSubClass(params, "SysTabControl32");
  if (m_multiLine) params.Style |= win::TCS_MULTILINE;
}

void TTabControl::CreateWnd() {
  TWinControl::CreateWnd();
  for (std::size_t i = 0; i < m_tabs.size(); ++i) InsertTab(static_cast<int>(i));
  if (m_tabIndex >= 0) win::SendMessageA(Handle(), win::TCM_SETCURSEL, static_cast<win::WPARAM>(m_tabIndex), 0);
}

void TTabControl::WndProc(TMessage& message) {
  if (message.Msg == CN_NOTIFY) {
    const auto* header = reinterpret_cast<const win::NMHDR*>(message.LParam);
    // TCM_SETCURSEL does not send this notification, so SetTabIndex raises no OnChange.
    if (header && header->code == win::TCN_SELCHANGE) {
      m_tabIndex = static_cast<int>(win::SendMessageA(Handle(), win::TCM_GETCURSEL, 0, 0));
      CallEvent(OnChange, this);
    }
    return;
  }
  TWinControl::WndProc(message);
}

}  // namespace cl
