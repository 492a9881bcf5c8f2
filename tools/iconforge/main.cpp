// iconforge FILE: writes the program's icon, an icon file with a 16 x 16 and a 32 x 32 image of 32 bits
// (colour and alpha, with the AND mask the format asks for): an evening star on a dusk disc, sending
// two arcs up and to the right. Edges are soft from 4 x 4 supersampling; the output depends on nothing
// but this file.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

struct Rgba {
  double R = 0, G = 0, B = 0, A = 0;
};

Rgba Over(const Rgba& top, const Rgba& below) {
  const double a = top.A + below.A * (1 - top.A);
  if (a <= 0) return {};
  auto mix = [&](double t, double b) { return (t * top.A + b * below.A * (1 - top.A)) / a; };
  return {mix(top.R, below.R), mix(top.G, below.G), mix(top.B, below.B), a};
}

// The picture at (x, y) in a 16-unit square.
Rgba Sample(double x, double y) {
  Rgba c;
  const double cx = 8, cy = 8;
  if (std::hypot(x - cx, y - cy) <= 7.6) {
    const double t = std::clamp(y / 16, 0.0, 1.0);
    c = Over({58 + (27 - 58) * t, 65 + (32 - 65) * t, 112 + (56 - 112) * t, 1}, c);
  }
  const double sx = 5.2, sy = 10.8;  // the star
  const double d = std::hypot(x - sx, y - sy);
  for (double radius : {5.2, 8.2}) {
    const bool upRight = x >= sx - 0.6 && y <= sy + 0.6;
    if (upRight && std::abs(d - radius) <= 0.75 && std::hypot(x - cx, y - cy) <= 7.1) c = Over({244, 245, 251, 1}, c);
  }
  // Four points: thin along the axes, a round heart.
  const double dx = std::abs(x - sx), dy = std::abs(y - sy);
  if (d <= 1.3 || (dx <= 0.5 && dy <= 3.0) || (dy <= 0.5 && dx <= 3.0)) c = Over({246, 200, 95, 1}, c);
  return c;
}

struct Image {
  int Size;
  std::vector<Rgba> Pixels;  // top-down
};

Image Draw(int size) {
  Image image{size, {}};
  const double unit = 16.0 / size;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Rgba sum;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const Rgba s = Sample((x + (sx + 0.5) / 4) * unit, (y + (sy + 0.5) / 4) * unit);
          sum.R += s.R * s.A, sum.G += s.G * s.A, sum.B += s.B * s.A, sum.A += s.A;
        }
      image.Pixels.push_back(sum.A > 0 ? Rgba{sum.R / sum.A, sum.G / sum.A, sum.B / sum.A, sum.A / 16} : Rgba{});
    }
  return image;
}

void Put16(std::vector<std::uint8_t>& out, unsigned v) { out.push_back(v & 0xFF), out.push_back((v >> 8) & 0xFF); }
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) { Put16(out, v & 0xFFFF), Put16(out, v >> 16); }
std::uint8_t Byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }

// One image as the format stores it: a bitmap header of twice the height, the colour rows bottom-up,
// then the AND mask (set where the picture is see-through).
std::vector<std::uint8_t> Entry(const Image& image) {
  const int n = image.Size, maskStride = (n + 31) / 32 * 4;
  std::vector<std::uint8_t> out;
  Put32(out, 40), Put32(out, n), Put32(out, 2 * n), Put16(out, 1), Put16(out, 32), Put32(out, 0);
  Put32(out, static_cast<std::uint32_t>(n * n * 4 + maskStride * n));
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  for (int y = n - 1; y >= 0; --y)
    for (int x = 0; x < n; ++x) {
      const Rgba& p = image.Pixels[static_cast<std::size_t>(y * n + x)];
      out.push_back(Byte(p.B)), out.push_back(Byte(p.G)), out.push_back(Byte(p.R)), out.push_back(Byte(p.A * 255));
    }
  for (int y = n - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(maskStride), 0);
    for (int x = 0; x < n; ++x)
      if (image.Pixels[static_cast<std::size_t>(y * n + x)].A < 0.5 / 255)
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: iconforge FILE\n";
    return 2;
  }
  std::vector<std::vector<std::uint8_t>> entries;
  const int sizes[] = {16, 32};
  for (int size : sizes) entries.push_back(Entry(Draw(size)));
  std::vector<std::uint8_t> file;
  Put16(file, 0), Put16(file, 1), Put16(file, static_cast<unsigned>(entries.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    file.push_back(static_cast<std::uint8_t>(sizes[i])), file.push_back(static_cast<std::uint8_t>(sizes[i]));
    file.push_back(0), file.push_back(0), Put16(file, 1), Put16(file, 32);
    Put32(file, static_cast<std::uint32_t>(entries[i].size())), Put32(file, offset);
    offset += static_cast<std::uint32_t>(entries[i].size());
  }
  for (const auto& e : entries) file.insert(file.end(), e.begin(), e.end());
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) {
    std::cerr << "iconforge: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
