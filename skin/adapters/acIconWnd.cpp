/*
 * Asks the static for its image and draws it into the cache that the static adapter shows, leaving
 * the cache's background as it is when there is no image.
 */
#include "skin/adapters/acIconWnd.h"

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/MemoryDC.h"
#include "platform/controls/Static.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/window/MessageQueue.h"

namespace skin {

void TacIconWnd::PaintContent() {
  // The static's type is a number in the low style bits, not a flag, so it is masked out and
  // compared whole.
  if ((Style() & win::SS_TYPEMASK) == win::SS_BITMAP)
    PaintBitmap();
  else
    PaintIcon();
}

void TacIconWnd::PaintIcon() {
  const auto icon = reinterpret_cast<win::HICON>(win::SendMessageA(Handle, win::STM_GETICON, 0, 0));
  // Zero width and height without DI_DEFAULTSIZE keep the icon's actual size.
  if (icon) win::DrawIconEx(Cache().Canvas()->Handle(), 0, 0, icon, 0, 0, 0, nullptr, win::DI_NORMAL);
}

void TacIconWnd::PaintBitmap() {
  const auto bitmap =
      reinterpret_cast<win::HBITMAP>(win::SendMessageA(Handle, win::STM_GETIMAGE, win::IMAGE_BITMAP, 0));
  win::BITMAP info{};
  // GetObject supplies the bitmap's dimensions; on failure nothing is copied.
  if (!bitmap || !win::GetObject(bitmap, sizeof info, &info)) return;
  const cl::TMemoryDC source(bitmap);
  win::BitBlt(Cache().Canvas()->Handle(), 0, 0, info.bmWidth, info.bmHeight, source.Handle(), 0, 0, win::SRCCOPY);
}

}  // namespace skin
