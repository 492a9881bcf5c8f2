/*
 * Encodes small pictures in memory, feeds the bytes to ReadJpeg and checks the bitmap or the error
 * that comes back. Flat colours must return exactly, a four-colour picture within a tolerance. For
 * bad input, a good picture is encoded, passed through the case's damage function and read, and
 * the error text is searched for that case's reason. The pixel checks reach the bitmap through the
 * result's handle, so success is asserted before the lookup.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/JpegReader.h"
#include "platform/gdi/Raster.h"
#include "tests/support/JpegFile.h"

namespace win::gdi {
namespace {

using vesp::test::EncodeJpeg;
using vesp::test::JpegEncoding;

const PixelView& ViewOf(const PictureResult& result) { return FindObjectAs<BitmapObject>(result.Get())->View(); }

// Flat pictures lose nothing: every pixel must come back exactly.
struct FlatCase {
  std::string name;
  JpegEncoding spec;
  COLORREF expected;
};

std::vector<FlatCase> FlatCases() {
  auto rgb = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return [r, g, b](int, int, int c) { return c == 0 ? r : c == 1 ? g : b; };
  };
  std::vector<FlatCase> cases;
  // Grey survives the trip through YCbCr because its chroma is neutral: 90, 90, 90 becomes Y 90
  // with Cb and Cr at 128, and goes back without rounding.
  cases.push_back({"GreyInColour", {16, 8, JCS_RGB, 3, JCS_YCbCr, 100, false, rgb(90, 90, 90)}, RGB(90, 90, 90)});
  // Stored as RGB because the conversion would round: red becomes Y 76, Cb 85, Cr 255, and returns
  // with its red channel at 254.
  cases.push_back({"RedStoredAsRgb", {16, 8, JCS_RGB, 3, JCS_RGB, 100, false, rgb(255, 0, 0)}, RGB(255, 0, 0)});
  // 17 by 9 is no multiple of the 8-pixel block, so the last column and row come from partly used
  // blocks.
  cases.push_back({"OddSizeProgressive", {17, 9, JCS_RGB, 3, JCS_RGB, 100, true, rgb(10, 200, 30)}, RGB(10, 200, 30)});
  cases.push_back({"GreyscaleFile",
                   {8, 8, JCS_GRAYSCALE, 1, JCS_GRAYSCALE, 100, false, [](int, int, int) { return 77; }},
                   RGB(77, 77, 77)});
  // CMYK as Adobe writes it, inks inverted: 255 - (C, M, Y, K) of red is (255, 0, 0, 255).
  cases.push_back({"AdobeCmykRed",
                   {8, 8, JCS_CMYK, 4, JCS_CMYK, 100, false,
                    [](int, int, int c) { return static_cast<std::uint8_t>(c == 0 || c == 3 ? 255 : 0); }},
                   RGB(255, 0, 0)});
  return cases;
}

class FlatJpeg : public testing::TestWithParam<FlatCase> {};

TEST_P(FlatJpeg, DecodesExactly) {
  const FlatCase& c = GetParam();
  PictureResult result = ReadJpeg(EncodeJpeg(c.spec));
  ASSERT_TRUE(result.Ok()) << result.Error();
  const BitmapObject& bitmap = *FindObjectAs<BitmapObject>(result.Get());
  EXPECT_EQ(bitmap.GetFormat().bitsPerPixel, 24);
  EXPECT_TRUE(bitmap.GetFormat().topDown);
  EXPECT_TRUE(bitmap.GetFormat().dibSection);
  const PixelView& view = bitmap.View();
  // The loops below take their limits from the view, so a wrong size has to stop the test here; an
  // empty view would otherwise pass.
  ASSERT_EQ(view.width, c.spec.width);
  ASSERT_EQ(view.height, c.spec.height);
  for (int y = 0; y < view.height; ++y)
    for (int x = 0; x < view.width; ++x)
      ASSERT_EQ(ColorRefFromBgra(ReadPixel(view, x, y)), c.expected) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Pictures, FlatJpeg, testing::ValuesIn(FlatCases()),
                         [](const testing::TestParamInfo<FlatCase>& info) { return info.param.name; });

TEST(JpegReader, QuadrantsLandInPlaceWithTheirChannelsInOrder) {
  // Red top-left, green top-right, blue bottom-left, white bottom-right; lossy, so within a tolerance
  // far smaller than any mix-up of channels, rows or columns.
  const COLORREF quadrants[4] = {RGB(220, 20, 20), RGB(20, 220, 20), RGB(20, 20, 220), RGB(235, 235, 235)};
  JpegEncoding spec;
  spec.width = 32;
  spec.height = 32;
  spec.quality = 90;
  spec.sample = [&](int x, int y, int c) {
    const COLORREF colour = quadrants[(y / 16) * 2 + x / 16];
    return static_cast<std::uint8_t>(c == 0 ? GetRValue(colour) : c == 1 ? GetGValue(colour) : GetBValue(colour));
  };
  PictureResult result = ReadJpeg(EncodeJpeg(spec));
  ASSERT_TRUE(result.Ok()) << result.Error();
  const PixelView& view = ViewOf(result);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const COLORREF want = quadrants[(y / 16) * 2 + x / 16];
      const COLORREF got = ColorRefFromBgra(ReadPixel(view, x, y));
      // A COLORREF holds red in bits 0-7, green in 8-15 and blue in 16-23. Any two quadrants
      // differ by at least 200 in some channel, well clear of 24.
      for (int shift : {0, 8, 16})
        ASSERT_NEAR((got >> shift) & 0xFF, (want >> shift) & 0xFF, 24) << x << "," << y << " channel at bit " << shift;
    }
  }
}

TEST(JpegReader, AStreamGoesOnAfterTheEndMarker) {
  JpegEncoding spec;
  spec.sample = [](int, int, int) { return 128; };
  std::vector<std::uint8_t> data = EncodeJpeg(spec);
  const std::size_t pictureSize = data.size();
  data.insert(data.end(), {'m', 'o', 'r', 'e'});
  PictureResult result = ReadJpeg(data);
  ASSERT_TRUE(result.Ok()) << result.Error();
  EXPECT_EQ(result.BytesRead(), pictureSize);
}

struct DamageCase {
  const char* name;
  std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t> good)> damage;
  const char* reason;
};

class DamagedJpeg : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedJpeg, FailsWithAReason) {
  JpegEncoding spec;
  spec.width = 64;
  spec.height = 64;
  // The sum reaches 584 at (63, 63) in channel 2 and wraps to 72 in the cast; the changing values
  // give the scan real data to be cut.
  spec.sample = [](int x, int y, int c) { return static_cast<std::uint8_t>(x * 3 + y * 5 + c * 40); };
  for (const bool progressive : {false, true}) {
    SCOPED_TRACE(progressive ? "progressive" : "baseline");
    spec.progressive = progressive;
    PictureResult result = ReadJpeg(GetParam().damage(EncodeJpeg(spec)));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Get(), nullptr);
    EXPECT_NE(result.Error().find(GetParam().reason), std::string::npos) << result.Error();
  }
}

std::vector<DamageCase> DamageCases() {
  return {
      {"Empty", [](std::vector<std::uint8_t>) { return std::vector<std::uint8_t>{}; }, "no data"},
      {"NotAJpeg", [](std::vector<std::uint8_t>) { return std::vector<std::uint8_t>{'B', 'M', 1, 2, 3, 4}; },
       "Not a JPEG file"},
      {"CutInTheHeaders",
       [](std::vector<std::uint8_t> f) {
         // Too short to reach any pixels: one quantisation table alone has 64 entries.
         f.resize(40);
         return f;
       },
       "Premature end"},
      {"CutInThePixels",
       [](std::vector<std::uint8_t> f) {
         f.resize(f.size() * 2 / 3);
         return f;
       },
       "Premature end"},
      {"CutAndClosed",
       [](std::vector<std::uint8_t> f) {
         // libjpeg reports a marker met inside the scan as a warning, so this case holds only if
         // warnings also fail the read. The search is case-sensitive, which sets this reason apart
         // from "Premature end".
         f.resize(f.size() * 2 / 3);
         f.insert(f.end(), {0xFF, 0xD9});  // an end marker where the pixels stop
         return f;
       },
       "premature end of data segment"},
      {"AbsurdSize",
       [](std::vector<std::uint8_t> f) {
         // The frame header's height and width: 0xFFxx x 0xFFxx pixels, far beyond what is read.
         for (std::size_t i = 0; i + 8 < f.size(); ++i)
           if (f[i] == 0xFF && (f[i + 1] == 0xC0 || f[i + 1] == 0xC2)) {
             // Counting from the marker, bytes 5-6 hold the height and 7-8 the width, high byte
             // first. 64 is 0x0040, so setting the high byte makes 0xFF40, or 65344.
             f[i + 5] = f[i + 7] = 0xFF;
             break;
           }
         return f;
       },
       "too large"},
  };
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedJpeg, testing::ValuesIn(DamageCases()),
                         [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace win::gdi
