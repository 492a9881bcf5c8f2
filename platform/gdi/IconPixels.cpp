/*
 * Gets an icon's pixels by drawing it with DrawIconEx into a temporary 32-bit bitmap and
 * converting the premultiplied result to straight alpha. The size comes from the mask bitmap that
 * GetIconInfo returns, and the temporary objects are deleted on the way.
 */
#include "platform/gdi/IconPixels.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/ObjectSelector.h"

namespace win {

IconPixels ReadIconPixels(HICON icon) {
  IconPixels out;
  ICONINFO info;
  if (!GetIconInfo(icon, &info)) return out;
  BITMAP mask{};
  GetObjectA(info.hbmMask, sizeof mask, &mask);
  const int width = mask.bmWidth;
  const int height = info.hbmColor ? mask.bmHeight : mask.bmHeight / 2;
  // GetIconInfo made these bitmaps for the caller to delete; they served only to measure the icon.
  DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (width <= 0 || height <= 0) return out;

  // Drawn over fully transparent black: painted pixels end opaque, blended ones keep their alpha
  // with the colour premultiplied, and the rest stays transparent.
  BITMAPINFO bmi{};
  bmi.bmiHeader.biWidth = width;
  // A negative height makes the rows top-down, the order argb needs.
  bmi.bmiHeader.biHeight = -height;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP target = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HDC dc = CreateCompatibleDC(nullptr);
  {
    const ObjectSelector selected(dc, target);
    DrawIconEx(dc, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
  }
  DeleteDC(dc);

  out.width = width;
  out.height = height;
  out.argb.resize(static_cast<std::size_t>(width) * height);
  const auto* pixels = static_cast<const std::uint8_t*>(bits);
  for (std::size_t i = 0; i < out.argb.size(); ++i) {
    const std::uint8_t* p = pixels + i * 4;
    const unsigned a = p[3];
    if (a == 0) continue;  // left zero: fully transparent
    // Undoes the premultiplication with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128 =
    // 128. The cap keeps a colour greater than its alpha within 255.
    auto straight = [a](unsigned c) { return a == 255 ? c : std::min(255u, (c * 255 + a / 2) / a); };
    out.argb[i] = (a << 24) | (straight(p[2]) << 16) | (straight(p[1]) << 8) | straight(p[0]);
  }
  DeleteObject(target);
  return out;
}

}  // namespace win
