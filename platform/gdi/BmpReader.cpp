/*
 * Turns a BMP file in memory into a bitmap handle: the file header gives the pixel offset,
 * ParseDibHeader the layout, and DecodeDibPixels the picture. Each step relies on the checks
 * before it, and a failed one returns its reason.
 */
#include "platform/gdi/BmpReader.h"

#include "platform/gdi/DibReader.h"
#include "platform/gdi/GdiObject.h"

namespace win::gdi {

PictureResult ReadBmp(std::span<const std::uint8_t> data) {
  constexpr std::size_t kFileHeaderSize = 14;
  if (data.size() < 2 || data[0] != 'B' || data[1] != 'M')
    return PictureResult::Failure("not a BMP file (no \"BM\" signature)");
  if (data.size() < kFileHeaderSize) return PictureResult::Failure("the BMP file ends inside its file header");
  // Little-endian. The top byte is widened before the shift, since as an int a value of 0x80 or
  // more would reach the sign bit.
  const std::size_t offset = data[10] | (data[11] << 8) | (data[12] << 16) | (std::size_t{data[13]} << 24);
  DibHeader header;
  if (std::string error = ParseDibHeader(data.subspan(kFileHeaderSize), header); !error.empty())
    return PictureResult::Failure(error);
  if (offset < kFileHeaderSize + header.bytes || offset > data.size())
    return PictureResult::Failure("the pixel data offset " + std::to_string(offset) +
                                  " points into the headers or past the end");
  const std::size_t pixelBytes = DibPixelBytes(header);
  // The offset is already known to be within the data, so this subtraction cannot wrap.
  if (data.size() - offset < pixelBytes)
    return PictureResult::Failure("the BMP file is truncated: " + std::to_string(pixelBytes) +
                                  " bytes of pixels expected, " + std::to_string(data.size() - offset) + " present");
  auto bitmap = DecodeDibPixels(header, data.subspan(offset, pixelBytes));
  if (!bitmap)
    return PictureResult::Failure("out of memory for a bitmap of " + std::to_string(header.width) + " x " +
                                  std::to_string(header.height));
  return PictureResult::Success(static_cast<HBITMAP>(AddObject(std::move(bitmap))), offset + pixelBytes);
}

}  // namespace win::gdi
