/*
 * Small queries on a window's style and on the default skin manager's hot window, plus a guard
 * that switches a window's redrawing off and on again.
 */
#include "skin/adapters/WindowState.h"

#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "skin/data/sSkinManager.h"

namespace skin {

win::DWORD WindowStyle(win::HWND Wnd) { return static_cast<win::DWORD>(win::GetWindowLongA(Wnd, win::GWL_STYLE)); }

bool IsHotWindow(win::HWND Wnd) {
  const TsSkinManager* manager = TsSkinManager::DefaultManager();
  return manager && manager->HotWindow() == Wnd;
}

TsSkinManager* HotWindowKeeper(win::HWND Wnd) {
  TsSkinManager* manager = TsSkinManager::DefaultManager();
  if (!manager || manager->HasState(cl::csDesigning) || !win::IsWindowEnabled(Wnd)) return nullptr;
  return manager;
}

TRedrawHold::TRedrawHold(win::HWND Wnd) : m_wnd(Wnd) { win::SendMessageA(m_wnd, win::WM_SETREDRAW, 0, 0); }

// Switching redrawing on does not repaint anything by itself, so whoever held it has to paint
// afterwards.
TRedrawHold::~TRedrawHold() { win::SendMessageA(m_wnd, win::WM_SETREDRAW, 1, 0); }

}  // namespace skin
