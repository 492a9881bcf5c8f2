/*
 * Holds a Windows icon together with the bytes of its file. Loading turns the stream into a handle
 * and keeps the bytes it used; saving writes them back, or first builds a one-image file from the
 * handle when there are none. Loading, assigning and changing the handle end in Reset, which
 * replaces handle, bytes and size together, destroys the icon it replaces and reports the change.
 */
#include "classlib/graphics/Icon.h"

#include <cstring>

#include "classlib/Exceptions.h"
#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/StreamBytes.h"
#include "platform/gdi/IconFileReader.h"
#include "platform/gdi/Icons.h"

namespace cl {
namespace {

win::SIZE IconSize(win::HICON icon) {
  win::ICONINFO info;
  win::SIZE size;
  if (!icon || !win::GetIconInfo(icon, &info)) return size;
  win::BITMAP bm;
  if (info.hbmColor && win::GetObjectA(info.hbmColor, sizeof bm, &bm) >= static_cast<int>(sizeof bm)) {
    size = win::SIZE{bm.bmWidth, bm.bmHeight};
  } else if (info.hbmMask && win::GetObjectA(info.hbmMask, sizeof bm, &bm) >= static_cast<int>(sizeof bm)) {
    // Without a colour bitmap the mask holds two images, one above the other: a 32 by 32 icon has
    // a mask 64 high.
    size = win::SIZE{bm.bmWidth, bm.bmHeight / 2};
  }
  // GetIconInfo creates both bitmaps for the caller, so they would leak if not deleted here.
  win::DeleteObject(info.hbmColor);
  win::DeleteObject(info.hbmMask);
  return size;
}

void WriteLE(std::vector<Byte>& out, std::uint32_t value, int bytes) {
  // Lowest byte first: the value 22 in 4 bytes becomes 22, 0, 0, 0.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<Byte>(value >> (8 * i)));
}

// One 32-bit image with its AND mask, as an icon file stores it.
std::vector<Byte> IconFileOf(win::HICON icon, int width, int height) {
  win::ICONINFO info;
  if (!win::GetIconInfo(icon, &info)) return {};
  TBitmap colour, mask;
  mask.SetHandle(info.hbmMask);
  if (info.hbmColor) {
    colour.SetHandle(info.hbmColor);
  } else {
    // A monochrome icon's colour is the lower half of its mask.
    colour.SetPixelFormat(pf32bit);
    colour.SetSize(width, height);
    win::BitBlt(colour.Canvas()->Handle(), 0, 0, width, height, mask.Canvas()->Handle(), 0, height, win::SRCCOPY);
  }
  colour.SetPixelFormat(pf32bit);
  mask.SetPixelFormat(pf1bit);
  // Mask rows have one bit per pixel, padded to 4 bytes: width 48 gives 2 * 4 = 8.
  const std::size_t maskStride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
  // The header takes 40 bytes; a 32 by 32 icon needs 40 + 32 * (128 + 4) = 4264.
  const std::size_t imageBytes =
      40 + static_cast<std::size_t>(height) * (4 * static_cast<std::size_t>(width) + maskStride);
  std::vector<Byte> out;
  WriteLE(out, 0, 2);
  WriteLE(out, 1, 2);  // icon
  WriteLE(out, 1, 2);  // one image
  // The directory has one byte for each side, and 0 stands for 256.
  out.push_back(static_cast<Byte>(width >= 256 ? 0 : width));
  out.push_back(static_cast<Byte>(height >= 256 ? 0 : height));
  WriteLE(out, 0, 2);   // colours, reserved
  WriteLE(out, 1, 2);   // planes
  WriteLE(out, 32, 2);  // bits
  WriteLE(out, static_cast<std::uint32_t>(imageBytes), 4);
  // Offset of the image: a 6-byte file header plus one 16-byte directory entry.
  WriteLE(out, 22, 4);
  WriteLE(out, 40, 4);
  WriteLE(out, static_cast<std::uint32_t>(width), 4);
  // The height counts the colour rows and the mask rows together, so 32 is stored as 64.
  WriteLE(out, static_cast<std::uint32_t>(2 * height), 4);
  WriteLE(out, 1, 2);
  WriteLE(out, 32, 2);
  for (int i = 0; i < 6; ++i) WriteLE(out, 0, 4);
  // Rows are stored bottom first, colour before mask.
  for (int y = height - 1; y >= 0; --y) {
    const auto* row = static_cast<const Byte*>(colour.ScanLine(y));
    out.insert(out.end(), row, row + 4 * static_cast<std::size_t>(width));
  }
  for (int y = height - 1; y >= 0; --y) {
    const auto* row = static_cast<const Byte*>(mask.ScanLine(y));
    out.insert(out.end(), row, row + maskStride);
  }
  return out;
}

}  // namespace

TIcon::TIcon() = default;

TIcon::~TIcon() {
  if (m_handle) win::DestroyIcon(m_handle);
}

void TIcon::Reset(win::HICON handle, std::vector<Byte> data) {
  if (m_handle && m_handle != handle) win::DestroyIcon(m_handle);
  m_handle = handle;
  m_data = std::move(data);
  const win::SIZE size = IconSize(handle);
  m_width = size.cx;
  m_height = size.cy;
  Changed(this);
}

void TIcon::Assign(const TPersistent* source) {
  if (!source) {
    Reset(nullptr, {});
    return;
  }
  const auto* icon = dynamic_cast<const TIcon*>(source);
  if (!icon) {
    TGraphic::Assign(source);
    return;
  }
  if (icon == this) return;
  // Each TIcon destroys its own handle, so the icon is duplicated; zero sizes keep the original's
  // dimensions.
  win::HICON copy =
      icon->m_handle ? static_cast<win::HICON>(win::CopyImage(icon->m_handle, win::IMAGE_ICON, 0, 0, 0)) : nullptr;
  Reset(copy, icon->m_data);
}

void TIcon::SetWidth(int width) {
  if (m_handle) throw EInvalidGraphicOperation(SChangeIconSize);
  // Width and height share this one value, so the later call decides what the next load asks for.
  m_requestedSize = width;
}

void TIcon::SetHeight(int height) {
  if (m_handle) throw EInvalidGraphicOperation(SChangeIconSize);
  m_requestedSize = height;
}

void TIcon::SetHandle(win::HICON handle) {
  if (handle == m_handle) return;
  // The empty data makes the next save build its bytes from the new handle.
  Reset(handle, {});
}

win::HICON TIcon::ReleaseHandle() {
  win::HICON handle = m_handle;
  // Cleared first, or Reset would destroy the icon that now belongs to the caller.
  m_handle = nullptr;
  Reset(nullptr, {});
  return handle;
}

void TIcon::LoadFromStream(TStream& stream) {
  const Int64 start = stream.Position();
  const StreamBytes bytes(stream);
  win::gdi::IconResult result = win::gdi::ReadIconFile(bytes.Bytes(), m_requestedSize);
  // Thrown before Reset, so a failed load leaves the current icon in place.
  if (!result.Ok()) throw EInvalidGraphic(SInvalidIcon);
  const auto data = bytes.Bytes().first(result.BytesRead());
  // Counted from the start by the bytes the reader used, so that data following the icon can be
  // read next.
  stream.SetPosition(start + static_cast<Int64>(result.BytesRead()));
  Reset(result.Release(), std::vector<Byte>(data.begin(), data.end()));
}

void TIcon::SaveToStream(TStream& stream) {
  if (!m_handle) return;
  if (m_data.empty()) m_data = IconFileOf(m_handle, m_width, m_height);
  if (!m_data.empty()) stream.WriteBuffer(m_data.data(), static_cast<Int64>(m_data.size()));
}

void TIcon::Draw(TCanvas* canvas, const TRect& rect) {
  // DrawIconEx reads a zero size as the icon's own: an empty rectangle draws nothing instead.
  if (!m_handle || !canvas || rect.right <= rect.left || rect.bottom <= rect.top) return;
  // A direct call fires none of the canvas's change events; TCanvas::StretchDraw fires them around
  // it.
  win::DrawIconEx(canvas->Handle(), rect.left, rect.top, m_handle, rect.right - rect.left, rect.bottom - rect.top, 0,
                  nullptr, win::DI_NORMAL);
}

}  // namespace cl
