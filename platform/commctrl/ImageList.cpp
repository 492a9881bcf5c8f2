/*
 * Keeps image lists as plain pixel arrays behind handles and draws them pixel by pixel. Bitmaps
 * are cut into images of the list's size by AddStrip, and icons are turned into images by
 * ImageOfIcon; both yield a colour and an opaque flag per pixel. The exported functions look their
 * handle up in one shared table and report failure for a handle it does not hold. The pixel arrays
 * always fit the list's current size, which drawing relies on when it computes an index.
 */
#include "platform/commctrl/ImageList.h"

#include "platform/HandleTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace win {
namespace {

struct Image {
  // Row by row from the top, cx * cy entries; pixel (x, y) is at y * cx + x. The opaque flags use
  // the same index.
  std::vector<COLORREF> pixels;
  std::vector<bool> opaque;
};

struct ImageListObject {
  int cx = 0;
  int cy = 0;
  UINT flags = 0;
  COLORREF background = CLR_NONE;
  std::vector<Image> images;
};

HandleTable<HIMAGELIST, ImageListObject>& Lists() {
  // Built at the first call, so the table exists even if another static object creates a list
  // during start-up.
  static HandleTable<HIMAGELIST, ImageListObject> lists;
  return lists;
}

// A memory DC holding a bitmap for reading its pixels.
class BitmapReader {
 public:
  explicit BitmapReader(HBITMAP bitmap) : m_dc(CreateCompatibleDC(nullptr)), m_old(SelectObject(m_dc, bitmap)) {
    BITMAP info;
    // If the bitmap cannot be described the size stays 0 by 0, which AddStrip refuses.
    if (GetObjectA(bitmap, sizeof info, &info)) m_size = {info.bmWidth, info.bmHeight};
  }
  ~BitmapReader() {
    // The bitmap belongs to the caller, so it is selected out again before the DC goes.
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
  }
  BitmapReader(const BitmapReader&) = delete;
  BitmapReader& operator=(const BitmapReader&) = delete;

  SIZE Size() const { return m_size; }
  // Drops the top byte, so that a result can be compared directly with a colour key masked the
  // same way.
  COLORREF At(int x, int y) const { return GetPixel(m_dc, x, y) & 0xFFFFFF; }

