/*
 * Composes a layered window's picture from a memory DC's bitmap and hands it to the display.
 * UpdateLayeredWindow checks its arguments, moves or resizes the window if needed, then fills a
 * Surface of the window's size, passing the source pixels through Layered to get premultiplied
 * BGRA. Without a source DC the call only moves or resizes. RegisterUser32Procs makes the function
 * available under its USER32 name.
 */
#include "platform/gdi/LayeredWindows.h"

#include "platform/display/DisplayBackend.h"
#include "platform/display/Surface.h"
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Raster.h"
#include "platform/system/LastError.h"
#include "platform/system/Modules.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win {
namespace {

// One premultiplied BGRA pixel from a source pixel under the flags.
gdi::Bgra Layered(gdi::Bgra source, COLORREF key, const BLENDFUNCTION* blend, DWORD flags) {
  const gdi::Bgra colour = source & 0x00FFFFFF;
  // The order of the tests ranks the flags: opaque beats the colour key, and the key beats
  // blending.
  if (flags & ULW_OPAQUE) return colour | 0xFF000000;
  if ((flags & ULW_COLORKEY) && colour == gdi::BgraFromColorRef(key)) return 0;
  if (!(flags & ULW_ALPHA) || !blend) return colour | 0xFF000000;
  const unsigned scale = blend->SourceConstantAlpha;
  // Without AC_SRC_ALPHA the source's alpha byte is ignored and counts as 255. With a constant
  // alpha of 128, a channel of 200 then becomes 100 and the pixel's alpha 128.
  const unsigned alpha = blend->AlphaFormat & AC_SRC_ALPHA ? source >> 24 : 255;
  auto scaled = [scale](unsigned c) { return (c * scale + 127) / 255; };
  // Premultiplied sources already carry their alpha in the colour; straight ones get it here.
  auto channel = [&](int shift) {
    const unsigned c = (source >> shift) & 0xFF;
    return scaled(blend->AlphaFormat & AC_SRC_ALPHA ? c : (c * alpha + 127) / 255);
  };
  return (scaled(alpha) << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

}  // namespace

BOOL UpdateLayeredWindow(HWND hwnd, HDC, POINT* position, SIZE* size, HDC sourceDc, POINT* sourcePoint, COLORREF key,
                         BLENDFUNCTION* blend, DWORD flags) {
  // Only top-level windows qualify: a child's root ancestor is another window.
  if (!IsWindow(hwnd) || !(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) || GetAncestor(hwnd, GA_ROOT) != hwnd) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const gdi::DeviceContext* dc = sourceDc ? gdi::FindDC(sourceDc) : nullptr;
  const gdi::BitmapObject* bitmap = dc ? dc->SelectedBitmap() : nullptr;
  // A source DC must have a bitmap selected and come with an explicit size.
  if (sourceDc && (!bitmap || !size)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  RECT r{};
  GetWindowRect(hwnd, &r);
  const POINT at = position ? *position : POINT{r.left, r.top};
  // A null position or size keeps the window's present one.
  const SIZE extent = size ? *size : SIZE{r.right - r.left, r.bottom - r.top};
  if (at.x != r.left || at.y != r.top || extent.cx != r.right - r.left || extent.cy != r.bottom - r.top)
    SetWindowPos(hwnd, nullptr, at.x, at.y, extent.cx, extent.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  if (!bitmap) return TRUE;

  const POINT from = sourcePoint ? *sourcePoint : POINT{};
  const gdi::PixelView& view = bitmap->View();
  Surface picture;
  picture.Resize(extent.cx, extent.cy);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<gdi::Bgra*>(picture.Row(y));
    const int sy = from.y + y;
    for (int x = 0; x < picture.width; ++x) {
      const int sx = from.x + x;
      // Where the window reaches past the bitmap, the pixel becomes fully transparent and nothing
      // is read out of bounds.
      const bool inside = sx >= 0 && sy >= 0 && sx < view.width && sy < view.height;
      row[x] = inside ? Layered(gdi::ReadPixel(view, sx, sy), key, blend, flags) : 0;
    }
  }
  CurrentDisplay().PresentLayered(hwnd, picture);
  return TRUE;
}

namespace gdi {

void RegisterUser32Procs() { RegisterLibraryProc("USER32", "UpdateLayeredWindow", &UpdateLayeredWindow); }

}  // namespace gdi
}  // namespace win
