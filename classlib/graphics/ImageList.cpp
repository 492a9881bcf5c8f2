/*
 * Wraps a platform image list whose handle is made when first needed. Size, mask kind and back
 * colour also live in fields, so they outlast the handle and shape the next one CreateHandle
 * makes. The Add methods go through Handle() and so create the list, while Count, GetBitmap,
 * GetIcon and Draw read m_handle directly and treat null as an empty list. Changes to images, size
 * or back colour end in Change, which fires OnChange.
 */
#include "classlib/graphics/ImageList.h"

#include "classlib/Exceptions.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Icon.h"
#include "platform/gdi/Icons.h"

namespace cl {
namespace {

win::COLORREF ListColor(TColor color) {
  if (color == clNone) return win::CLR_NONE;
  if (color == clDefault) return win::CLR_DEFAULT;
  return static_cast<win::COLORREF>(ColorToRGB(color));
}

// Reverses ListColor for the two markers; any other colour comes back as the RGB value the list
// holds, not in the form it was set.
TColor ColorOfList(win::COLORREF color) {
  if (color == win::CLR_NONE) return clNone;
  if (color == win::CLR_DEFAULT) return clDefault;
  return static_cast<TColor>(color);
}

win::UINT DrawingFlags(TDrawingStyle style, TImageType type) {
  win::UINT flags = 0;
  switch (style) {
    case dsFocus: flags = win::ILD_FOCUS; break;
    case dsSelected: flags = win::ILD_SELECTED; break;
    case dsNormal: flags = win::ILD_NORMAL; break;
    case dsTransparent: flags = win::ILD_TRANSPARENT; break;
  }
  // The mask flag joins the style instead of replacing it: dsSelected with itMask gives
  // ILD_SELECTED | ILD_MASK.
  if (type == itMask) flags |= win::ILD_MASK;
  return flags;
}

}  // namespace

TCustomImageList::TCustomImageList(TComponent* owner) : TComponent(owner) {}

TCustomImageList::~TCustomImageList() {
  if (m_handle && !m_shareImages) win::ImageList_Destroy(m_handle);
}

win::UINT TCustomImageList::CreationFlags() const { return (m_masked ? win::ILC_MASK : 0) | win::ILC_COLORDDB; }

void TCustomImageList::CreateHandle() {
  // m_allocBy is both the initial room and the growth step: with the default 4 the list starts
  // with space for 4 images and grows by 4.
  m_handle = win::ImageList_Create(m_width, m_height, CreationFlags(), m_allocBy, m_allocBy);
  if (!m_handle) throw EInvalidOperation(SInvalidImageList);
  if (m_bkColor != clNone) win::ImageList_SetBkColor(m_handle, ListColor(m_bkColor));
}

win::HIMAGELIST TCustomImageList::Handle() {
  if (!m_handle) CreateHandle();
  return m_handle;
}

void TCustomImageList::FreeHandle() {
  if (m_handle && !m_shareImages) win::ImageList_Destroy(m_handle);
  m_handle = nullptr;
  Change();
}

void TCustomImageList::SetHandle(win::HIMAGELIST handle) {
  FreeHandle();
  if (!handle) return;
  m_handle = handle;
  int cx = 0, cy = 0;
  if (win::ImageList_GetIconSize(handle, &cx, &cy)) {
    m_width = cx;
    m_height = cy;
  }
  Change();
}

int TCustomImageList::Count() const { return m_handle ? win::ImageList_GetImageCount(m_handle) : 0; }

void TCustomImageList::SetWidth(int width) {
  if (width == m_width || width <= 0) return;
  m_width = width;
  // ImageList_SetIconSize also removes the images; the early return for an unchanged width is what
  // keeps them.
  if (m_handle) win::ImageList_SetIconSize(m_handle, m_width, m_height);
  Change();
}

void TCustomImageList::SetHeight(int height) {
  if (height == m_height || height <= 0) return;
  m_height = height;
  if (m_handle) win::ImageList_SetIconSize(m_handle, m_width, m_height);
  Change();
}

void TCustomImageList::SetMasked(bool masked) {
  if (masked == m_masked) return;
  m_masked = masked;
  // The platform list keeps its kind: a new one is made with the next use.
  FreeHandle();
}

void TCustomImageList::SetBkColor(TColor color) {
  m_bkColor = color;
  if (m_handle) win::ImageList_SetBkColor(m_handle, ListColor(color));
  Change();
}

int TCustomImageList::Add(TBitmap* image, TBitmap* mask) {
  if (!image || image->Width() < m_width || image->Height() < m_height) throw EInvalidOperation(SInvalidImageSize);
  // The platform cuts the bitmap by the list's width: 64 pixels at width 16 add 4 images. The
  // index is that of the first, or -1 on failure.
  const int index = win::ImageList_Add(Handle(), image->Handle(), mask ? mask->Handle() : nullptr);
  Change();
  return index;
}

int TCustomImageList::AddMasked(TBitmap* image, TColor maskColor) {
  if (!image || image->Width() < m_width || image->Height() < m_height) throw EInvalidOperation(SInvalidImageSize);
  const auto key = static_cast<win::COLORREF>(ColorToRGB(maskColor));
  const int index = win::ImageList_AddMasked(Handle(), image->Handle(), key);
  Change();
  return index;
}

int TCustomImageList::AddIcon(TIcon* icon) {
  if (!icon || icon->Empty()) throw EInvalidOperation(SInvalidImageSize);
  const int index = win::ImageList_AddIcon(Handle(), icon->Handle());
  Change();
  return index;
}

bool TCustomImageList::GetBitmap(int index, TBitmap* image) {
  if (!image || !m_handle) return false;
  image->SetSize(m_width, m_height);
  win::ImageList_Draw(m_handle, index, image->Canvas()->Handle(), 0, 0, win::ILD_NORMAL);
  return true;
}

void TCustomImageList::GetIcon(int index, TIcon* icon) {
  if (!icon || !m_handle) return;
  // ImageList_GetIcon makes a new icon that its receiver must destroy; SetHandle passes that duty
  // to the TIcon.
  icon->SetHandle(win::ImageList_GetIcon(m_handle, index, win::ILD_NORMAL));
}

void TCustomImageList::Delete(int index) {
  // -1 passes the check and removes every image, which Clear relies on. With 3 images, -1 to 2 are
  // accepted and 3 throws.
  if (index < -1 || index >= Count()) throw EInvalidOperation(SImageIndexError);
  if (m_handle) win::ImageList_Remove(m_handle, index);
  Change();
}

void TCustomImageList::Clear() { Delete(-1); }

void TCustomImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) {
  if (m_handle && canvas) DoDraw(index, canvas, x, y, DrawingFlags(m_drawingStyle, m_imageType), enabled);
}

