// glyphforge DIR: writes the standard glyph strips SF.png, SR.png, SD.png, SE.png and SC.png into
// DIR. Each is 48 x 16 RGBA, three 16 x 16 cells of one shape (normal, hot, pressed), with soft
// edges from 4 x 4 supersampling. The output depends on nothing but this file and libpng's encoder.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tools/pngwriter/PngWriter.h"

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

vesp::png::Pixels DrawStrip(const Shape& shape) {
  vesp::png::Pixels strip{kWidth, kHeight, 4, {}, {}};
  strip.Bytes.resize(static_cast<std::size_t>(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const int cell = x / kCell;
      // The pressed cell sits one pixel lower and to the right.
      const double shift = cell == 2 ? 1.0 : 0.0;
      int covered = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          covered += shape(x % kCell + (sx + 0.5) / 4 - shift, y + (sy + 0.5) / 4 - shift) ? 1 : 0;
      std::uint8_t* p = &strip.Bytes[(static_cast<std::size_t>(y) * kWidth + x) * 4];
      const Rgb c = kCellColours[cell];
      p[0] = c.R, p[1] = c.G, p[2] = c.B;
      p[3] = static_cast<std::uint8_t>((covered * 255 + 8) / 16);
    }
  return strip;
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
    // The skin's decoder knows the gamma chunk alone, so the strips name their gamma that way.
    if (!vesp::png::WriteFile(path, DrawStrip(glyph.Draw), vesp::png::ColorChunk::GammaOnly)) {
      std::fprintf(stderr, "glyphforge: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
