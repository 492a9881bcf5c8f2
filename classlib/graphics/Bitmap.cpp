/*
 * Keeps a picture in a GDI bitmap, together with a pixel pointer, stride, size, format and colour
 * table that must all describe that same bitmap. Rebuild and Adopt set them together: Rebuild
 * makes a new bitmap and copies over what fits, Adopt reads the description out of a handle it is
 * given. The canvas keeps the bitmap selected into its own context, and GDI allows a bitmap in one
 * context at a time, so FreeContext comes before any other selection or a change of handle.
 * Loading ends in Adopt, while ScanLine and saving work on the rows in memory.
 */
#include "classlib/graphics/Bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "classlib/Exceptions.h"
#include "classlib/Streams.h"
#include "classlib/graphics/MemoryDC.h"
#include "classlib/graphics/StreamBytes.h"
#include "platform/gdi/BmpReader.h"

namespace cl {
namespace {

// Zero means that the format has no fixed depth here, as for pfDevice and pfCustom. SetPixelFormat
// and SetColorTable test for it.
int BitsPerPixel(TPixelFormat format) {
  switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf24bit: return 24;
    case pf32bit: return 32;
    default: return 0;
  }
}

// Other depths, such as 16 bits, become pfCustom, which Assign copies as 32-bit.
TPixelFormat FormatOfBits(int bits) {
  switch (bits) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    case 24: return pf24bit;
    case 32: return pf32bit;
    default: return pfCustom;
  }
}

// RGBQUAD stores blue first, so the arguments are turned round: Quad(128, 0, 0) is dark red, held
// as the bytes 0, 0, 128, 0.
constexpr win::RGBQUAD Quad(win::BYTE r, win::BYTE g, win::BYTE b) { return win::RGBQUAD{b, g, r, 0}; }

std::vector<win::RGBQUAD> DefaultColorTable(TPixelFormat format) {
  switch (format) {
    case pf1bit: return {Quad(0, 0, 0), Quad(255, 255, 255)};
    case pf4bit:
      return {Quad(0, 0, 0),       Quad(128, 0, 0),   Quad(0, 128, 0),   Quad(128, 128, 0),
              Quad(0, 0, 128),     Quad(128, 0, 128), Quad(0, 128, 128), Quad(192, 192, 192),
              Quad(128, 128, 128), Quad(255, 0, 0),   Quad(0, 255, 0),   Quad(255, 255, 0),
              Quad(0, 0, 255),     Quad(255, 0, 255), Quad(0, 255, 255), Quad(255, 255, 255)};
    case pf8bit: {
      // Greys map to their own level, so a byte channel survives a trip through colour pixels.
      std::vector<win::RGBQUAD> greys(256);
      for (int i = 0; i < 256; ++i) {
        const auto level = static_cast<win::BYTE>(i);
        greys[static_cast<std::size_t>(i)] = Quad(level, level, level);
      }
      return greys;
    }
    default: return {};
  }
}

struct NewBitmap {
  win::HBITMAP handle = nullptr;
  std::uint8_t* bits = nullptr;
};

// A bottom-up DIB section of the format, or a device bitmap for pfDevice.
NewBitmap MakeBitmap(int width, int height, TPixelFormat format, const std::vector<win::RGBQUAD>& colours) {
  NewBitmap made;
  if (format == pfDevice) {
    made.handle = win::CreateCompatibleBitmap(nullptr, width, height);
  } else {
    // The header and as many table entries as the format has, in one block.
    std::vector<std::uint8_t> info(sizeof(win::BITMAPINFOHEADER) +
                                   sizeof(win::RGBQUAD) * std::max<std::size_t>(colours.size(), 1));
    // BITMAPINFO declares a single table entry, so the header is built at the front of a byte
    // block instead. With 256 colours the block is 40 + 256 * 4 = 1064 bytes.
    auto* header = new (info.data()) win::BITMAPINFOHEADER{};
    header->biWidth = width;
    // A positive height asks for bottom-up rows, which is why Rebuild sets m_topDown to false.
    header->biHeight = height;
    header->biBitCount = static_cast<win::WORD>(BitsPerPixel(format));
    header->biClrUsed = static_cast<win::DWORD>(colours.size());
    if (!colours.empty()) {
      std::memcpy(info.data() + sizeof(win::BITMAPINFOHEADER), colours.data(), colours.size() * sizeof(win::RGBQUAD));
    }
    void* bits = nullptr;
    made.handle = win::CreateDIBSection(nullptr, reinterpret_cast<const win::BITMAPINFO*>(info.data()),
                                        win::DIB_RGB_COLORS, &bits, nullptr, 0);
    made.bits = static_cast<std::uint8_t*>(bits);
  }
  if (!made.handle) throw EOutOfResources();
  return made;
}

}  // namespace

