#pragma once
// JPEG files for tests, made with libjpeg.
#include <cstdint>
#include <cstdio>  // before jpeglib.h: it needs FILE and size_t
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace vesp::test {

// `components` samples per pixel in `input`, from a function of (x, y, component).
struct JpegEncoding {
  int width = 16;
  int height = 8;
  J_COLOR_SPACE input = JCS_RGB;
  int components = 3;
  J_COLOR_SPACE stored = JCS_YCbCr;  // the colour space inside the file
  int quality = 100;
  bool progressive = false;
  std::function<std::uint8_t(int x, int y, int component)> sample;
  // Full-resolution chroma keeps flat colours and sharp edges; else the library's default subsampling.
  bool fullChroma = true;
};

std::vector<std::uint8_t> EncodeJpeg(const JpegEncoding& encoding);

// A baseline JPEG at full quality whose pixel (x, y) has the colour $RRGGBB that Colour gives: flat
// 8 x 8 blocks decode to their colour.
std::vector<std::uint8_t> MakeJpeg(int width, int height, const std::function<std::uint32_t(int x, int y)>& Colour);

}  // namespace vesp::test
