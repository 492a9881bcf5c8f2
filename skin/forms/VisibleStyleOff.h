#pragma once
// WS_VISIBLE taken off a shown window for the length of a scope: the window stays on the screen, but
// the system draws none of it meanwhile. The bit comes back however the scope is left; a hidden
// window is left alone.
#include "platform/ScopeGuard.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"

namespace skin {

[[nodiscard]] inline auto VisibleStyleOff(win::HWND Wnd) {
  const auto visible = static_cast<win::LONG_PTR>(win::WS_VISIBLE);
  const bool shown = (win::GetWindowLongPtrA(Wnd, win::GWL_STYLE) & visible) != 0;
  if (shown) win::SetWindowLongPtrA(Wnd, win::GWL_STYLE, win::GetWindowLongPtrA(Wnd, win::GWL_STYLE) & ~visible);
  return win::ScopeGuard([Wnd, shown, visible] {
    if (shown) win::SetWindowLongPtrA(Wnd, win::GWL_STYLE, win::GetWindowLongPtrA(Wnd, win::GWL_STYLE) | visible);
  });
}

}  // namespace skin