// The bitmap's own canvas: a memory context holding the bitmap, made when first drawn on and given
// up whenever the bitmap's handle changes.
class TBitmap::TBitmapCanvas : public TCanvas {
 public:
  explicit TBitmapCanvas(TBitmap& bitmap) : m_bitmap(bitmap) {}
  ~TBitmapCanvas() override { FreeContext(); }

  // The order matters: the canvas forgets the context first, then the context gets its old bitmap
  // back, and only then is it deleted. GDI does not delete a bitmap that is still selected, so
  // ours has to be out before its handle can be freed. Calling this without a context does
  // nothing.
  void FreeContext() {
    if (!m_dc) return;
    SetHandle(nullptr);
    if (m_oldBitmap) win::SelectObject(m_dc, m_oldBitmap);
    win::DeleteDC(m_dc);
    m_dc = nullptr;
  }

 protected:
  void CreateHandle() override {
    m_dc = win::CreateCompatibleDC(nullptr);
    // An empty bitmap's canvas draws into the context's own 1 x 1 bitmap, that is nowhere.
    const win::HBITMAP bitmap = m_bitmap.m_handle.Get();
    m_oldBitmap = bitmap ? win::SelectObject(m_dc, bitmap) : nullptr;
    SetHandle(m_dc);
  }
  void Changed() override {
    TCanvas::Changed();
    m_bitmap.Changed(this);
  }

 private:
  TBitmap& m_bitmap;
  win::HDC m_dc = nullptr;
  win::HGDIOBJ m_oldBitmap = nullptr;
};

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() { FreeContext(); }

void TBitmap::FreeContext() {
  if (m_canvas) m_canvas->FreeContext();
}

win::HBITMAP TBitmap::Handle() {
  FreeContext();
  return m_handle.Get();
}

TCanvas* TBitmap::Canvas() {
  if (!m_canvas) m_canvas = std::make_unique<TBitmapCanvas>(*this);
  return m_canvas.get();
}

// The table is taken by value because callers pass m_colorTable itself, which is overwritten at
// the end. Negative sizes count as 0, and a size of 0 on either side leaves the bitmap without a
// handle.
void TBitmap::Rebuild(int width, int height, TPixelFormat format, std::vector<win::RGBQUAD> colours) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  FreeContext();
  TGdiHandle<win::HBITMAP> made;
  std::uint8_t* bits = nullptr;
  if (width > 0 && height > 0) {
    // Made before any member describing the picture changes: if MakeBitmap throws, the old pixels,
    // size and format are still in place.
    const NewBitmap fresh = MakeBitmap(width, height, format, colours);
    made = TGdiHandle<win::HBITMAP>(fresh.handle, true);
    bits = fresh.bits;
    // Copies the top-left part common to both sizes; GDI converts the pixels when the formats
    // differ.
    if (m_handle) {
      const TMemoryDC from(m_handle.Get()), to(made.Get());
      win::BitBlt(to.Handle(), 0, 0, std::min(width, m_width), std::min(height, m_height), from.Handle(), 0, 0,
                  win::SRCCOPY);
    }
  }
  m_handle = std::move(made);
  m_bits = bits;
  // DIB rows are padded to whole 4-byte units. At 24 bits and width 5 a row has 120 bits: (120 +
  // 31) / 32 = 4 units, so 16 bytes, of which 15 hold pixels.
  m_stride = format == pfDevice ? 0 : ((static_cast<std::ptrdiff_t>(width) * BitsPerPixel(format) + 31) / 32) * 4;
  m_topDown = false;
  // An empty bitmap keeps the size asked for on one side, so that setting Width then Height works.
  m_width = width;
  m_height = height;
  m_pixelFormat = format;
  m_colorTable = std::move(colours);
}

void TBitmap::SetSize(int width, int height) {
  if (width == m_width && height == m_height) return;
  Rebuild(width, height, m_pixelFormat, m_colorTable);
  Changed(this);
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == m_pixelFormat) return;
  if (format != pfDevice && BitsPerPixel(format) == 0) throw EInvalidGraphic(SInvalidPixelFormat);
  Rebuild(m_width, m_height, format, DefaultColorTable(format));
  Changed(this);
}

