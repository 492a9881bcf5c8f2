/*
 * Turns the bytes of a stored bitmap into a BitmapObject in two steps. ParseDibHeader checks the
 * header, masks and colour table against the data and fills a DibHeader; DecodeDibPixels then
 * takes depth, masks, palette and row order from that header without checking them again, so a
 * successful parse has to come first. Parse errors travel as text, with an empty string for
 * success, and a failed parse can leave the header partly filled.
 */
#include "platform/gdi/DibReader.h"

#include <bit>
#include <cstring>
#include <limits>

namespace win::gdi {
namespace {

constexpr std::size_t kCoreHeaderSize = 12, kInfoHeaderSize = 40;
constexpr int kMaxSide = 1 << 16;

// Reads little-endian bytes one at a time, so `p` needs no alignment. The top byte is widened to
// unsigned first because shifting it as an int could reach the sign bit.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Shifts the run down to bit 0 and adds one, which leaves a single bit when there are no gaps:
// 0x7C00 becomes 0x1F, then 0x20. A mask of 0x5 gives 6, two bits, and is refused. Zero is tested
// first because its shift count would be 32.
bool Contiguous(DWORD mask) { return mask == 0 || std::has_single_bit((mask >> std::countr_zero(mask)) + 1); }

// One channel of a pixel through its mask, scaled to 0..255.
std::uint32_t Channel(std::uint32_t pixel, DWORD mask) {
  // An absent channel reads as 0; going on would shift by 32 and divide by zero.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint64_t most = mask >> shift;
  // Divides by the channel's largest value and rounds down: with mask 0x7C00, pixel 0x4000 holds
  // 16 of 31, and 16 * 255 / 31 gives 131.
  return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / most);
}

std::string ReadColourTable(std::span<const std::uint8_t> data, std::size_t at, std::size_t count, std::size_t entry,
                            DibHeader& header) {
  // Bounding the count first keeps the size sum below small, whatever count the file claims.
  if (count > 256) return "the colour table has more than 256 entries";
  if (data.size() < at + count * entry) return "the data ends inside the colour table";
  // Keeps no more entries than the depth can index, and none above 8 bits. A 4-bit picture with
  // 256 entries keeps 16, yet all 256 count towards `header.bytes`, so the rows are still found
  // behind the whole table.
  const std::size_t used =
      header.bitsPerPixel <= 8 ? std::min<std::size_t>(count, std::size_t{1} << header.bitsPerPixel) : 0;
  header.colours.resize(used);
  for (std::size_t i = 0; i < used; ++i) {
    const std::uint8_t* p = data.data() + at + i * entry;
    // Only three bytes are read, so the same loop serves 3-byte and 4-byte entries.
    header.colours[i] = RGBQUAD{p[0], p[1], p[2], 0};
  }
  header.bytes = at + count * entry;
  return {};
}

// Sides are unsigned 16-bit here, so they stay below kMaxSide and the rows are bottom-up. Row
// order, compression and masks keep the defaults set by ParseDibHeader.
std::string ParseCoreHeader(std::span<const std::uint8_t> data, DibHeader& header) {
  if (data.size() < kCoreHeaderSize) return "the data ends inside the bitmap header";
  header.width = U16(data.data() + 4);
  header.height = U16(data.data() + 6);
  header.bitsPerPixel = U16(data.data() + 10);
  if (header.width == 0 || header.height == 0) return "the bitmap has no pixels";
  if (header.bitsPerPixel != 1 && header.bitsPerPixel != 4 && header.bitsPerPixel != 8 && header.bitsPerPixel != 24)
    return "unsupported bit depth " + std::to_string(header.bitsPerPixel);
  // This header has no colour count, so the table is always full: 4 bits means 16 entries of 3
  // bytes, and the rows start at 12 + 48 = 60.
  const std::size_t count = header.bitsPerPixel <= 8 ? std::size_t{1} << header.bitsPerPixel : 0;
  return ReadColourTable(data, kCoreHeaderSize, count, 3, header);
}

// Bit fields are accepted only at 16 and 32 bits; at 24 bits they end in the last message.
std::string CheckDepth(int bits, DWORD compression) {
  const bool masked = bits == 16 || bits == 32;
  if (!masked && bits != 1 && bits != 4 && bits != 8 && bits != 24)
    return "unsupported bit depth " + std::to_string(bits);
  if (compression == BI_RGB || (masked && compression == BI_BITFIELDS)) return {};
  if (compression == BI_RLE8 || compression == BI_RLE4) return "run-length compressed bitmaps are not supported";
  return "unsupported compression " + std::to_string(compression) + " at " + std::to_string(bits) + " bits per pixel";
}

}  // namespace