// Relies on Draw having checked m_handle and canvas. The enabled flag has no effect here; only an
// override can use it.
void TCustomImageList::DoDraw(int index, TCanvas* canvas, int x, int y, win::UINT style, bool) {
  win::ImageList_Draw(m_handle, index, canvas->Handle(), x, y, style);
}

void TCustomImageList::Change() { CallEvent(OnChange, this); }

void TCustomImageList::CopyImages(win::HIMAGELIST from) {
  const int count = win::ImageList_GetImageCount(from);
  for (int i = 0; i < count; ++i) {
    win::HICON icon = win::ImageList_GetIcon(from, i, win::ILD_TRANSPARENT);
    win::ImageList_AddIcon(m_handle, icon);
    // ImageList_GetIcon creates an icon and ImageList_AddIcon copies it, so each one must be
    // destroyed here or it leaks.
    win::DestroyIcon(icon);
  }
}

void TCustomImageList::Assign(const TPersistent* source) {
  if (!source) {
    FreeHandle();
    return;
  }
  auto* list = dynamic_cast<TCustomImageList*>(const_cast<TPersistent*>(source));
  if (!list) {
    TComponent::Assign(source);
    return;
  }
  if (list == this) return;
  if (m_handle) win::ImageList_Remove(m_handle, -1);
  m_masked = list->m_masked;
  m_imageType = list->m_imageType;
  m_drawingStyle = list->m_drawingStyle;
  m_shareImages = list->m_shareImages;
  m_width = list->m_width;
  m_height = list->m_height;
  if (m_handle) {
    win::ImageList_SetIconSize(m_handle, m_width, m_height);
  } else {
    CreateHandle();
  }
  // A live list is asked first, since one taken over by SetHandle may have a back colour that
  // m_bkColor does not show.
  m_bkColor = list->m_handle ? ColorOfList(win::ImageList_GetBkColor(list->m_handle)) : list->m_bkColor;
  win::ImageList_SetBkColor(m_handle, ListColor(m_bkColor));
  m_blendColor = list->m_blendColor;
  // Must follow the size change, which would remove the copied images.
  if (list->m_handle) CopyImages(list->m_handle);
  Change();
}

}  // namespace cl
