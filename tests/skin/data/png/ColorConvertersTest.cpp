// Known values of every row converter of the colour manager, one table per family. The expected
// pixels are worked out by hand from the formulas (the arithmetic is in the comments) and chosen so
// that a wrong coefficient, a swapped channel, a missing byte swap or a rounding where the rules
// truncate gives another result.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/skin/data/png/ColorManagerSetup.h"

namespace skin::test {

namespace {

using P = PixelScheme;

struct RowCase {
  P Source;
  int SourceBits;
  ConvertOptions SourceOptions;
  P Target;
  int TargetBits;
  ConvertOptions TargetOptions;
  std::uint8_t Mask;
  int Count;
  int Planes;   // 0: In is one interleaved row; else In is split into this many planes
  Bytes In;     // interleaved samples in the scheme's order
  Bytes Start;  // the target row before the call
  Bytes Out;
};

// Converts the case's row through the manager and returns the target row.
Bytes Run(const RowCase& c) {
  TColorManager m;
  Configure(m, c.Source, c.SourceBits, c.Target, c.TargetBits, c.SourceOptions, c.TargetOptions);
  std::vector<Bytes> planes;
  std::vector<const std::uint8_t*> rows;
  if (c.Planes == 0) {
    rows.push_back(c.In.data());
  } else {
    const std::size_t sampleBytes = c.SourceBits == 16 ? 2 : 1, pixelBytes = sampleBytes * c.Planes;
    planes.resize(c.Planes);
    for (std::size_t i = 0; i < c.In.size(); ++i) planes[i % pixelBytes / sampleBytes].push_back(c.In[i]);
    for (const Bytes& plane : planes) rows.push_back(plane.data());
  }
  Bytes out = c.Start;
  m.ConvertRow(rows, out.data(), c.Count, c.Mask);
  return out;
}

void ExpectRows(const std::vector<RowCase>& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Run(cases[i]), cases[i].Out) << "row " << i;
}

constexpr ConvertOptions kSwap = SwapBytes16, kGamma = ApplyGamma;

TEST(ColorConverters, IndexedAndBitFieldRows) {
  // clang-format off
  ExpectRows({
      // 2 -> 4 bits: MulDiv16(v, 15, 3) turns 0, 1, 2, 3 into 0, 5, 10, 15.
      {P::Indexed, 2, 0, P::Indexed, 4, 0, 0xFF, 4, 0, {0b00011011}, {0, 0}, {0x05, 0xAF}},
      // 4 -> 2 bits: 7, 8, 15, 0 -> v * 3 div 15 = 1, 1, 3, 0.
      {P::Indexed, 4, 0, P::Indexed, 2, 0, 0xFF, 4, 0, {0x78, 0xF0}, {0}, {0b01011100}},
      {P::Gray, 1, 0, P::Gray, 8, 0, 0xFF, 3, 0, {0b10100000}, {7, 7, 7}, {255, 0, 255}},
      // Mask $88 puts consecutive source pixels into target pixels 0 and 4 and keeps the other bits.
      {P::Indexed, 1, 0, P::Indexed, 1, 0, 0x88, 16, 0, {0b11000000}, {0, 0}, {0b10001000, 0}},
      {P::Indexed, 8, 0, P::Indexed, 8, 0, 0x88, 16, 0,
       {1, 2, 3, 4}, Bytes(16, 0xEE),
       {1, 0xEE, 0xEE, 0xEE, 2, 0xEE, 0xEE, 0xEE, 3, 0xEE, 0xEE, 0xEE, 4, 0xEE, 0xEE, 0xEE}},
      // 16 -> 16: copied, swapped from big-endian.
      {P::Indexed, 16, kSwap, P::Indexed, 16, 0, 0xFF, 2, 0,
       {0x12, 0x34, 0xAB, 0xCD}, Bytes(4), {0x34, 0x12, 0xCD, 0xAB}},
      {P::Indexed, 16, 0, P::Indexed, 16, 0, 0xFF, 2, 0, {0x12, 0x34, 0xAB, 0xCD}, Bytes(4), {0x12, 0x34, 0xAB, 0xCD}},
      {P::Indexed, 16, kSwap, P::Indexed, 16, 0, 0x40, 2, 0, {0x12, 0x34}, {9, 9, 9, 9}, {9, 9, 0x34, 0x12}},
      // 16 -> 4: MulDiv16(v, 15, 65535): $FFFF -> 15, $8000 -> 7 (7.5), $1111 -> 1 (exactly), $1110 -> 0.
      {P::Indexed, 16, kSwap, P::Indexed, 4, 0, 0xFF, 4, 0,
       {0xFF, 0xFF, 0x80, 0x00, 0x11, 0x11, 0x11, 0x10}, {0, 0}, {0xF7, 0x10}},
      // The same bytes little-endian: $FFFF, $0080 -> 0, $1111, $1011 -> 0.
      {P::Indexed, 16, 0, P::Indexed, 4, 0, 0xFF, 4, 0,
       {0xFF, 0xFF, 0x80, 0x00, 0x11, 0x11, 0x11, 0x10}, {0, 0}, {0xF0, 0x10}},
      // 16 -> 2 under mask $88: $4000 -> 0 (0.75), $C000 -> 2 (2.25) into pixels 0 and 4; the ones stay.
      {P::Indexed, 16, kSwap, P::Indexed, 2, 0, 0x88, 8, 0, {0x40, 0x00, 0xC0, 0x00}, {0xFF, 0xFF}, {0x3F, 0xBF}},
      // 3 -> 16: MulDiv16(v, 65535, 7): 1 -> 9362 ($2492), 6 -> 56172 ($DB6C); big-endian with SwapBytes16.
      {P::Indexed, 3, kSwap, P::Indexed, 16, 0, 0xFF, 2, 0, {0b00111000}, Bytes(4), {0x24, 0x92, 0xDB, 0x6C}},
      {P::Indexed, 3, 0, P::Indexed, 16, 0, 0xFF, 2, 0, {0b00111000}, Bytes(4), {0x92, 0x24, 0x6C, 0xDB}},
      {P::Indexed, 3, 0, P::Indexed, 16, 0, 0x40, 2, 0, {0b11100000}, Bytes(4, 9), {9, 9, 0xFF, 0xFF}},
  });
  // clang-format on
}

TEST(ColorConverters, GreyRows) {
  // clang-format off
  ExpectRows({
      // v * 255 div 65535: 65535 -> 255, 65534 -> 254, 257 -> 1, 256 -> 0, $8000 -> 127.
      {P::Gray, 16, kSwap, P::Gray, 8, 0, 0xFF, 5, 0,
       {0xFF, 0xFF, 0xFF, 0xFE, 0x01, 0x01, 0x01, 0x00, 0x80, 0x00}, Bytes(5), {255, 254, 1, 0, 127}},
      // The alpha sample is stepped over and never written.
      {P::GrayAlpha, 16, kSwap, P::Indexed, 8, 0, 0xFF, 2, 0,
       {0xFF, 0xFF, 0x00, 0x00, 0x80, 0x80, 0xFF, 0xFF}, Bytes(2), {255, 128}},
      {P::GrayAlpha, 8, 0, P::Gray, 8, 0, 0xFF, 2, 2, {10, 1, 20, 2}, Bytes(2), {10, 20}},
      // 8 -> 16: v * 65535 div 255 = 257 v, little-endian.
      {P::Gray, 8, 0, P::Gray, 16, 0, 0xFF, 2, 0, {1, 200}, Bytes(4), {1, 1, 200, 200}},
      {P::Gray, 16, kSwap, P::Gray, 16, 0, 0xFF, 1, 0, {0x12, 0x34}, Bytes(2), {0x34, 0x12}},
      {P::Gray, 16, 0, P::Gray, 16, 0, 0xFF, 1, 0, {0x12, 0x34}, Bytes(2), {0x12, 0x34}},
      // No gamma on grey rows.
      {P::Gray, 16, kSwap, P::Gray, 8, kGamma, 0x40, 2, 0, {0x40, 0xFF}, {9, 9}, {9, 64}},
  });
  // clang-format on
}

TEST(ColorConverters, RgbAndBgrRows) {
  // clang-format off
  ExpectRows({
      {P::RGB, 8, 0, P::BGR, 8, 0, 0xFF, 1, 0, {10, 20, 30}, Bytes(3), {30, 20, 10}},
      {P::RGBA, 8, 0, P::BGRA, 8, 0, 0xFF, 1, 0, {10, 20, 30, 40}, Bytes(4), {30, 20, 10, 40}},
      // Source alpha stepped over; a target alpha with no source alpha is left as it was.
      {P::RGBA, 8, 0, P::BGR, 8, 0, 0xFF, 2, 0, {10, 20, 30, 40, 50, 60, 70, 80}, Bytes(6), {30, 20, 10, 70, 60, 50}},
      {P::RGB, 8, 0, P::BGRA, 8, 0, 0xFF, 1, 0, {10, 20, 30}, {9, 9, 9, 99}, {30, 20, 10, 99}},
      {P::RGB, 8, 0, P::RGB, 8, 0, 0x40, 2, 0, {10, 20, 30}, Bytes(6, 9), {9, 9, 9, 10, 20, 30}},
      {P::RGBA, 8, 0, P::RGBA, 8, 0, 0xFF, 1, 0, {10, 20, 30, 40}, Bytes(4), {10, 20, 30, 40}},
      {P::BGR, 8, 0, P::RGB, 8, 0, 0xFF, 1, 0, {10, 20, 30}, Bytes(3), {30, 20, 10}},
      {P::BGRA, 8, 0, P::BGRA, 8, 0, 0xFF, 1, 0, {10, 20, 30, 40}, Bytes(4), {10, 20, 30, 40}},
      {P::BGRA, 8, 0, P::RGBA, 8, 0, 0xFF, 1, 0, {10, 20, 30, 40}, Bytes(4), {30, 20, 10, 40}},
      // 16 -> 8, v * 255 div 65535: $12FF -> 18 (18.9), $8000 -> 127 (127.5), $FE01 -> 253.
      {P::RGB, 16, kSwap, P::RGB, 8, 0, 0xFF, 1, 0, {0x12, 0xFF, 0x80, 0x00, 0xFE, 0x01}, Bytes(3), {18, 127, 253}},
      {P::RGB, 16, 0, P::BGR, 8, 0, 0xFF, 1, 0, {0xFF, 0x12, 0x00, 0x80, 0x01, 0xFE}, Bytes(3), {253, 127, 18}},
      // Mask $88 over five target pixels: pixels 0 and 4 from source pixels 0 and 1.
      {P::RGB, 16, kSwap, P::BGR, 8, 0, 0x88, 5, 0,
       {0x12, 0xFF, 0x80, 0x00, 0xFE, 0x01, 0, 0, 0, 0, 0xFF, 0xFF}, Bytes(15, 9),
       {253, 127, 18, 9, 9, 9, 9, 9, 9, 9, 9, 9, 255, 0, 0}},
      // 16-bit targets take the colour order of 8-bit ones, each sample little-endian.
      {P::RGB, 16, kSwap, P::RGB, 16, 0, 0xFF, 1, 0,
       {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}, Bytes(6), {0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A}},
      {P::RGBA, 16, kSwap, P::BGRA, 16, 0, 0xFF, 1, 0,
       {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}, Bytes(8), {0xBC, 0x9A, 0x78, 0x56, 0x34, 0x12, 0xF0, 0xDE}},
      {P::BGR, 8, 0, P::RGB, 16, 0, 0xFF, 1, 0, {1, 2, 255}, Bytes(6), {0xFF, 0xFF, 2, 2, 1, 1}},
      {P::RGBA, 8, 0, P::RGBA, 16, 0, 0xFF, 1, 0, {10, 20, 30, 40}, Bytes(8), {10, 10, 20, 20, 30, 30, 40, 40}},
      // Gamma 1 / 2.2: 64 -> 136, 128 -> 186; never on alpha, never on 16-bit targets.
      {P::RGB, 8, 0, P::BGR, 8, kGamma, 0xFF, 1, 0, {0, 64, 128}, Bytes(3), {186, 136, 0}},
      {P::RGBA, 8, 0, P::BGRA, 8, kGamma, 0xFF, 1, 0, {64, 64, 64, 64}, Bytes(4), {136, 136, 136, 64}},
      {P::RGB, 16, kSwap, P::RGB, 16, kGamma, 0xFF, 1, 0, {0x40, 0x40, 0, 0, 0, 0}, Bytes(6), {0x40, 0x40, 0, 0, 0, 0}},
      // Planes, one per sample.
      {P::RGBA, 8, 0, P::BGRA, 8, 0, 0xFF, 2, 4,
       {10, 20, 30, 40, 50, 60, 70, 80}, Bytes(8), {30, 20, 10, 40, 70, 60, 50, 80}},
      {P::BGR, 16, kSwap, P::RGB, 8, 0, 0x40, 2, 3, {10, 0xFF, 20, 0xFF, 30, 0xFF}, Bytes(6, 9), {9, 9, 9, 30, 20, 10}},
  });
  // clang-format on
}

TEST(ColorConverters, CmykRows) {
  // 255 - (X - X * K div 255 + K) with C, M, Y, K = 201, 90, 10, 53:
  //   red   255 - (201 - 41 + 53) = 42   (201 * 53 / 255 = 41.8, truncated)
  //   green 255 - (90 - 18 + 53) = 130   (18.7)
  //   blue  255 - (10 - 2 + 53) = 194    (2.08)
  // Full black: 255 - (X - X + 255) = 0; no ink: 255.
  // {v, $FF} read big-endian scales down to v; read little-endian it gives 254 or 255.
  const Bytes cmyk16 = {201, 0xFF, 90, 0xFF, 10, 0xFF, 53, 0xFF};
  // clang-format off
  ExpectRows({
      {P::CMYK, 8, 0, P::RGB, 8, 0, 0xFF, 3, 0,
       {201, 90, 10, 53, 0, 255, 128, 255, 0, 0, 0, 0}, Bytes(9), {42, 130, 194, 0, 0, 0, 255, 255, 255}},
      {P::CMYK, 8, 0, P::BGR, 8, 0, 0xFF, 1, 0, {201, 90, 10, 53}, Bytes(3), {194, 130, 42}},
      {P::CMYK, 16, kSwap, P::BGRA, 8, 0, 0xFF, 1, 4, cmyk16, {0, 0, 0, 77}, {194, 130, 42, 77}},
      {P::CMYK, 16, kSwap, P::RGB, 8, 0, 0x40, 2, 0, cmyk16, Bytes(6, 9), {9, 9, 9, 42, 130, 194}},
      // 257 v on a 16-bit target; gamma 1 / 2.2 on an 8-bit one: 42 -> 112, 130 -> 188, 194 -> 225.
      {P::CMYK, 8, 0, P::RGB, 16, 0, 0xFF, 1, 0, {201, 90, 10, 53}, Bytes(6), {42, 42, 130, 130, 194, 194}},
      {P::CMYK, 8, 0, P::RGB, 8, kGamma, 0xFF, 1, 0, {201, 90, 10, 53}, Bytes(3), {112, 188, 225}},
  });
  // clang-format on
}

TEST(ColorConverters, LabRows) {
  // L, a, b = 60, 20, -20 (bytes 60, 20, 236): fy = 76 / 116 = 0.65517;
  //   X = (0.04 + fy)^3 = 0.33595, Y = fy^3 = 0.28123, Z = (fy + 0.1)^3 = 0.43066;
  //   red   (2.998 X - 1.458 Y - 0.541 Z) * 255 = 92.86  -> 93
  //   green (-0.952 X + 1.893 Y + 0.059 Z) * 255 = 60.68 -> 61
  //   blue  (0.099 X - 0.198 Y + 1.099 Z) * 255 = 114.97 -> 115
  // L, a, b = 60, -20, 20: X = 0.23280, Z = 0.17111 -> 49.81, 81.81, 39.63 -> 50, 82, 40.
  // LabChromaOffset reads 20, 236 as -108, 108: X = 0.08470, Z = 0.00153 -> -40.0, 115.2, -11.6 -> 0, 115, 0.
  // LabByteRange reads 60 as 60 / 2.55 = 23.53: fy = 0.34077 -> 15.68, 6.99, 23.39 -> 16, 7, 23.
  // Both: bytes 153, 148, 108 are 60, 20, -20 again.
  // L = 5 is below 7.9996: Y = 5 / 903.3, X = 30 / 3893.5 + Y, Z = Y + 30 / 1557.4 -> 4.64, -0.17, 7.00
  //   -> 5, 0, 7 (the cube branch would give 3 for red).
  const Bytes lab16 = {60, 0xFF, 20, 0xFF, 236, 0xFF};
  // clang-format off
  ExpectRows({
      {P::CIELab, 8, 0, P::RGB, 8, 0, 0xFF, 3, 0,
       {60, 20, 236, 60, 236, 20, 5, 30, 226}, Bytes(9), {93, 61, 115, 50, 82, 40, 5, 0, 7}},
      {P::CIELab, 8, LabChromaOffset, P::RGB, 8, 0, 0xFF, 1, 0, {60, 20, 236}, Bytes(3), {0, 115, 0}},
      {P::CIELab, 8, LabByteRange, P::RGB, 8, 0, 0xFF, 1, 0, {60, 20, 236}, Bytes(3), {16, 7, 23}},
      {P::CIELab, 8, LabByteRange | LabChromaOffset, P::BGR, 8, 0, 0xFF, 1, 0,
       {153, 148, 108}, Bytes(3), {115, 61, 93}},
      {P::CIELab, 16, kSwap, P::BGR, 8, 0, 0xFF, 1, 3, lab16, Bytes(3), {115, 61, 93}},
      {P::CIELab, 16, kSwap, P::RGBA, 8, 0, 0x40, 2, 0, lab16, Bytes(8, 9), {9, 9, 9, 9, 93, 61, 115, 9}},
  });
  // clang-format on
}

TEST(ColorConverters, YCbCrRows) {
  // Factors from the luma weights 0.299, 0.587, 0.114: Cr to red 1.402, Cb to blue 1.772,
  // Cr to green 0.299 * 1.402 / 0.587 = 0.71414, Cb to green 0.114 * 1.772 / 0.587 = 0.34414.
  // Y, Cb, Cr = 100, 88, 200 (cb = -40, cr = 72):
  //   red   100 + Round(72 * 1.402 = 100.94) = 201
  //   green 100 - Round(-40 * 0.34414 = -13.77) - Round(72 * 0.71414 = 51.42) = 100 + 14 - 51 = 63
  //   blue  100 + Round(-40 * 1.772 = -70.88) = 29   (truncating would give 30)
  // Y, Cb, Cr = 250, 128, 250: red 250 + 171 clamps to 255, green 250 - 87 = 163, blue 250.
  // Y, Cb, Cr = 20, 200, 40 (cb = 72, cr = -88): red 20 - 123 -> 0, green 20 - 25 + 63 = 58, blue 20 + 128 = 148.
  // Gamma 1 / 2.2: 201 -> 229, 63 -> 135, 29 -> 95.
  const Bytes ycc16 = {100, 0xFF, 88, 0xFF, 200, 0xFF};
  // clang-format off
  ExpectRows({
      {P::YCbCr, 8, 0, P::RGB, 8, 0, 0xFF, 3, 0,
       {100, 88, 200, 250, 128, 250, 20, 200, 40}, Bytes(9), {201, 63, 29, 255, 163, 250, 0, 58, 148}},
      {P::YCbCr, 8, 0, P::BGR, 8, 0, 0xFF, 1, 0, {100, 88, 200}, Bytes(3), {29, 63, 201}},
      {P::YCbCr, 16, kSwap, P::RGBA, 8, 0, 0xFF, 1, 3, ycc16, {0, 0, 0, 77}, {201, 63, 29, 77}},
      {P::YCbCr, 16, kSwap, P::BGR, 8, 0, 0x40, 2, 0, ycc16, Bytes(6, 9), {9, 9, 9, 29, 63, 201}},
      {P::YCbCr, 8, 0, P::RGB, 8, kGamma, 0xFF, 1, 0, {100, 88, 200}, Bytes(3), {229, 135, 95}},
  });
  // clang-format on
}

TEST(ColorConverters, PhotoYccRows) {
  // Chroma centred on 156 (Cb) and 137 (Cr). Y, Cb, Cr = 100, 88, 200 (cb = -68, cr = 63):
  //   red   100 + Round(63 * 1.402 = 88.33) = 188
  //   green 100 - Round(-68 * 0.34414 = -23.40) - Round(63 * 0.71414 = 44.99) = 100 + 23 - 45 = 78
  //   blue  100 + Round(-68 * 1.772 = -120.496) = -20 -> 0
  // Y, Cb, Cr = 20, 200, 40 (cb = 44, cr = -97): red 20 - 136 -> 0, green 20 - 15 + 69 = 74, blue 20 + 78 = 98.
  // clang-format off
  ExpectRows({
      {P::PhotoYCC, 8, 0, P::RGB, 8, 0, 0xFF, 2, 0, {100, 88, 200, 20, 200, 40}, Bytes(6), {188, 78, 0, 0, 74, 98}},
      {P::PhotoYCC, 8, 0, P::BGRA, 8, 0, 0xFF, 1, 0, {20, 200, 40}, {1, 1, 1, 77}, {98, 74, 0, 77}},
      {P::PhotoYCC, 8, 0, P::BGR, 16, 0, 0xFF, 1, 0, {100, 88, 200}, Bytes(6), {0, 0, 78, 78, 188, 188}},
      {P::PhotoYCC, 16, kSwap, P::RGB, 8, 0, 0x40, 2, 3,
       {100, 0xFF, 88, 0xFF, 200, 0xFF}, Bytes(6, 9), {9, 9, 9, 188, 78, 0}},
  });
  // clang-format on
}

}  // namespace

}  // namespace skin::test