std::string ParseDibHeader(std::span<const std::uint8_t> data, DibHeader& header) {
  header = DibHeader{};
  if (data.size() < 4) return "the data ends inside the bitmap header";
  const std::uint32_t size = U32(data.data());
  if (size == kCoreHeaderSize) return ParseCoreHeader(data, header);
  if (size < kInfoHeaderSize) return "unknown bitmap header of " + std::to_string(size) + " bytes";
  // From here `size` is at least 40 and lies within the data, which covers the fixed offsets read
  // below.
  if (data.size() < size) return "the data ends inside the bitmap header";
  const std::uint8_t* p = data.data();
  const auto width = static_cast<std::int32_t>(U32(p + 4)), height = static_cast<std::int32_t>(U32(p + 8));
  header.bitsPerPixel = U16(p + 14);
  header.compression = U32(p + 16);
  const std::uint32_t coloursUsed = U32(p + 32);
  // The smallest int32 is refused because negating it below would overflow.
  if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min())
    return "the bitmap has no pixels (" + std::to_string(width) + " x " + std::to_string(height) + ")";
  if (width > kMaxSide || height > kMaxSide || height < -kMaxSide)
    return "the bitmap is too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
  header.width = width;
  header.height = height < 0 ? -height : height;
  header.topDown = height < 0;
  if (std::string error = CheckDepth(header.bitsPerPixel, header.compression); !error.empty()) return error;
  std::size_t at = size;
  if (header.compression == BI_BITFIELDS) {
    // Masks follow a plain info header; longer headers hold them (and an alpha mask) themselves.
    const std::size_t maskAt = size >= 52 ? kInfoHeaderSize : size;
    // With a 40-byte header the masks fill bytes 40 to 51 and the colour table starts at 52. From
    // 52 bytes up they sit at the same offset inside the header, and the table follows at `size`.
    if (size < 52) {
      if (data.size() < size + 12) return "the data ends inside the colour masks";
      at = size + 12;
    }
    for (int i = 0; i < 3; ++i) header.masks[i] = U32(p + maskAt + 4 * i);
    if (size >= 56) header.masks[3] = U32(p + 52);
  } else if (header.bitsPerPixel == 16) {
    header.masks[0] = 0x7C00, header.masks[1] = 0x03E0, header.masks[2] = 0x001F;
  } else if (header.bitsPerPixel == 32) {
    // These defaults make DecodeDibPixels treat the picture as plain 32-bit and copy it.
    header.masks[0] = 0xFF0000, header.masks[1] = 0xFF00, header.masks[2] = 0xFF, header.masks[3] = 0xFF000000;
  }
  for (const DWORD mask : header.masks)
    if (!Contiguous(mask)) return "the colour masks are not runs of bits";
  // A stated count wins; zero means a full table up to 8 bits and no table above.
  const std::size_t count = coloursUsed != 0           ? coloursUsed
                            : header.bitsPerPixel <= 8 ? std::size_t{1} << header.bitsPerPixel
                                                       : 0;
  return ReadColourTable(data, at, count, 4, header);
}

std::size_t DibPixelBytes(const DibHeader& header) {
  // Both factors are widened before multiplying: 65536 x 65536 at 32 bits is 2^34 bytes, too much
  // for an int.
  return static_cast<std::size_t>(DibStride(header.width, header.bitsPerPixel)) *
         static_cast<std::size_t>(header.height);
}

std::unique_ptr<BitmapObject> DecodeDibPixels(const DibHeader& header, std::span<const std::uint8_t> pixels) {
  // The alpha mask is not compared, so a different one alone does not cause a conversion.
  const bool plain32 =
      header.bitsPerPixel == 32 && header.masks[0] == 0xFF0000 && header.masks[1] == 0xFF00 && header.masks[2] == 0xFF;
  const bool kept = header.bitsPerPixel != 16 && (header.bitsPerPixel != 32 || plain32);
  BitmapObject::Format format;
  format.width = header.width;
  format.height = header.height;
  format.topDown = header.topDown;
  format.dibSection = true;
  format.bitsPerPixel = kept ? header.bitsPerPixel : header.bitsPerPixel == 16 ? 24 : 32;
  if (pixels.size() < DibPixelBytes(header)) return nullptr;
  // Kept pixels are copied whole, padding included; converted rows leave their padding as made.
  auto bitmap = BitmapObject::Make(format, header.colours.data(), static_cast<int>(header.colours.size()),
                                   kept ? PixelMemory::Start::Overwritten : PixelMemory::Start::Zeroed);
  if (!bitmap || !bitmap->Bits()) return nullptr;
  if (kept) {
    // The length is the new bitmap's own size, so for kept formats it must not exceed
    // DibPixelBytes(header), the amount checked above.
    std::memcpy(bitmap->Bits(), pixels.data(), bitmap->BitsSize());
    return bitmap;
  }
  // Stored row i lands in row i of the section: both keep the picture's row order.
  const std::ptrdiff_t fromStride = DibStride(header.width, header.bitsPerPixel), toStride = bitmap->Stride();
  // Only 16-bit and 32-bit pictures get this far, so this is 2 or 4.
  const int bytesPerPixel = header.bitsPerPixel / 8;
  for (int row = 0; row < header.height; ++row) {
    const std::uint8_t* from = pixels.data() + row * fromStride;
    std::uint8_t* to = bitmap->Bits() + row * toStride;
    for (int x = 0; x < header.width; ++x, from += bytesPerPixel) {
      const std::uint32_t pixel = bytesPerPixel == 2 ? U16(from) : U32(from);
      const std::uint32_t b = Channel(pixel, header.masks[2]), g = Channel(pixel, header.masks[1]),
                          r = Channel(pixel, header.masks[0]);
      if (bytesPerPixel == 2) {
        to[3 * x] = static_cast<std::uint8_t>(b), to[3 * x + 1] = static_cast<std::uint8_t>(g),
               to[3 * x + 2] = static_cast<std::uint8_t>(r);
      } else {
        // With no alpha mask Channel returns 0, so the alpha byte is 0.
        const std::uint32_t value = (Channel(pixel, header.masks[3]) << 24) | (r << 16) | (g << 8) | b;
        std::memcpy(to + 4 * x, &value, 4);
      }
    }
  }
  return bitmap;
}

}  // namespace win::gdi
