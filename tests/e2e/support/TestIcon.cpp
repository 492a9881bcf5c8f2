/*
 * Builds the icon from a colour bitmap filled through its pixel memory and a monochrome mask.
 */
#include "tests/e2e/support/TestIcon.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"

namespace e2e {

win::HICON SolidIcon(std::uint32_t argb) {
  win::BITMAPINFO info{};
  info.bmiHeader.biWidth = 16;
  // Negative height means rows from the top down.
  info.bmiHeader.biHeight = -16;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  win::ICONINFO icon;
  icon.hbmColor = win::CreateDIBSection(nullptr, &info, win::DIB_RGB_COLORS, &bits, nullptr, 0);
  // 16 x 16 pixels of 32 bits, with no padding between rows.
  std::fill_n(static_cast<std::uint32_t*>(bits), 256, argb);
  icon.hbmMask = win::CreateBitmap(16, 16, 1, 1, nullptr);
  const win::HICON made = win::CreateIconIndirect(&icon);
  // The icon has its own copies of both bitmaps, so these are ours to delete.
  win::DeleteObject(icon.hbmColor);
  win::DeleteObject(icon.hbmMask);
  return made;
}

}  // namespace e2e
