// Making, taking apart and destroying icons.
#include "platform/gdi/Icons.h"

#include <algorithm>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/IconObject.h"

namespace win {
namespace {

// White with a zero alpha byte: as a filter it ignores alpha, as a pixel it stands for a set mask
// bit.
constexpr gdi::Bgra kMaskWhite = 0x00FFFFFF;

// Any colour other than black sets a mask bit, whatever the mask bitmap's depth.
void ReadMaskRows(const gdi::PixelView& view, int firstRow, int width, int height, std::vector<std::uint8_t>& out) {
  out.resize(static_cast<std::size_t>(width) * height);
  std::vector<gdi::Bgra> row(static_cast<std::size_t>(width));
  for (int y = 0; y < height; ++y) {
    gdi::LoadRow(view, 0, firstRow + y, width, row.data());
    for (int x = 0; x < width; ++x) out[static_cast<std::size_t>(y) * width + x] = (row[x] & kMaskWhite) ? 1 : 0;
  }
}

// Copies the pixels, top row first and without padding, into a new bitmap in the object table,
// which the caller must delete. Null when the bitmap cannot be made.
HBITMAP MakeBitmap(int width, int height, int bitsPerPixel, const std::vector<gdi::Bgra>& pixels) {
  gdi::BitmapObject::Format format;
  format.width = width;
  format.height = height;
  format.bitsPerPixel = bitsPerPixel;
  format.monochrome = bitsPerPixel == 1;
  auto bitmap = gdi::BitmapObject::Make(format);
  if (!bitmap) return nullptr;
  for (int y = 0; y < bitmap->View().height; ++y)
    gdi::StoreRow(bitmap->View(), 0, y, width, pixels.data() + static_cast<std::size_t>(y) * width);
  return static_cast<HBITMAP>(gdi::AddObject(std::move(bitmap)));
}

}  // namespace

HICON CreateIconIndirect(const ICONINFO* info) {
  if (!info) return nullptr;
  const auto* mask = gdi::FindObjectAs<gdi::BitmapObject>(info->hbmMask);
  if (!mask || mask->View().Empty()) return nullptr;
  const gdi::PixelView& maskView = mask->View();
  auto icon = std::make_unique<gdi::IconObject>();
  icon->isIcon = info->fIcon != FALSE;
  icon->hotSpot = POINT{static_cast<LONG>(info->xHotspot), static_cast<LONG>(info->yHotspot)};
  if (info->hbmColor) {
    const auto* colour = gdi::FindObjectAs<gdi::BitmapObject>(info->hbmColor);
    if (!colour || colour->View().Empty()) return nullptr;
    const gdi::PixelView& view = colour->View();
    // A larger mask is allowed; only its top left part, the size of the colour image, is read.
    if (maskView.width < view.width || maskView.height < view.height) return nullptr;
    icon->width = view.width;
    icon->height = view.height;
    icon->colour.resize(icon->PixelCount());
    for (int y = 0; y < view.height; ++y)
      gdi::LoadRow(view, 0, y, view.width, icon->colour.data() + static_cast<std::size_t>(y) * view.width);
    icon->colourIs32Bit = view.bitsPerPixel == 32;
    // A 32-bit image whose alpha bytes are all 0 counts as having no alpha: blended, it would be
    // invisible, so it is drawn through its mask instead.
    icon->hasAlpha = icon->colourIs32Bit &&
                     std::any_of(icon->colour.begin(), icon->colour.end(), [](gdi::Bgra p) { return (p >> 24) != 0; });
    ReadMaskRows(maskView, 0, icon->width, icon->height, icon->andMask);
  } else {
    // Two rows are the least that give each half one row. An odd last row is ignored: a height of
    // 65 gives an icon 32 high.
    if (maskView.height < 2) return nullptr;
    icon->monochrome = true;
    icon->width = maskView.width;
    icon->height = maskView.height / 2;
    ReadMaskRows(maskView, 0, icon->width, icon->height, icon->andMask);
    std::vector<std::uint8_t> xorMask;
    // Starts where the AND half ends: in a mask 64 rows high, rows 0 to 31 are the AND half and
    // rows 32 to 63 the XOR half.
    ReadMaskRows(maskView, icon->height, icon->width, icon->height, xorMask);
    icon->colour.resize(icon->PixelCount());
    std::transform(xorMask.begin(), xorMask.end(), icon->colour.begin(),
                   [](std::uint8_t bit) { return bit ? kMaskWhite : gdi::Bgra{0}; });
  }
  // Only a finished icon enters the table; on the earlier returns the unique_ptr frees the
  // half-made one.
  return gdi::AddIcon(std::move(icon));
}

BOOL GetIconInfo(HICON handle, ICONINFO* info) {
  const gdi::IconObject* icon = gdi::FindIcon(handle);
  if (!icon || !info) return FALSE;
  std::vector<gdi::Bgra> maskPixels(icon->andMask.size());
  std::transform(icon->andMask.begin(), icon->andMask.end(), maskPixels.begin(),
                 [](std::uint8_t bit) { return bit ? kMaskWhite : gdi::Bgra{0}; });
  // Filled aside and copied to `info` only at the end, so the caller's structure stays untouched
  // on failure.
  ICONINFO result;
  result.fIcon = icon->isIcon ? TRUE : FALSE;
  result.xHotspot = static_cast<DWORD>(icon->hotSpot.x);
  result.yHotspot = static_cast<DWORD>(icon->hotSpot.y);
  if (icon->monochrome) {
    // Puts the XOR half below the AND half, the layout CreateIconIndirect takes apart: a 16 x 16
    // icon gives 256 + 256 pixels for a 16 x 32 bitmap.
    maskPixels.insert(maskPixels.end(), icon->colour.begin(), icon->colour.end());
    result.hbmMask = MakeBitmap(icon->width, icon->height * 2, 1, maskPixels);
  } else {
    result.hbmMask = MakeBitmap(icon->width, icon->height, 1, maskPixels);
    result.hbmColor = MakeBitmap(icon->width, icon->height, 32, icon->colour);
    if (!result.hbmColor) {
      // The caller gets no handles on failure, so the mask made just before must go here.
      DeleteObject(result.hbmMask);
      return FALSE;
    }
  }
  if (!result.hbmMask) return FALSE;
  *info = result;
  return TRUE;
}

BOOL DestroyIcon(HICON handle) {
  const gdi::IconObject* icon = gdi::FindIcon(handle);
  if (!icon) return FALSE;
  if (!icon->shared) gdi::RemoveIcon(handle);
  return TRUE;
}

}  // namespace win
