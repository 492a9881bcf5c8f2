#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skin/data/ColorManager.h"
#include "skin/data/GraphicErrors.h"

namespace skin::test {

using cl::TPixelFormat;

namespace {

void Configure(TColorManager& m, PixelScheme source, int sourceBits, int sourceSamples, PixelScheme target,
               int targetBits, int targetSamples) {
  m.SetSourceScheme(source);
  m.SetSourceBitsPerSample(sourceBits);
  m.SetSourceSamplesPerPixel(sourceSamples);
  m.SetTargetScheme(target);
  m.SetTargetBitsPerSample(targetBits);
  m.SetTargetSamplesPerPixel(targetSamples);
}

std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EColorConversionError& e) {
    return e.what();
  }
  return "no exception";
}

TEST(ColorManager, SettersRejectValuesOutsideTheirRanges) {
  TColorManager m;
  const std::string bits = "Color depth is invalid. Bits per sample must be 1, 2, 4, 8 or 16.";
  const std::string samples = "Sample count per pixel does not correspond to the given color scheme.";
  EXPECT_EQ(MessageOf([&] { m.SetSourceBitsPerSample(0); }), bits);
  EXPECT_EQ(MessageOf([&] { m.SetTargetBitsPerSample(17); }), bits);
  EXPECT_EQ(MessageOf([&] { m.SetSourceSamplesPerPixel(5); }), samples);
  EXPECT_EQ(MessageOf([&] { m.SetTargetSamplesPerPixel(0); }), samples);
  // Values inside 1..16 pass the test, even those no picture uses.
  m.SetSourceBitsPerSample(3);
  EXPECT_EQ(m.SourceBitsPerSample(), 3);
}

TEST(ColorManager, IndexedAndNonIndexedDoNotMix) {
  const std::string mix = "Conversion between indexed and non-indexed pixel formats is not supported.";
  std::uint8_t in[4] = {}, out[4] = {};
  TColorManager gray;
  Configure(gray, PixelScheme::Gray, 8, 1, PixelScheme::GrayAlpha, 8, 2);
  EXPECT_EQ(MessageOf([&] { gray.ConvertRow(in, out, 1, 0xFF); }), mix);
  TColorManager rgb;
  Configure(rgb, PixelScheme::RGB, 8, 3, PixelScheme::Indexed, 8, 1);
  EXPECT_EQ(MessageOf([&] { rgb.ConvertRow(in, out, 1, 0xFF); }), mix);
  // Grey with alpha into indexed is allowed.
  TColorManager greyAlpha;
  Configure(greyAlpha, PixelScheme::GrayAlpha, 8, 1, PixelScheme::Indexed, 8, 1);
  EXPECT_EQ(MessageOf([&] { greyAlpha.ConvertRow(in, out, 1, 0xFF); }), "no exception");
}

TEST(ColorManager, SchemesWithoutAConverterRaise) {
  std::uint8_t in[4] = {}, out[4] = {};
  TColorManager m;
  Configure(m, PixelScheme::Scheme8, 8, 3, PixelScheme::BGR, 8, 3);
  EXPECT_EQ(MessageOf([&] { m.ConvertRow(in, out, 1, 0xFF); }),
            "Color conversion failed. Could not find a proper method.");
}

TEST(ColorManager, SixteenBitGreyScalesDownByTruncatingDivision) {
  TColorManager m;
  Configure(m, PixelScheme::Gray, 16, 1, PixelScheme::Gray, 8, 1);
  m.SetSourceOptions(SwapBytes16);
  const std::vector<std::uint8_t> in = {0xFF, 0xFF, 0xFF, 0xFE, 0x01, 0x01, 0x01, 0x00, 0x80, 0x00};
  std::vector<std::uint8_t> out(5);
  m.ConvertRow(in.data(), out.data(), 5, 0xFF);
  EXPECT_EQ(out, (std::vector<std::uint8_t>{255, 254, 1, 0, 127}));
}

TEST(ColorManager, GreyWithAlphaStepsOverTheAlphaSample) {
  TColorManager m;
  Configure(m, PixelScheme::GrayAlpha, 16, 1, PixelScheme::Indexed, 8, 1);
  m.SetSourceOptions(SwapBytes16);
  const std::vector<std::uint8_t> in = {0xFF, 0xFF, 0x00, 0x00, 0x80, 0x80, 0xFF, 0xFF};
  std::vector<std::uint8_t> out(2);
  m.ConvertRow(in.data(), out.data(), 2, 0xFF);
  EXPECT_EQ(out, (std::vector<std::uint8_t>{255, 128}));
}

TEST(ColorManager, TwoBitIndexesSpreadOverFourBits) {
  TColorManager m;
  Configure(m, PixelScheme::Indexed, 2, 1, PixelScheme::Indexed, 4, 1);
  const std::uint8_t in[1] = {0b00011011};  // 0, 1, 2, 3
  std::uint8_t out[2] = {};
  m.ConvertRow(in, out, 4, 0xFF);
  EXPECT_EQ(out[0], 0x05);
  EXPECT_EQ(out[1], 0xAF);
}

