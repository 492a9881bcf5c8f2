#pragma once
// Writes BMP files and bare DIBs for the reader tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/GdiTypes.h"

namespace win::gdi::test {

// A small BMP writer: every field the reader looks at can be set, so that both sound and damaged
// files come out of it.
struct BmpSpec {
  std::string name;
  int width = 3;
  int height = 2;
  bool topDown = false;
  int bits = 24;
  DWORD compression = BI_RGB;
  std::uint32_t headerSize = 40;  // 12, 40, 56 or 124
  std::vector<RGBQUAD> palette;
  DWORD coloursUsed = 0;
  DWORD masks[4] = {0, 0, 0, 0};
  // The stored value of pixel (x, y): a palette index, a 16-bit or 24-bit or 32-bit word.
  std::function<std::uint32_t(int x, int y)> pixel = [](int x, int y) { return 0x102030u * (x + 1) + 0x050505u * y; };
};

inline void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(i < 4 ? static_cast<std::uint8_t>(value >> (8 * i)) : 0);
}

// The info header, colour table and pixel rows, as icon entries store them.
inline std::vector<std::uint8_t> WriteDib(const BmpSpec& spec) {
  std::vector<std::uint8_t> info;
  const bool core = spec.headerSize == 12;
  Put(info, spec.headerSize, 4);
  if (core) {
    Put(info, static_cast<std::uint32_t>(spec.width), 2);
    Put(info, static_cast<std::uint32_t>(spec.height), 2);
    Put(info, 1, 2);
    Put(info, static_cast<std::uint32_t>(spec.bits), 2);
  } else {
    Put(info, static_cast<std::uint32_t>(spec.width), 4);
    Put(info, static_cast<std::uint32_t>(spec.topDown ? -spec.height : spec.height), 4);
    Put(info, 1, 2);
    Put(info, static_cast<std::uint32_t>(spec.bits), 2);
    Put(info, spec.compression, 4);
    Put(info, 0, 4 * 3);  // image size, resolution
    Put(info, spec.coloursUsed, 4);
    Put(info, 0, 4);
    if (spec.headerSize >= 56)
      for (const DWORD mask : spec.masks) Put(info, mask, 4);
    info.resize(spec.headerSize, 0);
    if (spec.headerSize == 40 && spec.compression == BI_BITFIELDS)
      for (int i = 0; i < 3; ++i) Put(info, spec.masks[i], 4);
  }
  for (const RGBQUAD& q : spec.palette) {
    info.insert(info.end(), {q.rgbBlue, q.rgbGreen, q.rgbRed});
    if (!core) info.push_back(0);
  }
  std::vector<std::uint8_t> rows;
  const std::size_t stride = ((spec.width * spec.bits + 31) / 32) * 4;
  for (int stored = 0; stored < spec.height; ++stored) {
    const int y = spec.topDown ? stored : spec.height - 1 - stored;
    std::vector<std::uint8_t> row(stride, 0);
    for (int x = 0; x < spec.width; ++x) {
      const std::uint32_t v = spec.pixel(x, y);
      if (spec.bits >= 8) {
        for (int b = 0; b < spec.bits / 8; ++b) row[x * spec.bits / 8 + b] = static_cast<std::uint8_t>(v >> (8 * b));
      } else {
        const int bit = x * spec.bits;
        row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - spec.bits - bit % 8));
      }
    }
    rows.insert(rows.end(), row.begin(), row.end());
  }
  info.insert(info.end(), rows.begin(), rows.end());
  return info;
}

// A whole BMP file: the file header, then the DIB.
inline std::vector<std::uint8_t> WriteBmp(const BmpSpec& spec) {
  const std::vector<std::uint8_t> dib = WriteDib(spec);
  const std::size_t stride = ((spec.width * spec.bits + 31) / 32) * 4;
  const auto offset = static_cast<std::uint32_t>(14 + dib.size() - stride * spec.height);
  std::vector<std::uint8_t> file{'B', 'M'};
  Put(file, static_cast<std::uint32_t>(14 + dib.size()), 4);
  Put(file, 0, 4);
  Put(file, offset, 4);
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

}  // namespace win::gdi::test
