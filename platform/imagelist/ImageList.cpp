/*
 * Keeps image lists as vectors of icons behind handles. Bitmaps come in through AddPieces, which
 * slices them into columns of the list's width and has CutImage turn each slice into an icon with
 * a colour and a mask bitmap; ready icons come in as copies. Drawing and extraction then work on
 * icons alone. The public functions look the handle up first and answer a failure value, or a
 * count of 0, when it is unknown.
 */
#include "platform/imagelist/ImageList.h"

#include <memory>
#include <vector>

#include "platform/HandleTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"

namespace win {
namespace {

// The list owns its icons: whatever goes into the vector must be a fresh icon or a copy, and
// whatever is taken out must be destroyed by the code that takes it out.
struct ImageListObject {
  int cx = 0;
  int cy = 0;
  UINT flags = 0;
  COLORREF background = CLR_NONE;
  std::vector<HICON> images;  // owned

  bool Masked() const { return (flags & ILC_MASK) != 0; }
  ~ImageListObject() {
    for (HICON icon : images) DestroyIcon(icon);
  }
};

HandleTable<HIMAGELIST, ImageListObject>& Lists() {
  static HandleTable<HIMAGELIST, ImageListObject> table;
  return table;
}

ImageListObject* Find(HIMAGELIST list) { return list ? Lists().Find(list) : nullptr; }

// A memory DC holding a bitmap while pieces are copied in or out.
class Holder {
 public:
  // The DC has to exist before the bitmap can be selected into it, so m_dc must stay declared
  // ahead of m_old: members are initialised in declaration order.
  explicit Holder(HBITMAP bitmap) : m_dc(CreateCompatibleDC(nullptr)), m_old(SelectObject(m_dc, bitmap)) {}
  ~Holder() {
    // The bitmap is deselected before the DC goes, which leaves it free to be deleted or selected
    // elsewhere.
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
  }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;
  HDC Dc() const { return m_dc; }

 private:
  HDC m_dc;
  HGDIOBJ m_old;
};

HBITMAP NewDib32(int width, int height, void** pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows run top-down. As 32-bit rows need no padding, pixel (x, y) is
  // simply element y * width + x.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biBitCount = 32;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, pixels, nullptr, 0);
}

// One image of the list from column `left` of the source: its colour at the list's depth and its
// mask, where a transparent pixel's colour becomes black so that the icon leaves it alone. Masks come
// from a mask bitmap, from a key colour, or (neither) none at all.
HICON CutImage(const ImageListObject& list, HDC colourDc, int left, HDC maskDc, const COLORREF* key) {
  void* colourBits = nullptr;
  void* maskBits = nullptr;
  HBITMAP colour = NewDib32(list.cx, list.cy, &colourBits);
  HBITMAP mask = NewDib32(list.cx, list.cy, &maskBits);
  // One of the two may have been made, so both are released.
  if (!colour || !mask) {
    DeleteObject(colour);
    DeleteObject(mask);
    return nullptr;
  }
  {
    // The inner scope ends the selection of both bitmaps before they are handed to
    // CreateIconIndirect and deleted.
    const Holder c(colour), m(mask);
    BitBlt(c.Dc(), 0, 0, list.cx, list.cy, colourDc, left, 0, SRCCOPY);
    if (maskDc) {
      BitBlt(m.Dc(), 0, 0, list.cx, list.cy, maskDc, left, 0, SRCCOPY);
    } else {
      PatBlt(m.Dc(), 0, 0, list.cx, list.cy, BLACKNESS);
    }
  }
  auto* pixels = static_cast<std::uint32_t*>(colourBits);
  auto* maskPixels = static_cast<std::uint32_t*>(maskBits);
  const std::size_t count = static_cast<std::size_t>(list.cx) * static_cast<std::size_t>(list.cy);
  // A COLORREF has red in its low byte, a DIB pixel has blue there, so the outer bytes are
  // swapped: key 0x00FF8000 becomes 0x000080FF.
  const std::uint32_t keyBgra = key ? (((*key & 0xFF) << 16) | (*key & 0xFF00) | ((*key >> 16) & 0xFF)) : 0;
  // The mask is rewritten as pure black or white whatever the source held. A key colour takes
  // precedence over a mask bitmap, and the comparisons leave out the fourth byte.
  for (std::size_t i = 0; i < count; ++i) {
    bool transparent = false;
    if (key) {
      transparent = (pixels[i] & 0x00FFFFFF) == keyBgra;
    } else if (maskDc) {
      transparent = (maskPixels[i] & 0x00FFFFFF) != 0;
    }
    // A list made without ILC_MASK stays fully opaque, even when a mask or key was passed.
    if (!list.Masked()) transparent = false;
    maskPixels[i] = transparent ? 0x00FFFFFF : 0;
    if (transparent) pixels[i] = 0;
    // Lists of fewer bits keep no alpha.
    if ((list.flags & 0xFE) != ILC_COLOR32) pixels[i] &= 0x00FFFFFF;
  }
  ICONINFO info;
  info.fIcon = TRUE;
  info.hbmColor = colour;
  // Icons read any mask bitmap: every pixel that is not black is transparent.
  info.hbmMask = mask;
  HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect copies the bitmaps, so these are released whether or not it succeeded.
  DeleteObject(colour);
  DeleteObject(mask);
  return icon;
}

int AddPieces(HIMAGELIST handle, HBITMAP image, HBITMAP mask, const COLORREF* key) {
  ImageListObject* list = Find(handle);
  BITMAP bm;
  // GetObject answers the number of bytes written; fewer than a whole BITMAP means the handle is
  // not a usable bitmap.
  if (!list || !image || GetObjectA(image, sizeof bm, &bm) < static_cast<int>(sizeof bm)) return -1;
  // Only whole pieces count: a bitmap 50 wide in a list of width 16 gives 3 images, and the last 2
  // columns are ignored.
  const int pieces = list->cx > 0 ? bm.bmWidth / list->cx : 0;
  if (pieces <= 0) return -1;
  const int first = static_cast<int>(list->images.size());
  const Holder colour(image);
  std::unique_ptr<Holder> maskHolder = mask ? std::make_unique<Holder>(mask) : nullptr;
  for (int i = 0; i < pieces; ++i) {
    HICON icon = CutImage(*list, colour.Dc(), i * list->cx, maskHolder ? maskHolder->Dc() : nullptr, key);
    if (!icon) return -1;
    list->images.push_back(icon);
  }
  return first;
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
  if (cx <= 0 || cy <= 0) return nullptr;
  auto list = std::make_unique<ImageListObject>();
  list->cx = cx;
  list->cy = cy;
  list->flags = flags;
  return Lists().Add(std::move(list));
}

BOOL ImageList_Destroy(HIMAGELIST list) { return Lists().Remove(list) ? TRUE : FALSE; }

int ImageList_GetImageCount(HIMAGELIST handle) {
  const ImageListObject* list = Find(handle);
  return list ? static_cast<int>(list->images.size()) : 0;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) { return AddPieces(list, image, mask, nullptr); }

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF maskColour) {
  return AddPieces(list, image, nullptr, &maskColour);
}

int ImageList_ReplaceIcon(HIMAGELIST handle, int index, HICON icon) {
  ImageListObject* list = Find(handle);
  if (!list || !icon || index < -1 || index >= static_cast<int>(list->images.size())) return -1;
  // The copy is made before the old icon is destroyed, so a failed copy leaves the list as it was.
  HICON copy = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, list->cx, list->cy, 0));
  if (!copy) return -1;
  if (index == -1) {
    list->images.push_back(copy);
    return static_cast<int>(list->images.size()) - 1;
  }
  DestroyIcon(list->images[static_cast<std::size_t>(index)]);
  list->images[static_cast<std::size_t>(index)] = copy;
  return index;
}

