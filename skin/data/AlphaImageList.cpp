/*
 * Turns encoded PNG and ICO items into icons in a 32-bit image list and draws them with their
 * alpha. Items arrive by streaming or Assign, and GenerateImageList decodes them once the platform
 * list exists, from AfterConstruction or Loaded. From then on, at run time, Change looks through
 * the list for images without alpha and makes their visible pixels opaque. The generated flag
 * links the two stages: it stops a second decoding at load and lets Change begin its work.
 */
#include "skin/data/AlphaImageList.h"

#include <cstdint>
#include <vector>

#include "classlib/Exceptions.h"
#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Icon.h"
#include "platform/gdi/Icons.h"
#include "skin/data/PNGGraphic.h"
#include "skin/data/PngDrawing.h"
#include "skin/data/sMaskData.h"

namespace skin {

namespace {

// One encoded item as an icon, or nothing for a format the list does not know.
std::unique_ptr<cl::TIcon> DecodeItem(TsImgListItem& item) {
  cl::TMemoryStream& data = item.ImgData();
  // Reading starts at the stream's current position, which an earlier decoding may have left at
  // the end.
  data.SetPosition(0);
  auto icon = std::make_unique<cl::TIcon>();
  switch (item.ImageFormat()) {
    case ifPNG: {
      TPNGGraphic png;
      png.LoadFromStream(data);
      icon->SetHandle(PngToIcon(png, false));
      return icon;
    }
    case ifICO: icon->LoadFromStream(data); return icon;
  }
  // GenerateImageList skips an item that comes back empty.
  return nullptr;
}

}  // namespace

TsImgListItem::TsImgListItem() : m_imgData(std::make_unique<cl::TMemoryStream>()) {}

TsImgListItem::~TsImgListItem() = default;

void TsImgListItem::Assign(const cl::TPersistent* source) {
  const auto* item = dynamic_cast<const TsImgListItem*>(source);
  if (!item) {
    cl::TCollectionItem::Assign(source);
    return;
  }
  // Clearing the stream for a self-assignment would destroy the bytes about to be copied.
  if (item == this) return;
  m_imageFormat = item->m_imageFormat;
  m_pixelFormat = item->m_pixelFormat;
  m_imgData->Clear();
  m_imgData->WriteBuffer(item->m_imgData->Memory(), item->m_imgData->Size());
  m_imgData->SetPosition(0);
}

void TsImgListItem::ReadImgData(cl::TStream& stream) {
  cl::Byte size[4];
  stream.ReadBuffer(size, 4);
  // The lowest byte comes first: 16, 1, 0, 0 gives 272. Widening to 64 bits before shifting keeps
  // a high top byte from making the count negative.
  const cl::Int64 count =
      cl::Int64(size[0]) | cl::Int64(size[1]) << 8 | cl::Int64(size[2]) << 16 | cl::Int64(size[3]) << 24;
  // The count is checked against what the stream holds before anything is allocated for it.
  if (count > stream.Size() - stream.Position()) throw cl::EReadError();
  auto data = std::make_unique<cl::TMemoryStream>();
  data->SetSize(count);
  stream.ReadBuffer(data->Memory(), count);
  // Replaced only after the read has succeeded, so a failed read keeps the old bytes.
  m_imgData = std::move(data);
}

void TsImgListItem::WriteImgData(cl::TStream& stream) const {
  const auto count = static_cast<std::uint32_t>(m_imgData->Size());
  const cl::Byte size[4] = {cl::Byte(count), cl::Byte(count >> 8), cl::Byte(count >> 16), cl::Byte(count >> 24)};
  stream.WriteBuffer(size, 4);
  stream.WriteBuffer(m_imgData->Memory(), count);
}

TsImgListItems::TsImgListItems(TsAlphaImageList* owner) : cl::TCollection(ItemClass<TsImgListItem>(), owner) {}

TsAlphaImageList::TsAlphaImageList(cl::TComponent* owner)
    : cl::TImageList(owner), m_items(std::make_unique<TsImgListItems>(this)) {}

TsAlphaImageList::~TsAlphaImageList() = default;

void TsAlphaImageList::AfterConstruction() {
  cl::TImageList::AfterConstruction();
  if (HasState(cl::csLoading)) return;
  // Asking for the handle creates the platform list; without one GenerateImageList returns at
  // once.
  Handle();
  if (!m_generated) GenerateImageList();
}

void TsAlphaImageList::Loaded() {
  cl::TImageList::Loaded();
  Handle();
  if (!m_generated) GenerateImageList();
}

// 32-bit colour leaves room for the alpha channel.
win::UINT TsAlphaImageList::CreationFlags() const { return win::ILC_COLOR32 | win::ILC_MASK; }

void TsAlphaImageList::GenerateImageList() {
  if (!HandleAllocated()) return;
  // Every item is decoded before the list changes, so that a bad item leaves the list as it was.
  std::vector<std::unique_ptr<cl::TIcon>> icons;
  for (int i = 0; i < m_items->Count(); ++i)
    if (auto icon = DecodeItem(*m_items->Items(i))) icons.push_back(std::move(icon));
  const win::HIMAGELIST list = Handle();
  // Kept items are all added again below, so the old images must go or they would appear twice.
  if (ItemsKept()) win::ImageList_RemoveAll(list);
  for (const auto& icon : icons) win::ImageList_AddIcon(list, icon->Handle());
  // An empty collection leaves the flag unset, so a later call from Loaded can still decode.
  if (m_items->Count() == 0) return;
  m_generated = true;
  if (!ItemsKept()) m_items->Clear();
}

void TsAlphaImageList::Assign(const cl::TPersistent* source) {
  cl::TImageList::Assign(source);
  const auto* list = dynamic_cast<const TsAlphaImageList*>(source);
  if (list && list != this && ItemsKept()) {
    m_items->Assign(list->m_items.get());
    GenerateImageList();
  }
}

void TsAlphaImageList::DoDraw(int index, cl::TCanvas* canvas, int x, int y, win::UINT, bool) {
  if (!HandleAllocated()) return;
  const win::HIMAGELIST list = Handle();
  win::ImageList_SetBkColor(list, win::CLR_NONE);
  // The list hands out a new icon on each call, which has to be destroyed after drawing.
  const win::HICON icon = win::ImageList_GetIcon(list, index, win::ILD_TRANSPARENT);
  if (!icon) return;
  win::DrawIconEx(canvas->Handle(), x, y, icon, Width(), Height(), 0, nullptr, win::DI_NORMAL);
  win::DestroyIcon(icon);
}

// Works only at run time after decoding. Replacements go directly to the platform list rather than
// through this class.
void TsAlphaImageList::Change() {
  cl::TImageList::Change();
  if (!HandleAllocated() || HasState(cl::csLoading) || !m_generated || ItemsKept()) return;
  for (int i = 0; i < Count(); ++i) AddAlphaToPlainImage(i);
}

void TsAlphaImageList::AddAlphaToPlainImage(int index) {
  const win::HIMAGELIST list = Handle();
  const win::HICON icon = win::ImageList_GetIcon(list, index, win::ILD_NORMAL);
  if (!icon) return;
  win::ICONINFO info{};
  const bool got = win::GetIconInfo(icon, &info);
  win::DestroyIcon(icon);
  if (!got) return;
  // The bitmaps of the icon information go with these two.
  cl::TBitmap colour, mask;
  colour.SetHandle(info.hbmColor);
  mask.SetHandle(info.hbmMask);
  if (colour.Empty() || mask.Empty()) return;
  // Both bitmaps become 32-bit so that their rows can be read as one word per pixel.
  colour.SetPixelFormat(cl::pf32bit);
  mask.SetPixelFormat(cl::pf32bit);
  const int width = colour.Width(), height = colour.Height();
  // A single pixel with a nonzero top byte is enough to leave the whole image alone.
  for (int y = 0; y < height; ++y) {
    const auto* row = static_cast<const std::uint32_t*>(colour.ScanLine(y));
    for (int x = 0; x < width; ++x)
      if (row[x] >> 24) return;  // the image has its own alpha
  }
  // The key colour and the pixels the mask leaves out stay transparent; the rest become opaque.
  const auto key = static_cast<std::uint32_t>(TransparentKeyColor);
  for (int y = 0; y < height && y < mask.Height(); ++y) {
    auto* row = static_cast<std::uint32_t*>(colour.ScanLine(y));
    const auto* maskRow = static_cast<const std::uint32_t*>(mask.ScanLine(y));
    // A black mask pixel marks a visible one: there 0x00336699 becomes 0xFF336699, while under a
    // white mask pixel it stays as it is.
    for (int x = 0; x < width && x < mask.Width(); ++x)
      if (row[x] != key && (maskRow[x] & 0xFFFFFF) == 0) row[x] |= 0xFF000000u;
  }
  win::ICONINFO opaque{};
  opaque.fIcon = win::TRUE;
  opaque.hbmMask = mask.Handle();
  opaque.hbmColor = colour.Handle();
  // The new icon has its own copies of the bitmaps, and the list copies the icon in turn, so the
  // local bitmaps and the icon can both be released.
  if (const win::HICON replacement = win::CreateIconIndirect(&opaque)) {
    win::ImageList_ReplaceIcon(list, index, replacement);
    win::DestroyIcon(replacement);
  }
}

}  // namespace skin
