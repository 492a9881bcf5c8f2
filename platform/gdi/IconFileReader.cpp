/*
 * Picks one image out of an icon or cursor file held in memory and turns it into an icon handle.
 * ReadIconFile checks the directory, bounds-checks the entries one after another and keeps the
 * best-fitting one that is not PNG. MakeIcon then decodes that entry's colour rows and mask rows
 * into two bitmaps and passes them to CreateIconIndirect. A failure carries a readable reason, a
 * success also the offset where the file's data ends.
 */
#include "platform/gdi/IconFileReader.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/gdi/DibReader.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/window/Metrics.h"

namespace win::gdi {
namespace {

constexpr std::size_t kDirectorySize = 6, kEntrySize = 16;
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }

struct Entry {
  int width = 0;
  int height = 0;
  int bits = 0;
  POINT hotSpot;
  std::size_t offset = 0;
  std::size_t bytes = 0;
};

bool IsPng(std::span<const std::uint8_t> image) {
  return image.size() >= sizeof kPngSignature && std::memcmp(image.data(), kPngSignature, sizeof kPngSignature) == 0;
}

// Hands the bitmap to the object table for as long as CreateIconIndirect needs it.
struct TemporaryBitmap {
  explicit TemporaryBitmap(std::unique_ptr<BitmapObject> bitmap)
      : handle(bitmap ? static_cast<HBITMAP>(AddObject(std::move(bitmap))) : nullptr) {}
  ~TemporaryBitmap() {
    if (handle) DeleteObject(handle);
  }
  TemporaryBitmap(const TemporaryBitmap&) = delete;
  TemporaryBitmap& operator=(const TemporaryBitmap&) = delete;
  HBITMAP handle;
};

IconResult MakeIcon(std::span<const std::uint8_t> image, const Entry& entry, bool isIcon, std::size_t end) {
  DibHeader colour;
  if (std::string error = ParseDibHeader(image, colour); !error.empty()) return IconResult::Failure(error);
  // The header counts the mask rows too.
  colour.height /= 2;
  if (colour.height == 0) return IconResult::Failure("the icon image has no pixels");
  // Copied after the halving, so the mask gets the picture's width and height: for a stored height
  // of 64 both have 32 rows.
  DibHeader mask = colour;
  mask.bitsPerPixel = 1;
  mask.compression = BI_RGB;
  // Index 1 must be white: CreateIconIndirect takes any mask pixel that is not black as a set bit,
  // which keeps the destination.
  mask.colours = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
  const std::size_t colourBytes = DibPixelBytes(colour), maskBytes = DibPixelBytes(mask);
  if (image.size() - colour.bytes < colourBytes + maskBytes) return IconResult::Failure("the icon image is truncated");
  const std::span<const std::uint8_t> pixels = image.subspan(colour.bytes);
  const TemporaryBitmap colourBitmap(DecodeDibPixels(colour, pixels));
  const TemporaryBitmap maskBitmap(DecodeDibPixels(mask, pixels.subspan(colourBytes)));
  if (!colourBitmap.handle || !maskBitmap.handle) return IconResult::Failure("out of memory for the icon image");
  ICONINFO info;
  info.fIcon = isIcon ? TRUE : FALSE;
  info.xHotspot = static_cast<DWORD>(entry.hotSpot.x);
  info.yHotspot = static_cast<DWORD>(entry.hotSpot.y);
  info.hbmColor = colourBitmap.handle;
  info.hbmMask = maskBitmap.handle;
  // CreateIconIndirect copies the pixels, so the two temporaries may delete their bitmaps on
  // return.
  return IconResult::Success(CreateIconIndirect(&info), end);
}

}  // namespace

IconResult ReadIconFile(std::span<const std::uint8_t> data, int size) {
  if (data.size() < kDirectorySize) return IconResult::Failure("the icon file ends inside its directory");
  const std::uint16_t kind = U16(data.data() + 2), count = U16(data.data() + 4);
  if (U16(data.data()) != 0 || (kind != 1 && kind != 2)) return IconResult::Failure("not an icon or cursor file");
  if (count == 0) return IconResult::Failure("the icon file holds no images");
  if (data.size() < kDirectorySize + count * kEntrySize)
    return IconResult::Failure("the icon file ends inside its directory");
  if (size <= 0) size = GetSystemMetrics(SM_CXICON);

  std::optional<Entry> best;
  // Starts behind the directory and grows to the furthest image end, PNG images included, since
  // they are skipped only after the update.
  std::size_t end = kDirectorySize + count * kEntrySize;
  bool sawPng = false;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* p = data.data() + kDirectorySize + i * kEntrySize;
    Entry e;
    // The size fields are one byte each, so 256 is stored as 0.
    e.width = p[0] ? p[0] : 256;
    e.height = p[1] ? p[1] : 256;
    // Cursor entries hold the hot spot in these bytes, so their depth stays 0 and never decides a
    // tie.
    e.bits = kind == 1 ? U16(p + 6) : 0;
    if (kind == 2) e.hotSpot = POINT{U16(p + 4), U16(p + 6)};
    e.bytes = U32(p + 8);
    e.offset = U32(p + 12);
    // Testing the offset first keeps the subtraction from wrapping. One bad entry fails the whole
    // file, even if another image would do.
    if (e.offset > data.size() || data.size() - e.offset < e.bytes)
      return IconResult::Failure("icon image " + std::to_string(i) + " lies outside the file");
    end = std::max(end, e.offset + e.bytes);
    if (IsPng(data.subspan(e.offset, e.bytes))) {
      sawPng = true;
      continue;
    }
    auto distance = [size](const Entry& x) { return std::abs(x.width - size) + std::abs(x.height - size); };
    // For size 32, a 16 x 16 and a 48 x 48 image are both at distance 32: the one with more bits
    // wins, and with equal bits the earlier entry stays.
    if (!best || distance(e) < distance(*best) || (distance(e) == distance(*best) && e.bits > best->bits)) best = e;
  }
  if (!best)
    return IconResult::Failure(sawPng ? "the icon file holds only PNG images" : "the icon file holds no images");
  return MakeIcon(data.subspan(best->offset, best->bytes), *best, kind == 1, end);
}

}  // namespace win::gdi
