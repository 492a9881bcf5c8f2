#pragma once
// Whether a window shows a point of its own rectangle: a window with a region shows only what lies in it.
#include "platform/Api.h"

namespace vesp::test {

inline bool ShownByWindow(win::HWND Wnd, int X, int Y) {
  const win::HRGN region = win::CreateRectRgn(0, 0, 0, 0);
  const bool shown = win::GetWindowRgn(Wnd, region) == win::ERROR || win::PtInRegion(region, X, Y);
  win::DeleteObject(region);
  return shown;
}

}  // namespace vesp::test
