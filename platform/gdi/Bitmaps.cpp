// Creating bitmaps: compatible (device) bitmaps, plain bitmaps with initial bits and DIB sections.
#include <algorithm>
#include <cstring>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

namespace win {
namespace {

HBITMAP Add(std::unique_ptr<gdi::BitmapObject> bitmap) {
  return static_cast<HBITMAP>(gdi::AddObject(std::move(bitmap)));
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height) {
  gdi::BitmapObject::Format format;
  format.width = width;
  format.height = height;
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  // A null handle is allowed and leads to a 32-bit bitmap; a handle that is not null but names no
  // DC fails.
  if (handle && !dc) return nullptr;
  // A memory DC makes bitmaps like the one it holds: a fresh memory DC's default bitmap is
  // monochrome, so is the result; window and screen DCs make 32-bit bitmaps.
  if (const gdi::BitmapObject* held = dc ? dc->SelectedBitmap() : nullptr) {
    // Only depth, monochrome flag and colours are taken over. Row order and dibSection keep their
    // defaults, so the result is a device bitmap even when the DC holds a DIB section.
    format.bitsPerPixel = held->GetFormat().bitsPerPixel;
    format.monochrome = held->GetFormat().monochrome;
    const gdi::PixelView& view = held->View();
    // Make copies the colours, so later changes to the held bitmap's table do not reach the new
    // one.
    return Add(gdi::BitmapObject::Make(format, view.palette, view.paletteSize));
  }
  return Add(gdi::BitmapObject::Make(format));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (planes != 1) return nullptr;
  gdi::BitmapObject::Format format;
  format.width = width;
  format.height = height;
  format.bitsPerPixel = static_cast<int>(bitsPerPixel);
  format.monochrome = bitsPerPixel == 1;
  // Depths outside 1, 4, 8, 24 and 32 are refused in Make, so 16 bits gives null.
  auto bitmap = gdi::BitmapObject::Make(format);
  if (!bitmap) return nullptr;
  // An empty bitmap has no bits, which also keeps a negative width out of the unsigned arithmetic
  // below.
  if (bits && bitmap->Bits()) {
    // Initial bits come in rows padded to 2 bytes, top row first.
    const std::size_t sourceStride = ((static_cast<std::size_t>(format.width) * bitsPerPixel + 15) / 16) * 2;
    // Rows are copied singly because the paddings differ: 3 pixels of 24 bits are 9 bytes, spaced
    // 10 apart in the source and 12 in the bitmap. Copying 9 leaves the source padding unread.
    const std::size_t rowBytes = (static_cast<std::size_t>(format.width) * bitsPerPixel + 7) / 8;
    const auto* from = static_cast<const std::uint8_t*>(bits);
    const gdi::PixelView& view = bitmap->View();
    for (int y = 0; y < view.height; ++y) std::memcpy(view.Row(y), from + y * sourceStride, rowBytes);
  }
  return Add(std::move(bitmap));
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE, DWORD) {
  // Cleared first, so each failure below leaves the caller with a null pointer.
  if (bits) *bits = nullptr;
  if (!info || usage != DIB_RGB_COLORS) return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1) return nullptr;
  if (h.biCompression != BI_RGB && !(h.biCompression == BI_BITFIELDS && h.biBitCount == 32)) return nullptr;
  gdi::BitmapObject::Format format;
  format.width = h.biWidth;
  // The header's sign moves into topDown: -480 becomes a height of 480 with the top row first.
  format.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  format.topDown = h.biHeight < 0;
  format.bitsPerPixel = h.biBitCount;
  format.dibSection = true;
  int colours = 0;
  if (h.biBitCount <= 8) {
    const int most = 1 << h.biBitCount;
    // A count of 0 means the full table, 16 entries at 4 bits. Larger counts are capped, so 300 at
    // 8 bits reads 256.
    colours = h.biClrUsed == 0 ? most : static_cast<int>(std::min<DWORD>(h.biClrUsed, static_cast<DWORD>(most)));
  }
  auto bitmap = gdi::BitmapObject::Make(format, colours ? info->bmiColors : nullptr, colours);
  if (!bitmap) return nullptr;
  // The pixels do not move when ownership passes to Add, so this pointer stays good as long as the
  // bitmap object lives.
  if (bits) *bits = bitmap->Bits();
  return Add(std::move(bitmap));
}

BOOL GetBitmapDimensionEx(HBITMAP handle, SIZE* size) {
  const auto* bitmap = gdi::FindObjectAs<gdi::BitmapObject>(handle);
  if (!bitmap || !size) return FALSE;
  *size = bitmap->dimension;
  return TRUE;
}

// The old size is handed out before it is replaced. Nothing is scaled; the value is stored for
// GetBitmapDimensionEx.
BOOL SetBitmapDimensionEx(HBITMAP handle, int width, int height, SIZE* old) {
  auto* bitmap = gdi::FindObjectAs<gdi::BitmapObject>(handle);
  if (!bitmap) return FALSE;
  if (old) *old = bitmap->dimension;
  bitmap->dimension = SIZE{width, height};
  return TRUE;
}

// Works on the bitmap selected into the DC and returns the number of entries copied. With 16
// entries, first 10 and count 10 give 6; a bitmap without a table gives 0.
UINT GetDIBColorTable(HDC handle, UINT first, UINT count, RGBQUAD* colours) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  gdi::BitmapObject* bitmap = dc ? dc->SelectedBitmap() : nullptr;
  if (!bitmap || !colours) return 0;
  const auto& palette = bitmap->Palette();
  UINT copied = 0;
  for (; copied < count && first + copied < palette.size(); ++copied) colours[copied] = palette[first + copied];
  return copied;
}

UINT SetDIBColorTable(HDC handle, UINT first, UINT count, const RGBQUAD* colours) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  gdi::BitmapObject* bitmap = dc ? dc->SelectedBitmap() : nullptr;
  // The check on first must come before the subtraction below, which is unsigned and would wrap.
  // With 16 entries, first 14 and count 5 then set 2.
  if (!bitmap || !colours || first >= bitmap->Palette().size()) return 0;
  const UINT n = std::min<UINT>(count, static_cast<UINT>(bitmap->Palette().size()) - first);
  // The bitmap's view points at this same table, so the pixels take on the new colours without
  // being touched.
  bitmap->SetPalette(colours, static_cast<int>(n), static_cast<int>(first));
  return n;
}

}  // namespace win
