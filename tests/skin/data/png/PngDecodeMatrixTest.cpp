// Every colour type and bit depth, plain and interlaced, at sizes that leave partial bytes and
// partial interlace blocks: the reader's pixels must equal the values computed from the samples
// that were written, and libpng must read the same samples back from the same bytes.
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "tests/skin/data/png/LibpngOracle.h"
#include "tests/skin/data/png/PngExpected.h"
#include "tests/skin/data/png/PngLoad.h"
#include "tests/skin/data/png/PngTestEncoder.h"

namespace skin::test {

namespace pngtest {
namespace {

// A colour type and bit depth as they stand in the PNG header; kKinds lists the fifteen pairs the
// PNG format allows.
struct Kind {
  int ColorType;
  int BitDepth;
};
constexpr Kind kKinds[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {3, 1},
                           {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
struct Size {
  int Width;
  int Height;
};
// The sizes are chosen for their remainders: 13 pixels at depth 1 fill one byte and five bits of
// the next, 33 rows are four Adam7 blocks plus one row, and a 1x1 picture leaves six of the seven
// Adam7 passes empty.
constexpr Size kSizes[] = {{1, 1}, {3, 2}, {13, 9}, {40, 33}};
// GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of the types they print.
void PrintTo(const Kind& kind, std::ostream* os) { *os << "type " << kind.ColorType << " depth " << kind.BitDepth; }
void PrintTo(const Size& size, std::ostream* os) { *os << size.Width << "x" << size.Height; }

using MatrixParam = std::tuple<Kind, bool, Size>;

// The empty palette for other colour types is enough, because ExpectedPixelColor indexes it only
// for type 3.
std::vector<std::uint8_t> PaletteOf(const TestImage& image) {
  return image.ColorType == 3 ? DefaultPalette(image.BitDepth) : std::vector<std::uint8_t>{};
}

// Compares every pixel's stored value and colour; stops at the first few differences.
void ExpectPixels(TPNGGraphic& graphic, const TestImage& image, const GammaTable& gamma) {
  const std::vector<std::uint8_t> palette = PaletteOf(image);
  // Both loops test this count, so a broken picture stops in the middle of a row after five
  // reports.
  int failures = 0;
  for (int y = 0; y < image.Height && failures < 5; ++y)
    for (int x = 0; x < image.Width && failures < 5; ++x) {
      // Value and colour are compared apart: for type 3 the value is the stored index and the
      // colour goes through the palette, so a wrong index and a wrong palette can be told from
      // each other.
      const std::uint32_t value = PixelValue(graphic, x, y), colour = PixelColor(graphic, x, y);
      const std::uint32_t wantValue = ExpectedPixelValue(image, x, y, gamma, palette);
      const std::uint32_t wantColour = ExpectedPixelColor(image, x, y, gamma, palette);
      if (value != wantValue || colour != wantColour) {
        ++failures;
        ADD_FAILURE() << "pixel (" << x << ", " << y << "): value " << std::hex << value << " colour " << colour
                      << ", expected value " << wantValue << " colour " << wantColour;
      }
    }
}

class PngDecodeMatrix : public testing::TestWithParam<MatrixParam> {};

TEST_P(PngDecodeMatrix, PixelsEqualTheSamplesWritten) {
  const auto [kind, interlace, size] = GetParam();
  const TestImage image = MakeTestImage(kind.ColorType, kind.BitDepth, size.Width, size.Height, 7);
  EncodeOptions options;
  options.Interlace = interlace;
  options.IdatChunkSize = 64;  // several IDAT chunks, rows straddling them
  const std::vector<std::uint8_t> file = EncodePng(image, options);

  // The written bytes are checked first with libpng, so a later mismatch points at the reader and
  // not at the test encoder.
  const TestImage oracle = LibpngDecode(file);
  ASSERT_EQ(oracle.Samples, image.Samples) << "the test writer and libpng disagree";

  const auto graphic = LoadPng(file);
  // These must be fatal checks, since ExpectPixels walks the graphic with the dimensions of the
  // source image.
  ASSERT_EQ(graphic->Width(), size.Width);
  ASSERT_EQ(graphic->Height(), size.Height);
  ASSERT_EQ(graphic->PixelFormat(), ExpectedFormat(kind.ColorType, kind.BitDepth));
  // Expected false for types 4 and 6 as well, although their samples carry alpha.
  EXPECT_FALSE(graphic->Transparent());
  ExpectPixels(*graphic, image, IdentityTable());
}

TEST_P(PngDecodeMatrix, GammaReachesColoursThroughConvertersAndPalettes) {
  const auto [kind, interlace, size] = GetParam();
  const TestImage image = MakeTestImage(kind.ColorType, kind.BitDepth, size.Width, size.Height, 11);
  EncodeOptions options;
  options.Interlace = interlace;
  std::vector<RawChunk> chunks = EncodeChunks(image, options);
  // Index 1 is right behind IHDR; PNG wants gAMA ahead of both PLTE and IDAT, and the palette
  // entries can only be corrected if the gamma is known by then.
  chunks.insert(chunks.begin() + 1, RawChunk{"gAMA", BigEndian32(60000)});
  const auto graphic = LoadPng(Assemble(chunks));
  EXPECT_FLOAT_EQ(graphic->ImageProperties().FileGamma, 0.6f);
  ExpectPixels(*graphic, image, GammaTableFor(60000));
}

// Test names must be unique and may hold only letters, digits and underscores; type 3, depth 4,
// interlaced, 13 by 9 gives Type3Depth4Adam713x9.
std::string MatrixName(const testing::TestParamInfo<MatrixParam>& info) {
  const auto [kind, interlace, size] = info.param;
  return "Type" + std::to_string(kind.ColorType) + "Depth" + std::to_string(kind.BitDepth) +
         (interlace ? "Adam7" : "Plain") + std::to_string(size.Width) + "x" + std::to_string(size.Height);
}

// 15 kinds, 2 interlace settings and 4 sizes make 120 parameter sets, and each runs through both
// TEST_P bodies.
INSTANTIATE_TEST_SUITE_P(AllKinds, PngDecodeMatrix,
                         testing::Combine(testing::ValuesIn(kKinds), testing::Bool(), testing::ValuesIn(kSizes)),
                         MatrixName);

// Where the reader's conversion agrees with libpng's (8-bit colour without gamma, alpha kept),
// libpng's own conversion to BGR(A) must give the same bytes as the reader's scan lines.
TEST(PngDecodeAgainstLibpng, EightBitColourMatchesLibpngBgrOutput) {
  for (const int colorType : {2, 6})
    for (const bool interlace : {false, true}) {
      const TestImage image = MakeTestImage(colorType, 8, 57, 31, 3);
      EncodeOptions options;
      options.Interlace = interlace;
      const std::vector<std::uint8_t> file = EncodePng(image, options);
      const TestImage raw = LibpngDecode(file);
      const auto graphic = LoadPng(file);
      const int channels = raw.Channels();
      for (int y = 0; y < raw.Height; ++y) {
        // Fetching every row by its own call avoids assuming a stride: 57 pixels of 3 bytes are
        // 171 bytes, not a multiple of four.
        const auto* line = static_cast<const std::uint8_t*>(graphic->ScanLine(y));
        for (int x = 0; x < raw.Width; ++x) {
          const std::uint8_t* px = line + x * channels;
          // Samples are ordered red, green, blue and scan lines blue, green, red, hence the
          // reversed channel index.
          ASSERT_EQ(px[0], raw.Sample(x, y, 2));
          ASSERT_EQ(px[1], raw.Sample(x, y, 1));
          ASSERT_EQ(px[2], raw.Sample(x, y, 0));
          if (channels == 4) {
            ASSERT_EQ(px[3], raw.Sample(x, y, 3));
          }
        }
      }
    }
}

}  // namespace
}  // namespace pngtest

}  // namespace skin::test