void TBitmap::SetHandleType(TBitmapHandleType type) {
  // A 24-bit or indexed bitmap already counts as bmDIB, so asking for bmDIB leaves its format as
  // it is.
  if (type == HandleType()) return;
  SetPixelFormat(type == bmDDB ? pfDevice : pf32bit);
}

void TBitmap::SetColorTable(const std::vector<win::RGBQUAD>& colours) {
  const int bits = BitsPerPixel(m_pixelFormat);
  if (bits == 0 || bits > 8) return;
  std::vector<win::RGBQUAD> table = colours;
  // The table gets exactly as many entries as the depth can index: for pf4bit, 3 colours are
  // padded to 16 and 20 are cut to 16.
  table.resize(std::size_t{1} << bits);
  m_colorTable = table;
  // SetDIBColorTable works on the section selected into a context, so the canvas has to let go
  // first. Without a handle the table waits in m_colorTable until Rebuild uses it.
  if (m_handle) {
    FreeContext();
    const TMemoryDC dc(m_handle.Get());
    win::SetDIBColorTable(dc.Handle(), 0, static_cast<win::UINT>(table.size()), table.data());
  }
  Changed(this);
}

// Starts from the state of an empty device bitmap and then fills in what the handle reveals, so
// that nothing of the former picture stays behind. Ownership of the handle passes to this object.
void TBitmap::Adopt(win::HBITMAP handle) {
  FreeContext();
  m_handle = TGdiHandle<win::HBITMAP>(handle, true);
  m_bits = nullptr;
  m_stride = 0;
  m_topDown = false;
  m_width = m_height = 0;
  m_pixelFormat = pfDevice;
  m_colorTable.clear();
  win::DIBSECTION ds;
  // The number of bytes filled tells the kind: a whole DIBSECTION for a DIB section, just a BITMAP
  // for a device bitmap. The BITMAP is the first member of DIBSECTION, so dsBm is valid in both
  // cases.
  const int got = handle ? win::GetObjectA(handle, sizeof ds, &ds) : 0;
  if (got == static_cast<int>(sizeof ds)) {
    m_bits = static_cast<std::uint8_t*>(ds.dsBm.bmBits);
    m_stride = ds.dsBm.bmWidthBytes;
    // The sign of the header's height gives the row order; ScanLine and SaveToStream rely on this
    // flag.
    m_topDown = ds.dsBmih.biHeight < 0;
    m_pixelFormat = FormatOfBits(ds.dsBmih.biBitCount);
    m_width = ds.dsBm.bmWidth;
    m_height = ds.dsBm.bmHeight;
    if (ds.dsBmih.biBitCount <= 8) {
      m_colorTable.resize(std::size_t{1} << ds.dsBmih.biBitCount);
      const TMemoryDC dc(handle);
      win::GetDIBColorTable(dc.Handle(), 0, static_cast<win::UINT>(m_colorTable.size()), m_colorTable.data());
    }
  } else if (got >= static_cast<int>(sizeof(win::BITMAP))) {
    m_width = ds.dsBm.bmWidth;
    m_height = ds.dsBm.bmHeight;
  }
  // A null handle, or one that GetObjectA cannot describe, ends up here, so no handle is kept
  // beside a zero size.
  if (m_width == 0 || m_height == 0) {
    m_handle.Reset();
    m_bits = nullptr;
    m_width = m_height = 0;
  }
}

void TBitmap::SetHandle(win::HBITMAP handle) {
  // Adopt replaces the owner of the old handle, so it must not be given that same handle again.
  if (handle == m_handle.Get()) return;
  Adopt(handle);
  Changed(this);
}

win::HBITMAP TBitmap::ReleaseHandle() {
  FreeContext();
  const win::HBITMAP handle = m_handle.Release();
  // Format and colour table stay, so a size set later makes a bitmap of the same kind.
  m_bits = nullptr;
  m_width = m_height = 0;
  Changed(this);
  return handle;
}

