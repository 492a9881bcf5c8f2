// bannerforge FILE: writes the main window's banner, a 26 x 25 baseline JPEG: a rounded tile with a
// blue-to-teal gradient and a white feed sign (a dot and two arcs), its corners on the window's face
// colour. Edges come from 4 x 4 supersampling; the output depends on nothing but this file and
// libjpeg's encoder.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <vector>

#include <jpeglib.h>  // after <cstdio>: it needs FILE and size_t

namespace {

constexpr int kWidth = 26, kHeight = 25, kSamples = 4;
constexpr double kCornerRadius = 5.5;

struct Rgb {
  double R, G, B;
};
constexpr Rgb kFace = {212, 208, 200};  // the window's face colour around the tile
constexpr Rgb kTop = {38, 92, 196}, kBottom = {24, 150, 150};
constexpr Rgb kSign = {255, 255, 255};

bool InTile(double x, double y) {
  const double cx = std::clamp(x, kCornerRadius, kWidth - kCornerRadius);
  const double cy = std::clamp(y, kCornerRadius, kHeight - kCornerRadius);
  return std::hypot(x - cx, y - cy) <= kCornerRadius;
}

// The feed sign centred on the tile's lower left: a dot and two quarter rings around it.
bool InSign(double x, double y) {
  const double ox = 7.0, oy = 18.0;
  const double r = std::hypot(x - ox, y - oy);
  if (r <= 2.2) return true;
  if (x < ox - 1.0 || y > oy + 1.0) return false;
  return (r >= 5.5 && r <= 8.0) || (r >= 10.5 && r <= 13.0);
}

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

std::vector<JSAMPLE> Draw() {
  std::vector<JSAMPLE> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const double px = x + (sx + 0.5) / kSamples, py = y + (sy + 0.5) / kSamples;
          Rgb c = kFace;
          if (InTile(px, py)) c = InSign(px, py) ? kSign : Mix(kTop, kBottom, py / kHeight);
          sum = {sum.R + c.R, sum.G + c.G, sum.B + c.B};
        }
      constexpr double n = kSamples * kSamples;
      JSAMPLE* p = &rgb[(static_cast<std::size_t>(y) * kWidth + x) * 3];
      p[0] = static_cast<JSAMPLE>(std::lround(sum.R / n));
      p[1] = static_cast<JSAMPLE>(std::lround(sum.G / n));
      p[2] = static_cast<JSAMPLE>(std::lround(sum.B / n));
    }
  return rgb;
}

bool WriteJpeg(const char* path, std::vector<JSAMPLE>& rgb) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = kWidth;
  info.image_height = kHeight;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  // Full-resolution colour: at this size halved chroma would smear the sign's edges.
  for (int i = 0; i < info.num_components; ++i) info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = &rgb[static_cast<std::size_t>(info.next_scanline) * kWidth * 3];
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bannerforge FILE\n");
    return 2;
  }
  std::vector<JSAMPLE> rgb = Draw();
  if (!WriteJpeg(argv[1], rgb)) {
    std::fprintf(stderr, "bannerforge: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
