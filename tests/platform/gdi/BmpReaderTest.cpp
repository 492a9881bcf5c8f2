/*
 * Checks ReadBmp against BMP files that WriteBmp builds in memory. A sound case joins the spec a
 * file is written from with a function that predicts the decoded pixels, and a parameterised test
 * compares the two. A damaged case joins a function that makes a broken file with a piece of the
 * error text it must produce. Two plain tests cover where reading stops in a longer stream and who
 * owns the bitmap afterwards. The case names become test names, so they must stay unique and free
 * of spaces and punctuation.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/BmpReader.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Raster.h"
#include "tests/platform/gdi/BmpWriter.h"

namespace win::gdi {
namespace {

using test::BmpSpec;
using test::Put;
using test::WriteBmp;

// Dereferences the lookup unchecked, so a test must have asserted Ok() first. The reference must
// not outlive a result that still owns the bitmap.
const BitmapObject& Object(const PictureResult& result) { return *FindObjectAs<BitmapObject>(result.Get()); }

// Because 13 is odd, each index up to 255 gets its own blue, so a wrong index shows as a wrong
// colour. Entry 1 is blue 13, green 248, red 29.
std::vector<RGBQUAD> Palette(int count) {
  std::vector<RGBQUAD> colours;
  for (int i = 0; i < count; ++i)
    colours.push_back(
        RGBQUAD{static_cast<BYTE>(i * 13), static_cast<BYTE>(255 - i * 7), static_cast<BYTE>(i * 29 % 256), 0});
  return colours;
}

struct SoundCase {
  BmpSpec spec;
  int decodedBits;
  std::function<Bgra(int x, int y)> expected;  // the decoded pixel, alpha included for 32-bit results
};

std::vector<SoundCase> SoundCases() {
  std::vector<SoundCase> cases;
  // Stores index (x + 2y) % colourCount in pixel (x, y) and predicts the palette colour behind it.
  // With two colours the rows come out alike.
  auto paletted = [&](const char* name, int bits, int width, bool topDown, int colourCount,
                      std::uint32_t headerSize = 40) {
    BmpSpec spec;
    spec.name = name;
    spec.bits = bits;
    spec.width = width;
    spec.height = 3;
    spec.topDown = topDown;
    spec.headerSize = headerSize;
    spec.palette = Palette(colourCount);
    // Zero means a full table of 1 << bits entries, and the 12-byte header has no such field. The
    // five-colour case must state 5, or the reader would expect 256 entries.
    spec.coloursUsed = headerSize == 12 || colourCount == (1 << bits) ? 0 : static_cast<DWORD>(colourCount);
    spec.pixel = [colourCount](int x, int y) { return static_cast<std::uint32_t>((x + 2 * y) % colourCount); };
    const std::vector<RGBQUAD> colours = spec.palette;
    cases.push_back({spec, bits, [colours, colourCount](int x, int y) {
                       const RGBQUAD& q = colours[(x + 2 * y) % colourCount];
                       return Bgra{q.rgbRed} << 16 | Bgra{q.rgbGreen} << 8 | q.rgbBlue;
                     }});
  };
  paletted("OneBitNinePixelsWide", 1, 9, false, 2);
  paletted("FourBitTopDown", 4, 5, true, 16);
  paletted("EightBitShortTable", 8, 3, false, 5);
  paletted("EightBitCoreHeader", 8, 4, false, 256, 12);

  // Stored and decoded values are the same word here, so one function serves both. Five 24-bit
  // pixels take 15 bytes in a stride of 16, so a reader that forgets the padding fails.
  auto direct = [&](const char* name, int bits, bool topDown, std::uint32_t headerSize = 40) {
    BmpSpec spec;
    spec.name = name;
    spec.bits = bits;
    spec.width = 5;
    spec.topDown = topDown;
    spec.headerSize = headerSize;
    auto word = [bits](int x, int y) {
      // Pixel (1, 1) is 0x0A1B2C + 0x110000 + 0x000301 = 0x1B1E2D: x changes red, y changes green
      // and blue, so mixed-up axes show.
      const std::uint32_t v = 0x0A1B2Cu + 0x110000u * x + 0x000301u * y;
      // The fourth byte runs from 0 at (0, 0) to 161 at (4, 1), so neither clearing it nor forcing
      // it to 255 would pass.
      return bits == 32 ? v | (static_cast<std::uint32_t>(40 * x + y) << 24) : v;
    };
    spec.pixel = word;
    cases.push_back({spec, bits, [word](int x, int y) { return word(x, y); }});
  };
  direct("TwentyFourBitBottomUp", 24, false);
  direct("TwentyFourBitTopDown", 24, true);
  direct("TwentyFourBitCoreHeader", 24, false, 12);
  direct("ThirtyTwoBitKeepsItsFourthByte", 32, false);

  // Bit fields: each channel is either empty or full, so the scaled value is 0 or 255 whatever the mask width.
  auto masked = [&](const char* name, int bits, DWORD compression, std::uint32_t headerSize, std::array<DWORD, 4> masks,
                    int decodedBits) {
    BmpSpec spec;
    spec.name = name;
    spec.bits = bits;
    spec.width = 4;
    spec.compression = compression;
    spec.headerSize = headerSize;
    for (int i = 0; i < 4; ++i) spec.masks[i] = masks[i];
    // Pixel (x, y) has red when x is odd, green when x > 1, blue on row 1, alpha on row 0.
    auto has = [](int channel, int x, int y) {
      return channel == 0 ? x % 2 == 1 : channel == 1 ? x > 1 : channel == 2 ? y == 1 : y == 0;
    };
    // Plain 16-bit files carry no masks: five bits per channel with red on top is the format's
    // default, so the case passes zeros and the pixels are built from these values.
    const std::array<DWORD, 4> used = compression == BI_RGB ? std::array<DWORD, 4>{0x7C00, 0x03E0, 0x001F, 0} : masks;
    // Joins the masks of the channels that are on. With red in the low byte, pixel (3, 0) has red,
    // green and alpha and is stored as 0xFF00FFFF, while the expected result is 0xFFFFFF00.
    spec.pixel = [used, has](int x, int y) {
      std::uint32_t v = 0;
      for (int c = 0; c < 4; ++c)
        if (has(c, x, y)) v |= used[c];
      return v;
    };
    cases.push_back({spec, decodedBits, [has, decodedBits, used](int x, int y) {
                       Bgra p = 0;
                       if (has(0, x, y)) p |= 0xFF0000;
                       if (has(1, x, y)) p |= 0x00FF00;
                       if (has(2, x, y)) p |= 0x0000FF;
                       // Alpha is expected only when the file has a mask for it; without one, as
                       // in the ten-bit case, the fourth byte must come out zero.
                       if (decodedBits == 32 && used[3] && has(3, x, y)) p |= 0xFF000000u;
                       return p;
                     }});
  };
  masked("SixteenBitFiveFiveFive", 16, BI_RGB, 40, {0, 0, 0, 0}, 24);
  masked("SixteenBitFiveSixFive", 16, BI_BITFIELDS, 40, {0xF800, 0x07E0, 0x001F, 0}, 24);
  masked("ThirtyTwoBitFieldsPlainOrder", 32, BI_BITFIELDS, 56, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, 32);
  masked("ThirtyTwoBitFieldsRedLowInV5Header", 32, BI_BITFIELDS, 124, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}, 32);
  masked("ThirtyTwoBitTenBitChannels", 32, BI_BITFIELDS, 40, {0x3FF00000, 0x000FFC00, 0x000003FF, 0}, 32);
  return cases;
}

class BmpReading : public testing::TestWithParam<SoundCase> {};

TEST_P(BmpReading, DecodesEveryPixelInTheRightPlace) {
  const SoundCase& c = GetParam();
  const std::vector<std::uint8_t> file = WriteBmp(c.spec);
  PictureResult result = ReadBmp(file);
  ASSERT_TRUE(result.Ok()) << result.Error();
  EXPECT_EQ(result.BytesRead(), file.size());
  const BitmapObject& bitmap = Object(result);
  EXPECT_EQ(bitmap.GetFormat().bitsPerPixel, c.decodedBits);
  EXPECT_TRUE(bitmap.GetFormat().dibSection);
  EXPECT_EQ(bitmap.GetFormat().topDown, c.spec.topDown) << "the section keeps the file's row order";
  const PixelView& view = bitmap.View();
  ASSERT_EQ(view.width, c.spec.width);
  ASSERT_EQ(view.height, c.spec.height);
  // For 24-bit results the top byte carries no expectation and is masked away.
  const Bgra keep = c.decodedBits == 32 ? 0xFFFFFFFFu : 0x00FFFFFFu;
  for (int y = 0; y < view.height; ++y)
    for (int x = 0; x < view.width; ++x) EXPECT_EQ(ReadPixel(view, x, y) & keep, c.expected(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Variants, BmpReading, testing::ValuesIn(SoundCases()),
                         [](const testing::TestParamInfo<SoundCase>& info) { return info.param.spec.name; });

TEST(BmpReader, AStreamGoesOnAfterThePicture) {
  BmpSpec spec;
  std::vector<std::uint8_t> data = WriteBmp(spec);
  const std::size_t pictureSize = data.size();
  data.insert(data.end(), {'n', 'e', 'x', 't'});
  PictureResult result = ReadBmp(data);
  ASSERT_TRUE(result.Ok()) << result.Error();
  EXPECT_EQ(result.BytesRead(), pictureSize);
}

TEST(BmpReader, TheResultOwnsItsBitmapUntilReleased) {
  const std::vector<std::uint8_t> file = WriteBmp(BmpSpec{});
  HBITMAP dropped = nullptr, kept = nullptr;
  {
    // One result keeps its bitmap to the end of the scope, the other hands it over. The raw
    // handles are noted so that they can be examined afterwards.
    PictureResult first = ReadBmp(file);
    PictureResult second = ReadBmp(file);
    dropped = first.Get();
    kept = second.Release();
    EXPECT_EQ(second.Get(), nullptr);
  }
  EXPECT_EQ(GetObjectType(dropped), 0u) << "a result nobody took deletes its bitmap";
  EXPECT_EQ(GetObjectType(kept), OBJ_BITMAP);
  EXPECT_TRUE(DeleteObject(kept));
}

// Damaged files: each breaks one thing and must fail with a reason that names it.
struct DamageCase {
  const char* name;
  std::function<std::vector<std::uint8_t>()> make;
  const char* reason;  // a piece of the expected error text
};

// Overwrites bytes of a sound file, low byte first: 300 in four bytes becomes 2C 01 00 00. Nothing
// checks that the range lies inside the file, and bytes must not exceed 4.
std::vector<std::uint8_t> Patched(BmpSpec spec, std::size_t at, std::uint32_t value, int bytes) {
  std::vector<std::uint8_t> file = WriteBmp(spec);
  for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  return file;
}

BmpSpec WithBits(int bits, DWORD compression = BI_RGB) {
  BmpSpec spec;
  spec.bits = bits;
  spec.compression = compression;
  if (bits <= 8) spec.palette = Palette(1 << bits);
  spec.pixel = [](int, int) { return 1u; };
  return spec;
}

std::vector<DamageCase> DamageCases() {
  // Counted from the start of the file: the 14-byte file header plus the place in the 40-byte info
  // header, as in 14 + 4 = 18 for the width.
  constexpr std::size_t kWidthAt = 18, kHeightAt = 22, kBitsAt = 28, kCompressionAt = 30, kColoursUsedAt = 46;
  return {
      {"Empty", [] { return std::vector<std::uint8_t>{}; }, "signature"},
      {"WrongSignature", [] { return Patched(BmpSpec{}, 0, 'X', 1); }, "signature"},
      {"EndsInFileHeader",
       [] {
         auto f = WriteBmp(BmpSpec{});
         f.resize(10);
         return f;
       },
       "file header"},
      {"EndsInInfoHeader",
       [] {
         auto f = WriteBmp(BmpSpec{});
         f.resize(30);
         return f;
       },
       "header"},
      {"UnknownHeaderSize", [] { return Patched(BmpSpec{}, 14, 20, 4); }, "unknown bitmap header"},
      {"ZeroWidth", [] { return Patched(BmpSpec{}, kWidthAt, 0, 4); }, "no pixels"},
      {"NegativeWidth", [] { return Patched(BmpSpec{}, kWidthAt, static_cast<std::uint32_t>(-3), 4); }, "no pixels"},
      {"ZeroHeight", [] { return Patched(BmpSpec{}, kHeightAt, 0, 4); }, "no pixels"},
      {"MostNegativeHeight", [] { return Patched(BmpSpec{}, kHeightAt, 0x80000000u, 4); }, "no pixels"},
      {"AbsurdWidth", [] { return Patched(BmpSpec{}, kWidthAt, 1u << 30, 4); }, "too large"},
      {"HugeClaimInATinyFile",
       [] {
         auto f = Patched(BmpSpec{}, kWidthAt, 60000, 4);
         // Low byte first, 0xEA60 is 60000; the upper two height bytes are already zero. This
         // width still has to pass the limit that rejects 1 << 30, so that the missing data is
         // what fails.
         f[kHeightAt] = 0x60, f[kHeightAt + 1] = 0xEA;  // 60000 rows of 60000 pixels: 10 GB never allocated
         return f;
       },
       "truncated"},
      {"TwoBitsPerPixel", [] { return Patched(BmpSpec{}, kBitsAt, 2, 2); }, "bit depth 2"},
      {"RunLengthCompressed", [] { return Patched(WithBits(8), kCompressionAt, BI_RLE8, 4); }, "run-length"},
      {"BitFieldsAt24Bits", [] { return Patched(BmpSpec{}, kCompressionAt, BI_BITFIELDS, 4); }, "compression 3"},
      {"EmbeddedPng", [] { return Patched(BmpSpec{}, kCompressionAt, 5, 4); }, "compression 5"},
      {"ColourTableTooLarge", [] { return Patched(WithBits(8), kColoursUsedAt, 300, 4); }, "more than 256"},
      {"ColourTableCutOff",
       [] {
         auto f = WriteBmp(WithBits(8));
         f.resize(14 + 40 + 100);
         return f;
       },
       "colour table"},
      {"ScatteredMasks",
       [] {
         BmpSpec spec = WithBits(32, BI_BITFIELDS);
         // Red has a gap of eight bits between its two runs. The masks do not overlap, so the gap
         // is the single fault.
         spec.masks[0] = 0x00FF00FF, spec.masks[1] = 0xFF00, spec.masks[2] = 0xFF000000;
         return WriteBmp(spec);
       },
       "runs of bits"},
      {"OffsetIntoTheHeader", [] { return Patched(BmpSpec{}, 10, 20, 4); }, "offset"},
      {"OffsetPastTheEnd", [] { return Patched(BmpSpec{}, 10, 0xFFFFFFF0u, 4); }, "offset"},
      {"LastRowCutShort",
       [] {
         auto f = WriteBmp(BmpSpec{});
         // A row here is 9 pixel bytes and 3 of padding, so the lost byte is padding; the reader
         // must insist on the full stride for the last row too.
         f.pop_back();
         return f;
       },
       "truncated"},
  };
}

class DamagedBmp : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedBmp, FailsWithAReason) {
  const std::vector<std::uint8_t> file = GetParam().make();
  PictureResult result = ReadBmp(file);
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.Get(), nullptr);
  EXPECT_NE(result.Error().find(GetParam().reason), std::string::npos) << result.Error();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedBmp, testing::ValuesIn(DamageCases()),
                         [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace win::gdi