void TBitmap::Assign(const TPersistent* source) {
  if (!source) {
    Rebuild(0, 0, m_pixelFormat, m_colorTable);
    Changed(this);
    return;
  }
  const auto* bitmap = dynamic_cast<const TBitmap*>(source);
  if (!bitmap) {
    TGraphic::Assign(source);
    return;
  }
  // The steps below empty this bitmap before reading the source, so assigning it to itself would
  // lose the picture.
  if (bitmap == this) return;
  FreeContext();
  // With no handle left, Rebuild skips copying old pixels that would be overwritten straight away.
  m_handle.Reset();
  m_width = m_height = 0;
  // A copy of the same format: the pixels go across unchanged, alpha and indexes included.
  const TPixelFormat format = bitmap->m_pixelFormat == pfCustom ? pf32bit : bitmap->m_pixelFormat;
  Rebuild(bitmap->m_width, bitmap->m_height, format, bitmap->m_colorTable);
  if (m_handle && bitmap->m_handle) {
    // The source's canvas may still hold its bitmap selected. Only that context is given up, the
    // source's picture does not change, hence the cast.
    const_cast<TBitmap*>(bitmap)->FreeContext();
    const TMemoryDC from(bitmap->m_handle.Get()), to(m_handle.Get());
    win::BitBlt(to.Handle(), 0, 0, m_width, m_height, from.Handle(), 0, 0, win::SRCCOPY);
  }
  m_transparentColor = bitmap->m_transparentColor;
  m_transparentMode = bitmap->m_transparentMode;
  SetTransparent(bitmap->Transparent());
  Changed(this);
}

// The pointer is good until the pixels are replaced, for example by SetSize, SetPixelFormat or
// SetHandle.
void* TBitmap::ScanLine(int row) {
  if (row < 0 || row >= m_height || Empty()) throw EInvalidGraphicOperation(SScanLine);
  if (!m_bits) SetHandleType(bmDIB);
  // Row 0 is the top one: in a bottom-up bitmap of height 10 it is row 9 in memory.
  const int rowInMemory = m_topDown ? row : m_height - 1 - row;
  return m_bits + static_cast<std::ptrdiff_t>(rowInMemory) * m_stride;
}

TColor TBitmap::TransparentColor() {
  if (m_transparentMode == tmFixed && m_transparentColor != clDefault) return m_transparentColor;
  if (Empty()) return clDefault;
  return Canvas()->Pixels(0, m_height - 1);
}

void TBitmap::SetTransparentColor(TColor color) {
  if (color == m_transparentColor) return;
  m_transparentColor = color;
  // The mode follows the colour: clDefault goes with tmAuto, every other colour with tmFixed.
  // SetTransparentMode therefore works through this method.
  m_transparentMode = color == clDefault ? tmAuto : tmFixed;
  Changed(this);
}

void TBitmap::SetTransparentMode(TTransparentMode mode) {
  if (mode == m_transparentMode) return;
  if (mode == tmAuto) {
    SetTransparentColor(clDefault);
  } else {
    // Fixes the bottom-left colour of this moment. On an empty bitmap that is clDefault, so the
    // mode stays tmAuto.
    SetTransparentColor(TransparentColor());
  }
}

void TBitmap::Draw(TCanvas* canvas, const TRect& rect) {
  if (Empty() || !canvas) return;
  const win::HDC dst = canvas->Handle();
  // The transparent path copies with SRCCOPY; the canvas's CopyMode counts only for the opaque
  // one.
  if (Transparent()) {
    DrawTransparent(dst, rect);
    return;
  }
  const win::HDC src = Canvas()->Handle();
  win::StretchBlt(dst, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, src, 0, 0, m_width,
                  m_height, canvas->CopyMode());
}

