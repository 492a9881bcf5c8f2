#pragma once
// What a window shows on the screen, copied into a bitmap for golden pictures.
#include <memory>

#include "classlib/graphics/Bitmap.h"
#include "platform/Api.h"
#include "platform/gdi/Gdi.h"
#include "skin/paint/PaintBitmaps.h"

namespace skin::test {

namespace adaptertest {

// The windows' rectangle Area (screen coordinates) as the screen shows it, read through the DC of
// Wnd, whose window rectangle must hold Area.
inline std::unique_ptr<cl::TBitmap> ScreenPicture(win::HWND Wnd, const cl::TRect& Area) {
  auto bmp = NewBitmap24(Area.right - Area.left, Area.bottom - Area.top);
  win::RECT window;
  win::GetWindowRect(Wnd, &window);
  const win::HDC dc = win::GetWindowDC(Wnd);
  win::BitBlt(bmp->Canvas()->Handle(), 0, 0, bmp->Width(), bmp->Height(), dc, Area.left - window.left,
              Area.top - window.top, win::SRCCOPY);
  win::ReleaseDC(Wnd, dc);
  return bmp;
}

}  // namespace adaptertest

}  // namespace skin::test
