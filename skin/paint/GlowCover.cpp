#include "skin/paint/GlowCover.h"

#include <utility>

#include "platform/system/Threads.h"
#include "platform/window/Hooks.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/data/RectUtils.h"
#include "skin/paint/GlowEffect.h"

namespace skin {

namespace {

win::HHOOK g_watch = nullptr;

// Only a shown top-level window that came up, moved, grew or was raised can cover a control; a
// click-through one (a glow among them) is never under the pointer.
bool MayCover(const win::CWPRETSTRUCT& Sent) {
  if (Sent.message != win::WM_WINDOWPOSCHANGED) return false;
  const auto& pos = *reinterpret_cast<const win::WINDOWPOS*>(Sent.lParam);
  constexpr win::UINT kStill = win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOZORDER;
  if ((pos.flags & kStill) == kStill && !(pos.flags & win::SWP_SHOWWINDOW)) return false;
  const win::LONG style = win::GetWindowLongW(Sent.hwnd, win::GWL_STYLE);
  return !(style & win::WS_CHILD) && (style & win::WS_VISIBLE) &&
         !win::IsClickThroughStyle(static_cast<win::DWORD>(win::GetWindowLongW(Sent.hwnd, win::GWL_EXSTYLE)));
}

win::LRESULT WatchProc(int Code, win::WPARAM WParam, win::LPARAM LParam) {
  // Hiding the last glow unhooks this one: it still passes on through its own handle.
  const win::HHOOK self = g_watch;
  if (Code == win::HC_ACTION && MayCover(*reinterpret_cast<const win::CWPRETSTRUCT*>(LParam))) HideCoveredGlows();
  return win::CallNextHookEx(self, Code, WParam, LParam);
}

}  // namespace

bool GlowCoveredAtPointer(win::HWND GlowWnd, win::HWND OwnerWnd) {
  if (!OwnerWnd || !GlowWnd) return false;
  win::POINT at{};
  win::RECT glow{};
  if (!win::GetCursorPos(&at) || !win::GetWindowRect(GlowWnd, &glow) || !PointInRect(glow, at)) return false;
  const win::HWND under = win::WindowFromPoint(at);
  return under != OwnerWnd && !win::IsChild(OwnerWnd, under);
}

void WatchForCoveredGlows(bool Watch) {
  if (Watch && !g_watch)
    g_watch = win::SetWindowsHookExA(win::WH_CALLWNDPROCRET, WatchProc, nullptr, win::GetCurrentThreadId());
  else if (!Watch && g_watch)
    win::UnhookWindowsHookEx(std::exchange(g_watch, nullptr));
}

}  // namespace skin