TEST(ColorManager, MaskSelectsTargetPixelsFromConsecutiveSourcePixels) {
  struct Case {
    PixelScheme Source;
    int Bits;
    PixelScheme Target;
  };
  // Mask $88 writes target pixels 0 and 4 of every 8 and leaves the others alone.
  {
    TColorManager m;
    Configure(m, PixelScheme::Indexed, 8, 1, PixelScheme::Indexed, 8, 1);
    const std::uint8_t in[4] = {1, 2, 3, 4};
    std::vector<std::uint8_t> out(16, 0xEE);
    m.ConvertRow(in, out.data(), 16, 0x88);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 0xEE, 0xEE, 0xEE, 2, 0xEE, 0xEE, 0xEE, 3, 0xEE, 0xEE, 0xEE, 4, 0xEE,
                                              0xEE, 0xEE}));
  }
  {
    TColorManager m;
    Configure(m, PixelScheme::Indexed, 1, 1, PixelScheme::Indexed, 1, 1);
    const std::uint8_t in[1] = {0b11000000};
    std::uint8_t out[2] = {0x00, 0x00};
    m.ConvertRow(in, out, 16, 0x88);
    EXPECT_EQ(out[0], 0b10001000);
    EXPECT_EQ(out[1], 0x00);
  }
  {
    TColorManager m;
    Configure(m, PixelScheme::RGB, 8, 3, PixelScheme::BGR, 8, 3);
    const std::uint8_t in[6] = {1, 2, 3, 4, 5, 6};
    std::vector<std::uint8_t> out(8 * 3, 0);
    m.ConvertRow(in, out.data(), 8, 0x22);  // pixels 2 and 6
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + 6, out.begin() + 9), (std::vector<std::uint8_t>{3, 2, 1}));
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + 18, out.begin() + 21), (std::vector<std::uint8_t>{6, 5, 4}));
    EXPECT_EQ(out[0] + out[3] + out[9] + out[12] + out[15] + out[21], 0);
  }
}

TEST(ColorManager, RgbToBgrWithAndWithoutAlpha) {
  struct Case {
    PixelScheme Source;
    int SourceSamples;
    PixelScheme Target;
    int TargetSamples;
    std::vector<std::uint8_t> In, Start, Out;
  };
  const Case cases[] = {
      {PixelScheme::RGB, 3, PixelScheme::BGR, 3, {10, 20, 30}, {0, 0, 0}, {30, 20, 10}},
      {PixelScheme::RGBA, 4, PixelScheme::BGRA, 4, {10, 20, 30, 40}, {0, 0, 0, 0}, {30, 20, 10, 40}},
      // Source alpha stepped over; a target alpha with no source alpha is left as it was.
      {PixelScheme::RGBA,
       4,
       PixelScheme::BGR,
       3,
       {10, 20, 30, 40, 50, 60, 70, 80},
       {0, 0, 0, 0, 0, 0},
       {30, 20, 10, 70, 60, 50}},
      {PixelScheme::RGB, 3, PixelScheme::BGRA, 4, {10, 20, 30}, {9, 9, 9, 99}, {30, 20, 10, 99}},
  };
  for (const Case& c : cases) {
    TColorManager m;
    Configure(m, c.Source, 8, c.SourceSamples, c.Target, 8, c.TargetSamples);
    std::vector<std::uint8_t> out = c.Start;
    m.ConvertRow(c.In.data(), out.data(), int(c.Out.size() / c.TargetSamples), 0xFF);
    EXPECT_EQ(out, c.Out);
  }
}

TEST(ColorManager, GammaAppliesToColourNotToAlpha) {
  TColorManager m;
  Configure(m, PixelScheme::RGBA, 16, 4, PixelScheme::BGRA, 8, 4);
  m.SetSourceOptions(SwapBytes16);
  m.SetTargetOptions(ApplyGamma);
  m.SetGamma(1.0f, 2.2f);
  const std::vector<std::uint8_t> in = {0x40, 0x40, 0x80, 0x80, 0xFF, 0xFF, 0x40, 0x40};
  std::vector<std::uint8_t> out(4);
  m.ConvertRow(in.data(), out.data(), 1, 0xFF);
  // 0x4040 -> 64 -> 136, 0x8080 -> 128 -> 186 (Round((v / 255) ^ (1 / 2.2) * 255)); alpha stays 64.
  EXPECT_EQ(out, (std::vector<std::uint8_t>{255, 186, 136, 64}));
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

TEST(ColorManager, ColourPaletteIsReSpreadForAWiderIndexRange) {
  TColorManager m;
  m.SetSourceBitsPerSample(2);
  m.SetTargetBitsPerSample(4);
  const std::uint8_t rgb[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const Palette p = m.CreateColorPalette(rgb, 4, false);
  ASSERT_EQ(p.size(), 16u);
  for (int v = 0; v < 4; ++v) EXPECT_EQ(p[5 * v], (PaletteEntry{rgb[3 * v], rgb[3 * v + 1], rgb[3 * v + 2]}));
  const Palette reversed = m.CreateColorPalette(rgb, 4, true);
  EXPECT_EQ(reversed[5], (PaletteEntry{6, 5, 4}));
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