BOOL ImageList_Remove(HIMAGELIST handle, int index) {
  ImageListObject* list = Find(handle);
  if (!list || index < -1 || index >= static_cast<int>(list->images.size())) return FALSE;
  if (index == -1) {
    for (HICON icon : list->images) DestroyIcon(icon);
    list->images.clear();
  } else {
    DestroyIcon(list->images[static_cast<std::size_t>(index)]);
    // Later images move down by one, so indexes above the removed one change for the caller.
    list->images.erase(list->images.begin() + index);
  }
  return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC dc, int x, int y, UINT style) {
  const ImageListObject* list = Find(handle);
  if (!list || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  HICON icon = list->images[static_cast<std::size_t>(index)];
  // The mask is drawn alone, so this comes before the background fill.
  if (style & ILD_MASK) return DrawIconEx(dc, x, y, icon, list->cx, list->cy, 0, nullptr, DI_MASK);
  // The background goes down first and the icon over it, which leaves the colour showing through
  // the transparent pixels.
  if (list->background != CLR_NONE && !(style & ILD_TRANSPARENT)) {
    HBRUSH brush = CreateSolidBrush(list->background);
    const RECT r{x, y, x + list->cx, y + list->cy};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
  return DrawIconEx(dc, x, y, icon, list->cx, list->cy, 0, nullptr, DI_NORMAL);
}

HICON ImageList_GetIcon(HIMAGELIST handle, int index, UINT) {
  const ImageListObject* list = Find(handle);
  if (!list || index < 0 || index >= static_cast<int>(list->images.size())) return nullptr;
  // A size of 0 by 0 asks CopyImage for the original size. The copy keeps the caller's DestroyIcon
  // away from the list's own icon.
  return static_cast<HICON>(CopyImage(list->images[static_cast<std::size_t>(index)], IMAGE_ICON, 0, 0, 0));
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
  const ImageListObject* list = Find(handle);
  if (!list || !cx || !cy) return FALSE;
  *cx = list->cx;
  *cy = list->cy;
  return TRUE;
}

BOOL ImageList_SetIconSize(HIMAGELIST handle, int cx, int cy) {
  ImageListObject* list = Find(handle);
  if (!list || cx <= 0 || cy <= 0) return FALSE;
  // The stored icons were cut or copied at the old size, so they go before the new size is set.
  ImageList_Remove(handle, -1);
  list->cx = cx;
  list->cy = cy;
  return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST handle, COLORREF colour) {
  ImageListObject* list = Find(handle);
  if (!list) return CLR_INVALID;
  const COLORREF old = list->background;
  list->background = colour;
  return old;
}

COLORREF ImageList_GetBkColor(HIMAGELIST handle) {
  const ImageListObject* list = Find(handle);
  return list ? list->background : CLR_INVALID;
}

}  // namespace win
