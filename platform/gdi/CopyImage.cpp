// CopyImage: copies of icons and bitmaps at another size.
#include <cstring>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/IconObject.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/Resample.h"
#include "platform/window/Metrics.h"

namespace win {
namespace {

// The copy's size: 0 keeps the original's side, or takes the system icon size with LR_DEFAULTSIZE.
bool TargetSize(int& width, int& height, int originalWidth, int originalHeight, UINT flags) {
  if (width < 0 || height < 0) return false;
  const bool systemSize = flags & LR_DEFAULTSIZE;
  // Each side is settled on its own: a request of 0 x 48 for a 32 x 32 original gives 32 x 48
  // without LR_DEFAULTSIZE.
  if (width == 0) width = systemSize ? GetSystemMetrics(SM_CXICON) : originalWidth;
  if (height == 0) height = systemSize ? GetSystemMetrics(SM_CYICON) : originalHeight;
  return true;
}

HICON CopyIconImage(HICON handle, int width, int height, UINT flags) {
  const gdi::IconObject* original = gdi::FindIcon(handle);
  if (!original || !TargetSize(width, height, original->width, original->height, flags)) return nullptr;
  const bool sameSize = width == original->width && height == original->height;
  // The caller gets the original handle back, so LR_COPYDELETEORG must not take effect on this
  // path.
  if (sameSize && (flags & LR_COPYRETURNORG)) return handle;
  auto copy = std::make_unique<gdi::IconObject>(*original);
  // The copied object brought the original's flag along; the new handle starts without it.
  copy->shared = false;
  gdi::ResizeIcon(*copy, width, height);
  const HICON result = gdi::AddIcon(std::move(copy));
  // The original goes only once the copy has a handle, so after a failure the caller still owns a
  // valid icon.
  if (result && (flags & LR_COPYDELETEORG)) DestroyIcon(handle);
  return result;
}

HBITMAP CopyBitmapImage(HBITMAP handle, int width, int height, UINT flags) {
  auto* original = gdi::FindObjectAs<gdi::BitmapObject>(handle);
  if (!original) return nullptr;
  const gdi::PixelView& from = original->View();
  // The system icon size makes no sense for a bitmap, so the flag is masked out and 0 means the
  // original's side.
  if (!TargetSize(width, height, from.width, from.height, flags & ~LR_DEFAULTSIZE)) return nullptr;
  const bool sameSize = width == from.width && height == from.height;
  gdi::BitmapObject::Format format = original->GetFormat();
  // The original will not do when the caller wants a DIB section and it is not one; a copy is then
  // made even at the same size.
  if (sameSize && (flags & LR_COPYRETURNORG) && (format.dibSection || !(flags & LR_CREATEDIBSECTION))) return handle;
  format.width = width;
  format.height = height;
  format.dibSection = format.dibSection || (flags & LR_CREATEDIBSECTION);
  // A copy of the same size takes every byte of the original, padding included.
  auto copy = gdi::BitmapObject::Make(
      format, from.palette, from.paletteSize,
      sameSize && original->Bits() ? gdi::PixelMemory::Start::Overwritten : gdi::PixelMemory::Start::Zeroed);
  if (!copy) return nullptr;
  const gdi::PixelView& to = copy->View();
  if (sameSize) {
    if (copy->Bits()) std::memcpy(copy->Bits(), original->Bits(), copy->BitsSize());
  } else if (!from.Empty() && !to.Empty()) {
    // Another size goes through unpadded 32-bit rows, with pixel (x, y) at y * width + x. LoadRow
    // and StoreRow convert from and to the bitmap's own format, so the resampling needs to know
    // only one. If either view is empty this is skipped and the copy stays zeroed.
    std::vector<gdi::Bgra> pixels(static_cast<std::size_t>(from.width) * from.height);
    for (int y = 0; y < from.height; ++y)
      gdi::LoadRow(from, 0, y, from.width, pixels.data() + static_cast<std::size_t>(y) * from.width);
    const std::vector<gdi::Bgra> resized = gdi::ResampleNearest(pixels, from.width, from.height, to.width, to.height);
    for (int y = 0; y < to.height; ++y)
      gdi::StoreRow(to, 0, y, to.width, resized.data() + static_cast<std::size_t>(y) * to.width);
  }
  const auto result = static_cast<HBITMAP>(gdi::AddObject(std::move(copy)));
  if (result && (flags & LR_COPYDELETEORG)) DeleteObject(handle);
  return result;
}

}  // namespace

HANDLE CopyImage(HANDLE image, UINT type, int width, int height, UINT flags) {
  switch (type) {
    case IMAGE_ICON:
    // Cursors take the same path as icons.
    case IMAGE_CURSOR: return CopyIconImage(static_cast<HICON>(image), width, height, flags);
    case IMAGE_BITMAP: return CopyBitmapImage(static_cast<HBITMAP>(image), width, height, flags);
    default: return nullptr;
  }
}

}  // namespace win
