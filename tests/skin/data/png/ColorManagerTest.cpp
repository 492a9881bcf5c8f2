// The colour manager's settings, its choice of converter, the gamma table and the palettes. The
// known values of each row converter are in ColorConvertersTest.cpp.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/skin/data/png/ColorManagerSetup.h"

namespace skin::test {

using cl::TPixelFormat;

namespace {

const std::string kBitsText = "Color depth is invalid. Bits per sample must be 1, 2, 4, 8 or 16.";
const std::string kSamplesText = "Sample count per pixel does not correspond to the given color scheme.";
const std::string kMixText = "Conversion between indexed and non-indexed pixel formats is not supported.";
const std::string kNoMethodText = "Color conversion failed. Could not find a proper method.";

TEST(ColorManager, SettersRejectValuesOutsideTheirRanges) {
  TColorManager m;
  EXPECT_EQ(MessageOf([&] { m.SetSourceBitsPerSample(0); }), kBitsText);
  EXPECT_EQ(MessageOf([&] { m.SetTargetBitsPerSample(17); }), kBitsText);
  EXPECT_EQ(MessageOf([&] { m.SetSourceSamplesPerPixel(5); }), kSamplesText);
  EXPECT_EQ(MessageOf([&] { m.SetTargetSamplesPerPixel(0); }), kSamplesText);
  // Values inside 1..16 pass the test, even those no picture uses.
  m.SetSourceBitsPerSample(3);
  EXPECT_EQ(m.SourceBitsPerSample(), 3);
}

TEST(ColorManager, ConverterChoiceAndItsErrors) {
  struct Case {
    PixelScheme Source;
    int SourceBits;
    PixelScheme Target;
    int TargetBits;
    std::string Message;
  };
  const Case cases[] = {
      {PixelScheme::Gray, 8, PixelScheme::GrayAlpha, 8, kMixText},
      {PixelScheme::RGB, 8, PixelScheme::Indexed, 8, kMixText},
      {PixelScheme::CMYK, 8, PixelScheme::Gray, 8, kMixText},
      {PixelScheme::Indexed, 8, PixelScheme::BGR, 8, kMixText},
      // Grey with alpha into indexed is allowed.
      {PixelScheme::GrayAlpha, 8, PixelScheme::Indexed, 8, "no exception"},
      {PixelScheme::GrayAlpha, 16, PixelScheme::Gray, 16, "no exception"},
      {PixelScheme::Indexed, 16, PixelScheme::Indexed, 3, "no exception"},
      {PixelScheme::Indexed, 5, PixelScheme::Indexed, 16, "no exception"},
      {PixelScheme::Gray, 4, PixelScheme::Gray, 8, "no exception"},
      {PixelScheme::Scheme8, 8, PixelScheme::BGR, 8, kNoMethodText},
      {PixelScheme::Unknown, 8, PixelScheme::RGB, 8, kNoMethodText},
      {PixelScheme::RGB, 8, PixelScheme::CMYK, 8, kNoMethodText},
      {PixelScheme::GrayAlpha, 4, PixelScheme::Indexed, 8, kNoMethodText},
      // The colour and grey converters know 8- and 16-bit samples only.
      {PixelScheme::RGB, 5, PixelScheme::BGR, 8, kNoMethodText},
      {PixelScheme::YCbCr, 8, PixelScheme::RGB, 12, kNoMethodText},
      {PixelScheme::Gray, 12, PixelScheme::Gray, 16, kNoMethodText},
  };
  for (const Case& c : cases) {
    TColorManager m;
    Configure(m, c.Source, c.SourceBits, c.Target, c.TargetBits);
    std::uint8_t in[16] = {}, out[16] = {};
    EXPECT_EQ(MessageOf([&] { m.ConvertRow(in, out, 1, 0xFF); }), c.Message)
        << int(c.Source) << "/" << c.SourceBits << " -> " << int(c.Target) << "/" << c.TargetBits;
  }
}

TEST(ColorManager, PlanesMustCoverEverySampleOfTheScheme) {
  TColorManager m;
  Configure(m, PixelScheme::RGBA, 8, PixelScheme::BGRA, 8);
  const std::uint8_t red[1] = {1}, green[1] = {2}, blue[1] = {3};
  const std::uint8_t* three[] = {red, green, blue};
  std::uint8_t out[4] = {9, 9, 9, 9};
  EXPECT_EQ(MessageOf([&] { m.ConvertRow(three, out, 1, 0xFF); }), kSamplesText);
  EXPECT_EQ(MessageOf([&] { m.ConvertRow(SourceRows(), out, 1, 0xFF); }), kSamplesText);
  // A row of no pixels writes nothing, also where a bit copy would reach for the bytes.
  m.SetSourceScheme(PixelScheme::Indexed);
  m.SetTargetScheme(PixelScheme::Indexed);
  m.ConvertRow(red, out, -8, 0xFF);
  EXPECT_EQ(Bytes(out, out + 4), (Bytes{9, 9, 9, 9}));
}

TEST(ColorManager, SettingsChangedBetweenRowsTakeEffect) {
  TColorManager m;
  Configure(m, PixelScheme::YCbCr, 8, PixelScheme::RGB, 8);
  const std::uint8_t in[3] = {100, 88, 200};
  Bytes out(3);
  m.ConvertRow(in, out.data(), 1, 0xFF);
  EXPECT_EQ(out, (Bytes{201, 63, 29}));
  // PhotoYCC centres its chroma elsewhere: its tables are made anew.
  m.SetSourceScheme(PixelScheme::PhotoYCC);
  m.ConvertRow(in, out.data(), 1, 0xFF);
  EXPECT_EQ(out, (Bytes{188, 78, 0}));
  m.SetTargetScheme(PixelScheme::BGR);
  m.ConvertRow(in, out.data(), 1, 0xFF);
  EXPECT_EQ(out, (Bytes{0, 78, 188}));
}

TEST(ColorManager, GammaAppliesToColourNotToAlpha) {
  TColorManager m;
  Configure(m, PixelScheme::RGBA, 16, PixelScheme::BGRA, 8, SwapBytes16, ApplyGamma);
  m.SetGamma(1.0f, 2.2f);
  const Bytes in = {0x40, 0x40, 0x80, 0x80, 0xFF, 0xFF, 0x40, 0x40};
  Bytes out(4);
  m.ConvertRow(in.data(), out.data(), 1, 0xFF);
  // 0x4040 -> 64 -> 136, 0x8080 -> 128 -> 186 (Round((v / 255) ^ (1 / 2.2) * 255)); alpha stays 64.
  EXPECT_EQ(out, (Bytes{255, 186, 136, 64}));
}

TEST(ColorManager, GammaTableDefaultsAndNonPositiveValues) {
  TColorManager a, b;
  a.SetGamma(0.0f, 0.0f);
  b.SetGamma(1.0f, 2.2f);
  EXPECT_EQ(a.GammaTable(), b.GammaTable());
  EXPECT_FLOAT_EQ(a.MainGamma(), 1.0f);
  EXPECT_FLOAT_EQ(a.DisplayGamma(), 2.2f);
  EXPECT_EQ(b.GammaTable()[0], 0);
  EXPECT_EQ(b.GammaTable()[1], 21);
  EXPECT_EQ(b.GammaTable()[128], 186);
  EXPECT_EQ(b.GammaTable()[255], 255);
}

TEST(ColorManager, GrayscalePalettes) {
  TColorManager m;
  m.SetTargetBitsPerSample(4);
  m.SetTargetSamplesPerPixel(1);
  const Palette dark = m.CreateGrayscalePalette(false);
  ASSERT_EQ(dark.size(), 16u);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(dark[i], (PaletteEntry{std::uint8_t(17 * i), std::uint8_t(17 * i), std::uint8_t(17 * i)}));
  const Palette light = m.CreateGrayscalePalette(true);
  EXPECT_EQ(light.front(), (PaletteEntry{255, 255, 255}));
  EXPECT_EQ(light.back(), (PaletteEntry{0, 0, 0}));
  m.SetTargetBitsPerSample(8);
  EXPECT_EQ(m.CreateGrayscalePalette(false).size(), 256u);
}

TEST(ColorManager, ColourPaletteFromEveryDataFormat) {
  using F = PaletteDataFormat;
  struct Case {
    F Format;
    bool Reversed;
    ConvertOptions SourceOptions, TargetOptions;
    std::vector<Bytes> Data;  // one interleaved row or three planes
    Palette Expected;
  };
  // Two colours each, telling the component order, the skipped fourth byte and the 16-bit byte
  // order apart: {v, $FF} read big-endian is v * 256 + 255 and scales down to v (a rounding scale
  // would give v + 1), read little-endian it scales to 254 or 255.
  // clang-format off
  const Case cases[] = {
      {F::Interleaved8Triple, false, 0, 0, {{10, 20, 30, 40, 50, 60}}, {{10, 20, 30}, {40, 50, 60}}},
      {F::Interleaved8Triple, true, 0, 0, {{10, 20, 30, 40, 50, 60}}, {{30, 20, 10}, {60, 50, 40}}},
      {F::Interleaved8Quad, false, 0, 0, {{10, 20, 30, 99, 40, 50, 60, 99}}, {{10, 20, 30}, {40, 50, 60}}},
      {F::Interleaved8Quad, true, 0, 0, {{10, 20, 30, 99, 40, 50, 60, 99}}, {{30, 20, 10}, {60, 50, 40}}},
      // Planes are red, green, blue whatever the flag.
      {F::Plane8Triple, true, 0, 0, {{10, 40}, {20, 50}, {30, 60}}, {{10, 20, 30}, {40, 50, 60}}},
      {F::Plane8Quad, false, 0, 0, {{10, 40}, {20, 50}, {30, 60}}, {{10, 20, 30}, {40, 50, 60}}},
      // Interleaved 16-bit data is blue first unless reversed.
      {F::Interleaved16Triple, false, SwapBytes16, 0,
       {{10, 0xFF, 20, 0xFF, 30, 0xFF, 40, 0xFF, 50, 0xFF, 60, 0xFF}}, {{30, 20, 10}, {60, 50, 40}}},
      {F::Interleaved16Triple, true, SwapBytes16, 0,
       {{10, 0xFF, 20, 0xFF, 30, 0xFF, 40, 0xFF, 50, 0xFF, 60, 0xFF}}, {{10, 20, 30}, {40, 50, 60}}},
      {F::Interleaved16Triple, true, 0, 0,
       {{0xFF, 10, 0xFF, 20, 0xFF, 30, 0x00, 0x80, 0xFF, 0xFF, 0x01, 0xFE}}, {{10, 20, 30}, {127, 255, 253}}},
      {F::Interleaved16Quad, false, SwapBytes16, 0,
       {{10, 0xFF, 20, 0xFF, 30, 0xFF, 99, 99, 40, 0xFF, 50, 0xFF, 60, 0xFF, 99, 99}}, {{30, 20, 10}, {60, 50, 40}}},
      {F::Plane16Triple, false, SwapBytes16, 0,
       {{10, 0xFF, 40, 0xFF}, {20, 0xFF, 50, 0xFF}, {30, 0xFF, 60, 0xFF}}, {{10, 20, 30}, {40, 50, 60}}},
      {F::Plane16Quad, true, SwapBytes16, 0,
       {{10, 0xFF, 40, 0xFF}, {20, 0xFF, 50, 0xFF}, {30, 0xFF, 60, 0xFF}}, {{10, 20, 30}, {40, 50, 60}}},
      // Gamma (1 / 2.2) on both widths: 64 -> 136, 128 -> 186, 10 -> 59, 20 -> 80, 30 -> 96.
      {F::Interleaved8Triple, false, 0, ApplyGamma, {{64, 128, 0, 10, 20, 30}}, {{136, 186, 0}, {59, 80, 96}}},
      {F::Plane16Triple, false, SwapBytes16, ApplyGamma,
       {{64, 0xFF, 10, 0xFF}, {128, 0xFF, 20, 0xFF}, {0, 0xFF, 30, 0xFF}}, {{136, 186, 0}, {59, 80, 96}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    TColorManager m;
    m.SetSourceOptions(c.SourceOptions);
    m.SetTargetOptions(c.TargetOptions);
    std::vector<const std::uint8_t*> rows;
    for (const Bytes& row : c.Data) rows.push_back(row.data());
    EXPECT_EQ(m.CreateColorPalette(rows, c.Format, 2, c.Reversed), c.Expected)
        << "format " << int(c.Format) << (c.Reversed ? " reversed" : "");
  }
}

TEST(ColorManager, ColourPaletteFromTooFewPlanesRaises) {
  TColorManager m;
  const std::uint8_t plane[2] = {};
  const std::uint8_t* two[] = {plane, plane};
  EXPECT_EQ(MessageOf([&] { m.CreateColorPalette(two, PaletteDataFormat::Plane8Triple, 2, false); }), kSamplesText);
}

TEST(ColorManager, ColourPaletteIsReSpreadForTheTargetIndexRange) {
  struct Case {
    int SourceBits, TargetBits;
    std::vector<int> From;  // entry i of the result is colour From[i] of the data, -1 black
  };
  const Case cases[] = {
      // Entry 5v of a 2-bit palette promoted to 4 bits is the colour of index v; the entries
      // between take the colour of v rounded down.
      {2, 4, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}},
      {1, 2, {0, 0, 0, 1}},
      // Narrowing takes every fifth colour: MulDiv16(i, 15, 3).
      {4, 2, {0, 5, 10, 15}},
      // A 16-bit index range reaches past the 256 entries a palette holds: those read as black.
      {16, 1, {0, -1}},
      {8, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
  };
  Bytes rgb(16 * 3);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = std::uint8_t(i + 1);
  const std::uint8_t* data = rgb.data();
  for (const Case& c : cases) {
    TColorManager m;
    m.SetSourceBitsPerSample(c.SourceBits);
    m.SetTargetBitsPerSample(c.TargetBits);
    Palette expected;
    for (int from : c.From)
      expected.push_back(from < 0 ? PaletteEntry{} : PaletteEntry{rgb[3 * from], rgb[3 * from + 1], rgb[3 * from + 2]});
    EXPECT_EQ(m.CreateColorPalette(SourceRows(&data, 1), PaletteDataFormat::Interleaved8Triple, 16, false), expected)
        << c.SourceBits << " -> " << c.TargetBits;
  }
}

TEST(ColorManager, PixelFormatForSamplesAndBits) {
  struct Case {
    int Samples, Bits;
    TPixelFormat Format;
  };
  const Case cases[] = {{1, 1, TPixelFormat::pf1bit},   {1, 2, TPixelFormat::pf4bit},  {1, 4, TPixelFormat::pf4bit},
                        {1, 5, TPixelFormat::pfCustom}, {1, 8, TPixelFormat::pf8bit},  {1, 16, TPixelFormat::pf8bit},
                        {3, 5, TPixelFormat::pf15bit},  {3, 8, TPixelFormat::pf24bit}, {4, 4, TPixelFormat::pfCustom},
                        {4, 8, TPixelFormat::pf32bit},  {2, 8, TPixelFormat::pfCustom}};
  for (const Case& c : cases) {
    TColorManager m;
    m.SetTargetSamplesPerPixel(c.Samples);
    m.SetTargetBitsPerSample(c.Bits);
    m.SetSourceSamplesPerPixel(c.Samples);
    m.SetSourceBitsPerSample(c.Bits);
    EXPECT_EQ(m.PixelFormatFor(true), c.Format) << c.Samples << " x " << c.Bits;
    EXPECT_EQ(m.PixelFormatFor(false), c.Format);
  }
}

}  // namespace

}  // namespace skin::test
