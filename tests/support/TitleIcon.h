#pragma once
// Where a user clicks a window's title icon: the middle of the screen points at which the window
// answers HTSYSMENU and that it owns. A skinned frame answers HTSYSMENU up to its top edge, where the
// window's region has cut the corner away and a press reaches no window.
#include <algorithm>

#include "platform/Api.h"

namespace vesp::test {

// {-1, -1} when the window shows no title icon.
inline win::POINT TitleIconPoint(win::HWND window) {
  win::RECT r{};
  win::GetWindowRect(window, &r);
  win::RECT icon{r.right, r.bottom, r.left, r.top};
  const int band = win::GetSystemMetrics(win::SM_CYCAPTION) * 2;
  for (int y = r.top; y < r.top + band; ++y)
    for (int x = r.left; x < r.left + band; ++x) {
      if (win::WindowFromPoint(win::POINT{x, y}) != window ||
          win::SendMessageA(window, win::WM_NCHITTEST, 0, win::MAKELPARAM(x, y)) != win::HTSYSMENU)
        continue;
      icon = {std::min(icon.left, x), std::min(icon.top, y), std::max(icon.right, x), std::max(icon.bottom, y)};
    }
  if (icon.left > icon.right) return {-1, -1};
  return {(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2};
}

}  // namespace vesp::test
