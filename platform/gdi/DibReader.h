#pragma once
// Device-independent bitmaps as files and icon entries store them: an info header, colour masks, a
// colour table and padded pixel rows. Shared by the BMP and icon-file readers. Sizes are checked
// against the data before anything is allocated.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/BitmapObject.h"

namespace win::gdi {

struct DibHeader {
  int width = 0;
  int height = 0;  // positive; topDown gives the row order
  bool topDown = false;
  int bitsPerPixel = 0;           // 1, 4, 8, 16, 24 or 32 as stored
  DWORD compression = BI_RGB;     // BI_RGB or BI_BITFIELDS
  DWORD masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha of BI_BITFIELDS and of 16-bit BI_RGB
  std::vector<RGBQUAD> colours;
  std::size_t bytes = 0;  // header, masks and colour table: where the rows start when nothing says otherwise
};

// Reads the header, masks and colour table at the start of `data`; returns an error text, empty on success.
std::string ParseDibHeader(std::span<const std::uint8_t> data, DibHeader& header);

// Bytes of the stored pixel rows.
std::size_t DibPixelBytes(const DibHeader& header);

// A DIB section of the picture: 1, 4, 8, 24 and 32-bit pictures keep their depth, palette and row
// order; 16-bit ones become 24-bit and 32-bit ones with other masks become plain 32-bit (B, G, R, A).
// `pixels` holds at least DibPixelBytes(header).
std::unique_ptr<BitmapObject> DecodeDibPixels(const DibHeader& header, std::span<const std::uint8_t> pixels);

}  // namespace win::gdi
