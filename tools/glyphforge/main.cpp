// glyphforge DIR: writes the standard glyph strips SF.png, SR.png, SD.png, SE.png and SC.png into
// DIR. Each is 48 x 16 RGBA, three 16 x 16 cells of one shape (normal, hot, pressed), with soft
// edges from 4 x 4 supersampling. The output depends on nothing but this file.
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kCell = 16, kCells = 3, kWidth = kCell * kCells, kHeight = kCell;

// Whether the point (x, y) of a 16 x 16 cell, in pixels from its top-left corner, is inside.
using Shape = std::function<bool(double x, double y)>;

bool NearSegment(double x, double y, double ax, double ay, double bx, double by, double halfWidth) {
  const double dx = bx - ax, dy = by - ay;
  const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) <= halfWidth;
}

const Shape kDisc = [](double x, double y) { return std::hypot(x - 8, y - 8) <= 5.5; };
const Shape kFrame = [](double x, double y) {
  const bool outer = x >= 2.5 && x <= 13.5 && y >= 2.5 && y <= 13.5;
  const bool inner = x > 4.5 && x < 11.5 && y > 4.5 && y < 11.5;
  return outer && !inner;
};
const Shape kArrowDown = [](double x, double y) { return y >= 5 && y <= 11 && std::abs(x - 8) <= (11 - y) * 0.9; };
const Shape kCross = [](double x, double y) {
  return NearSegment(x, y, 4, 4, 12, 12, 1.4) || NearSegment(x, y, 12, 4, 4, 12, 1.4);
};
const Shape kCheck = [](double x, double y) {
  return NearSegment(x, y, 3.5, 8.5, 6.5, 11.5, 1.4) || NearSegment(x, y, 6.5, 11.5, 12.5, 4.5, 1.4);
};

struct Rgb {
  std::uint8_t R, G, B;
};
// Normal, hot and pressed cells.
constexpr Rgb kCellColours[kCells] = {{64, 64, 72}, {24, 96, 200}, {16, 48, 120}};

std::vector<std::uint8_t> DrawStrip(const Shape& shape) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const int cell = x / kCell;
      // The pressed cell sits one pixel lower and to the right.
      const double shift = cell == 2 ? 1.0 : 0.0;
      int covered = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          covered += shape(x % kCell + (sx + 0.5) / 4 - shift, y + (sy + 0.5) / 4 - shift) ? 1 : 0;
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
      const Rgb c = kCellColours[cell];
      p[0] = c.R, p[1] = c.G, p[2] = c.B;
      p[3] = static_cast<std::uint8_t>((covered * 255 + 8) / 16);
    }
  return rgba;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, static_cast<std::uint32_t>(crc32(0, &out[start], static_cast<uInt>(out.size() - start))));
}

std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& rgba) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutU32(header, kWidth);
  PutU32(header, kHeight);
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, not interlaced
  PutChunk(out, "IHDR", header);
  std::vector<std::uint8_t> gamma;
  PutU32(gamma, 45455);
  PutChunk(out, "gAMA", gamma);
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < kHeight; ++y) {
    raw.push_back(0);  // no filter
    const auto row = rgba.begin() + static_cast<std::ptrdiff_t>(y) * kWidth * 4;
    raw.insert(raw.end(), row, row + kWidth * 4);
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(size);
  compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
  packed.resize(size);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: glyphforge DIR\n");
    return 2;
  }
  const struct {
    const char* Name;
    const Shape& Draw;
  } glyphs[] = {{"SF", kDisc}, {"SR", kFrame}, {"SD", kArrowDown}, {"SE", kCross}, {"SC", kCheck}};
  for (const auto& glyph : glyphs) {
    const std::string path = std::string(argv[1]) + "/" + glyph.Name + ".png";
    const std::vector<std::uint8_t> file = EncodePng(DrawStrip(glyph.Draw));
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(file.data(), 1, file.size(), f) != file.size() || std::fclose(f) != 0) {
      std::fprintf(stderr, "glyphforge: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