void TBitmap::DrawTransparent(win::HDC dst, const TRect& rect) {
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  // Mirrored rectangles, with right below left or bottom below top, draw nothing here.
  if (width <= 0 || height <= 0) return;
  const auto key = static_cast<std::uint32_t>(ColorToRGB(TransparentColor()));
  // A COLORREF holds red in its low byte, a 32-bit DIB pixel holds blue there, so red and blue
  // change places: 0x00563412 becomes 0x00123456.
  const std::uint32_t keyBgra = ((key & 0xFF) << 16) | (key & 0xFF00) | ((key >> 16) & 0xFF);
  // The picture and what lies below it meet in 32-bit work bitmaps, pixel by pixel.
  TBitmap below, picture;
  // The format is set before the size, so the first bitmap made is already a 32-bit section and
  // each pixel can be read as one uint32.
  below.SetPixelFormat(pf32bit);
  below.SetSize(width, height);
  picture.SetPixelFormat(pf32bit);
  picture.SetSize(width, height);
  const win::HDC src = Canvas()->Handle();
  win::BitBlt(below.Canvas()->Handle(), 0, 0, width, height, dst, rect.left, rect.top, win::SRCCOPY);
  const win::HDC work = picture.Canvas()->Handle();
  // Takes over the destination's stretch mode, so that scaling follows the same setting as a
  // direct draw.
  win::SetStretchBltMode(work, win::GetStretchBltMode(dst));
  win::StretchBlt(work, 0, 0, width, height, src, 0, 0, m_width, m_height, win::SRCCOPY);
  for (int y = 0; y < height; ++y) {
    auto* to = static_cast<std::uint32_t*>(below.ScanLine(y));
    const auto* from = static_cast<const std::uint32_t*>(picture.ScanLine(y));
    for (int x = 0; x < width; ++x) {
      // The top byte is no part of the colour and is masked off before comparing. Pixels of the
      // key colour are skipped, which leaves the background in `below`.
      if ((from[x] & 0x00FFFFFF) != keyBgra) to[x] = from[x];
    }
  }
  win::BitBlt(dst, rect.left, rect.top, width, height, below.Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

void TBitmap::LoadFromStream(TStream& stream) {
  const Int64 start = stream.Position();
  const StreamBytes bytes(stream);
  const std::span<const Byte> data = bytes.Bytes();
  // Nothing to read is an empty bitmap, as an empty bitmap writes nothing.
  if (data.empty()) {
    Rebuild(0, 0, m_pixelFormat, m_colorTable);
    Changed(this);
    return;
  }
  win::gdi::PictureResult result = win::gdi::ReadBmp(data);
  // Thrown before anything is replaced, so a bad stream leaves the old picture as it was.
  if (!result.Ok()) throw EInvalidGraphic(SInvalidBitmap);
  // Leaves the stream just behind the picture, whatever reading the bytes did to its position:
  // from start 100, a picture of 1078 bytes ends at 1178.
  stream.SetPosition(start + static_cast<Int64>(result.BytesRead()));
  Adopt(result.Release());
  Changed(this);
}

void TBitmap::SaveToStream(TStream& stream) {
  if (Empty()) return;
  // Device bitmaps are written as 32-bit pictures.
  TBitmap copy;
  const TBitmap* image = this;
  // Without pixel memory the rows come from a temporary copy, so that saving does not change this
  // bitmap's own format.
  if (!m_bits) {
    copy.SetPixelFormat(pf32bit);
    copy.SetSize(m_width, m_height);
    FreeContext();
    const TMemoryDC from(m_handle.Get()), to(copy.m_handle.Get());
    win::BitBlt(to.Handle(), 0, 0, m_width, m_height, from.Handle(), 0, 0, win::SRCCOPY);
    image = &copy;
  }
  const int bits = BitsPerPixel(image->m_pixelFormat);
  const std::size_t rowBytes = static_cast<std::size_t>(image->m_stride);
  const std::size_t tableBytes = image->m_colorTable.size() * sizeof(win::RGBQUAD);
  win::BITMAPFILEHEADER file;
  win::BITMAPINFOHEADER info;
  file.bfType = 0x4D42;  // "BM"
  // The pixels follow both headers and the table: with 256 colours that is 14 + 40 + 1024 = 1078.
  file.bfOffBits = static_cast<win::DWORD>(sizeof file + sizeof info + tableBytes);
  file.bfSize = static_cast<win::DWORD>(file.bfOffBits + rowBytes * static_cast<std::size_t>(m_height));
  info.biWidth = m_width;
  info.biHeight = m_height;
  info.biBitCount = static_cast<win::WORD>(bits);
  info.biSizeImage = static_cast<win::DWORD>(rowBytes * static_cast<std::size_t>(m_height));
  info.biClrUsed = static_cast<win::DWORD>(image->m_colorTable.size());
  stream.WriteBuffer(&file, sizeof file);
  stream.WriteBuffer(&info, sizeof info);
  if (tableBytes) stream.WriteBuffer(image->m_colorTable.data(), static_cast<Int64>(tableBytes));
  // Bottom row first.
  for (int y = m_height - 1; y >= 0; --y) {
    // The positive biHeight promises bottom-up rows, so a top-down section is turned over. With
    // height 3 the first row written is memory row 2 if top-down, row 0 if bottom-up.
    const int rowInMemory = image->m_topDown ? y : m_height - 1 - y;
    const std::uint8_t* row = image->m_bits + static_cast<std::ptrdiff_t>(rowInMemory) * image->m_stride;
    // Rows are written with their padding, since BMP files pad to 4 bytes as DIB sections do.
    stream.WriteBuffer(row, static_cast<Int64>(rowBytes));
  }
}

}  // namespace cl