 private:
  // Has to be declared before m_old, whose initialiser already selects into this DC.
  HDC m_dc;
  HGDIOBJ m_old;
  SIZE m_size{0, 0};
};

// Cuts a bitmap into images; `transparent` says per pixel whether it is left out.
template <typename IsTransparent>
int AddStrip(ImageListObject& list, const BitmapReader& image, IsTransparent transparent) {
  const SIZE size = image.Size();
  // The positive width also guarantees that the loop below advances.
  if (list.cx <= 0 || size.cx < list.cx || size.cy <= 0) return -1;
  const int first = static_cast<int>(list.images.size());
  const bool masked = list.flags & ILC_MASK;
  // Whole images only: a strip 50 wide with cx 16 is cut at 0, 16 and 32, and the last 2 columns
  // are dropped.
  for (int left = 0; left + list.cx <= size.cx; left += list.cx) {
    Image added;
    // Starts black and opaque, and rows that a lower bitmap does not reach stay so.
    added.pixels.assign(static_cast<size_t>(list.cx) * list.cy, 0);
    added.opaque.assign(added.pixels.size(), true);
    for (int y = 0; y < std::min<int>(list.cy, size.cy); ++y)
      for (int x = 0; x < list.cx; ++x) {
        const size_t at = static_cast<size_t>(y) * list.cx + x;
        added.pixels[at] = image.At(left + x, y);
        if (masked && transparent(left + x, y)) added.opaque[at] = false;
      }
    list.images.push_back(std::move(added));
  }
  // The images of one strip get consecutive indices, so the first is enough to find them all.
  return first;
}

HBITMAP NewBitmap(HDC dc, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  return CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

// An icon drawn over black and over white: where both agree the pixel is solid; where they differ
// by more than half the icon lets the background through.
Image ImageOfIcon(const ImageListObject& list, HICON icon) {
  Image out;
  out.pixels.assign(static_cast<size_t>(list.cx) * list.cy, 0);
  out.opaque.assign(out.pixels.size(), true);
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP onBlack = NewBitmap(dc, list.cx, list.cy);
  const HBITMAP onWhite = NewBitmap(dc, list.cx, list.cy);
  const RECT all{0, 0, list.cx, list.cy};
  const HGDIOBJ old = SelectObject(dc, onBlack);
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  DrawIconEx(dc, 0, 0, icon, list.cx, list.cy, 0, nullptr, DI_NORMAL);
  // The first drawing is read out before the same DC is switched to the white bitmap.
  std::vector<COLORREF> black(out.pixels.size());
  for (int y = 0; y < list.cy; ++y)
    for (int x = 0; x < list.cx; ++x) black[static_cast<size_t>(y) * list.cx + x] = GetPixel(dc, x, y) & 0xFFFFFF;
  SelectObject(dc, onWhite);
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(dc, 0, 0, icon, list.cx, list.cy, 0, nullptr, DI_NORMAL);
  for (int y = 0; y < list.cy; ++y)
    for (int x = 0; x < list.cx; ++x) {
      const size_t at = static_cast<size_t>(y) * list.cx + x;
      const COLORREF white = GetPixel(dc, x, y) & 0xFFFFFF;
      out.pixels[at] = black[at];
      // The background shows through equally in each channel, so red alone decides. A solid pixel
      // differs by 0 and is opaque; an untouched one gives 255 - 0 = 255 and is not; one that
      // covers a quarter differs by about 191 and is not.
      out.opaque[at] = GetRValue(white) - GetRValue(black[at]) < 128;
    }
  // Puts the old bitmap back first, as a bitmap should not be deleted while a DC still holds it.
  SelectObject(dc, old);
  DeleteObject(onBlack);
  DeleteObject(onWhite);
  DeleteDC(dc);
  return out;
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int /*grow*/) {
  if (cx <= 0 || cy <= 0) return nullptr;
  auto list = std::make_unique<ImageListObject>();
  list->cx = cx;
  list->cy = cy;
  list->flags = flags;
  // Only room is reserved: the new list has no images, and a negative count is taken as 0.
  list->images.reserve(static_cast<size_t>(std::max(initial, 0)));
  return Lists().Add(std::move(list));
}

BOOL ImageList_Destroy(HIMAGELIST list) { return Lists().Remove(list) != nullptr; }

int ImageList_GetImageCount(HIMAGELIST handle) {
  const ImageListObject* list = Lists().Find(handle);
  return list ? static_cast<int>(list->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
  const ImageListObject* list = Lists().Find(handle);
  if (!list || !cx || !cy) return FALSE;
  *cx = list->cx;
  *cy = list->cy;
  return TRUE;
}

BOOL ImageList_SetIconSize(HIMAGELIST handle, int cx, int cy) {
  ImageListObject* list = Lists().Find(handle);
  if (!list || cx <= 0 || cy <= 0) return FALSE;
  list->cx = cx;
  list->cy = cy;
  // The stored pixels were laid out for the old size; ImageList_Draw would index them wrongly with
  // the new one.
  list->images.clear();
  return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST handle, COLORREF colour) {
  ImageListObject* list = Lists().Find(handle);
  if (!list) return CLR_NONE;
  // Returns the colour it replaces. CLR_NONE can therefore mean either no background before or an
  // unknown handle.
  return std::exchange(list->background, colour);
}

COLORREF ImageList_GetBkColor(HIMAGELIST handle) {
  const ImageListObject* list = Lists().Find(handle);
  return list ? list->background : CLR_NONE;
}

int ImageList_Add(HIMAGELIST handle, HBITMAP image, HBITMAP mask) {
  ImageListObject* list = Lists().Find(handle);
  if (!list || !image) return -1;
  const BitmapReader colours(image);
  if (!mask) return AddStrip(*list, colours, [](int, int) { return false; });
  const BitmapReader bits(mask);
  // A mask pixel that is not black marks the image pixel as transparent. AddStrip asks this only
  // for lists made with ILC_MASK.
  return AddStrip(*list, colours, [&bits](int x, int y) { return bits.At(x, y) != 0; });
}

int ImageList_AddMasked(HIMAGELIST handle, HBITMAP image, COLORREF maskColour) {
  ImageListObject* list = Lists().Find(handle);
  if (!list || !image) return -1;
  const BitmapReader colours(image);
  const COLORREF key = maskColour & 0xFFFFFF;
  return AddStrip(*list, colours, [&colours, key](int x, int y) { return colours.At(x, y) == key; });
}

int ImageList_ReplaceIcon(HIMAGELIST handle, int index, HICON icon) {
  ImageListObject* list = Lists().Find(handle);
  // Allows -1 for appending and the indices in use; an index equal to the count is refused.
  if (!list || !icon || index < -1 || index >= static_cast<int>(list->images.size())) return -1;
  Image image = ImageOfIcon(*list, icon);
  // Without a mask the see-through parts become solid, in the colour they had over black.
  if (!(list->flags & ILC_MASK)) image.opaque.assign(image.opaque.size(), true);
  if (index == -1) {
    list->images.push_back(std::move(image));
    return static_cast<int>(list->images.size()) - 1;
  }
  list->images[static_cast<size_t>(index)] = std::move(image);
  return index;
}

BOOL ImageList_Remove(HIMAGELIST handle, int index) {
  ImageListObject* list = Lists().Find(handle);
  if (!list || index < -1 || index >= static_cast<int>(list->images.size())) return FALSE;
  if (index == -1)
    list->images.clear();
  else
    list->images.erase(list->images.begin() + index);
  return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC dc, int x, int y, UINT style) {
  const ImageListObject* list = Lists().Find(handle);
  if (!list || !dc || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  const Image& image = list->images[static_cast<size_t>(index)];
  // ILD_TRANSPARENT wins over the list's background colour.
  const bool fillBackground = list->background != CLR_NONE && !(style & ILD_TRANSPARENT);
  for (int row = 0; row < list->cy; ++row)
    for (int column = 0; column < list->cx; ++column) {
      const size_t at = static_cast<size_t>(row) * list->cx + column;
      // The mask is drawn by itself, black where the image is opaque and white where it is not.
      // Otherwise opaque pixels are drawn, and the rest are filled or left as they are in the DC.
      if (style & ILD_MASK) {
        SetPixelV(dc, x + column, y + row, image.opaque[at] ? RGB(0, 0, 0) : RGB(255, 255, 255));
      } else if (image.opaque[at]) {
        SetPixelV(dc, x + column, y + row, image.pixels[at]);
      } else if (fillBackground) {
        SetPixelV(dc, x + column, y + row, list->background);
      }
    }
  return TRUE;
}

}  // namespace win
