// The chunks around the image data: which the reader reads, checks or skips, how case and
// placement matter, and what gAMA, bKGD and tRNS do to the bitmap.
#include <algorithm>
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "skin/data/GraphicErrors.h"
#include "tests/skin/data/png/PngExpected.h"
#include "tests/skin/data/png/PngLoad.h"
#include "tests/skin/data/png/PngTestEncoder.h"

namespace skin::test {

using cl::EInvalidGraphic;
using cl::TPixelFormat;

namespace pngtest {
namespace {

// Finds the first chunk of exactly this type, case included. Without a match the result is
// chunks.size(), which is no valid index, so callers ask for types the picture has.
std::size_t IndexOf(const std::vector<RawChunk>& chunks, const std::string& type) {
  return std::size_t(std::find_if(chunks.begin(), chunks.end(), [&](const RawChunk& c) { return c.Type == type; }) -
                     chunks.begin());
}

// Size and format are asserted first, so the loops stay inside both pictures. A failed ASSERT
// leaves this helper only; the calling test runs on.
void ExpectSamePixels(TPNGGraphic& a, TPNGGraphic& b) {
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  ASSERT_EQ(a.PixelFormat(), b.PixelFormat());
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) ASSERT_EQ(PixelColor(a, x, y), PixelColor(b, x, y)) << x << "," << y;
}

// Chunk types spelled in any case are the chunks they name; the result must not change.
TEST(PngChunks, ChunkTypesAreComparedWithoutCase) {
  const TestImage image = MakeTestImage(3, 4, 9, 7, 2);
  std::vector<RawChunk> chunks = EncodeChunks(image, SplitOptions(20));
  chunks.insert(chunks.begin() + 1, RawChunk{"gAMA", BigEndian32(80000)});
  const auto reference = LoadPng(Assemble(chunks));
  // Only the spelling changes, not data or order. In PNG a small first letter marks a chunk as one
  // that may be skipped, so a reader going by that letter alone would pass over "ihdr" or "idat".
  for (RawChunk& c : chunks)
    std::transform(c.Type.begin(), c.Type.end(), c.Type.begin(), [](char ch) { return char(std::tolower(ch)); });
  const auto lower = LoadPng(Assemble(chunks));
  ExpectSamePixels(*reference, *lower);
  EXPECT_TRUE(lower->ImageProperties().Flags & PngImageProperties::GammaRead);
  // The gamma did take effect: palette entry 1 of the default palette, through the table.
  const GammaTable gamma = GammaTableFor(80000);
  const std::vector<std::uint8_t> rgb = DefaultPalette(4);
  // A palette entry takes three bytes, so entry 1 is bytes 3 to 5, each looked up in the table.
  EXPECT_EQ(Colors(*lower)[1], (PaletteEntry{gamma[rgb[3]], gamma[rgb[4]], gamma[rgb[5]]}));
}

// Ancillary chunks the reader does not know are skipped unread: a damaged CRC on them is no error,
// before or after the image data.
TEST(PngChunks, DamagedCrcOnSkippedChunksIsIgnored) {
  const TestImage image = MakeTestImage(6, 8, 5, 5, 4);
  const std::vector<RawChunk> plain = EncodeChunks(image);
  const auto reference = LoadPng(Assemble(plain));
  for (const char* type : {"tEXt", "pHYs", "cHRM", "zzZz"}) {
    std::vector<RawChunk> chunks = plain;
    // The last value damages the CRC. The chunk lands right behind the header; its twin below
    // lands between the image data and the end chunk.
    chunks.insert(chunks.begin() + 1, RawChunk{type, {1, 2, 3, 4, 5, 6, 7, 8, 9}, true});
    chunks.insert(chunks.end() - 1, RawChunk{type, {9, 8, 7}, true});
    ExpectSamePixels(*reference, *LoadPng(Assemble(chunks)));
  }
}

// Colour type 2 stores its colours in the pixels, so a palette must not turn the bitmap into an
// indexed one. The chunk is still read, which shows in the error once its CRC is wrong.
TEST(PngChunks, PaletteOfAColourPictureIsCheckedAndIgnored) {
  const TestImage image = MakeTestImage(2, 8, 6, 4, 4);
  std::vector<RawChunk> chunks = EncodeChunks(image);
  chunks.insert(chunks.begin() + 1, RawChunk{"PLTE", DefaultPalette(3)});
  const auto graphic = LoadPng(Assemble(chunks));
  EXPECT_EQ(graphic->PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_TRUE(Colors(*graphic).empty());
  ExpectSamePixels(*LoadPng(EncodePng(image)), *graphic);
  chunks[1].BadCrc = true;
  EXPECT_THROW(LoadPng(Assemble(chunks)), EInvalidGraphic);
}

TEST(PngChunks, EmptyImageDataChunksArePassedOver) {
  const TestImage image = MakeTestImage(0, 16, 7, 6, 4);
  std::vector<RawChunk> chunks = EncodeChunks(image, SplitOptions(10));
  const std::size_t first = IndexOf(chunks, "IDAT");
  // The later place is filled first, so that "first" still names the first IDAT for the next
  // insertion. One empty chunk then stands before all image data and the other after two filled
  // ones, and neither may be taken for the end of the data.
  chunks.insert(chunks.begin() + first + 2, RawChunk{"IDAT", {}});
  chunks.insert(chunks.begin() + first, RawChunk{"IDAT", {}});
  ExpectSamePixels(*LoadPng(EncodePng(image)), *LoadPng(Assemble(chunks)));
}

// Image data after the last row (a trailing empty or extra IDAT) is read, CRC-checked and ignored.
TEST(PngChunks, ImageDataChunksAfterTheLastRowAreCheckedAndIgnored) {
  const TestImage image = MakeTestImage(2, 8, 4, 4, 8);
  std::vector<RawChunk> chunks = EncodeChunks(image);
  chunks.insert(chunks.end() - 1, RawChunk{"IDAT", {0xAB, 0xCD}});
  ExpectSamePixels(*LoadPng(EncodePng(image)), *LoadPng(Assemble(chunks)));
  // The end chunk is last, so the extra IDAT is the last but one.
  chunks[chunks.size() - 2].BadCrc = true;
  EXPECT_THROW(LoadPng(Assemble(chunks)), EInvalidGraphic);
}

TEST(PngChunks, StreamStandsAfterTheEndChunk) {
  std::vector<std::uint8_t> file = EncodePng(MakeTestImage(0, 8, 3, 3, 1));
  const std::size_t pictureSize = file.size();
  // These bytes belong to no chunk. A reader that fetched ahead and did not step back would leave
  // the position beyond pictureSize, and whatever follows the picture in a stream would be lost.
  file.insert(file.end(), {1, 2, 3, 4});
  TPNGGraphic graphic;
  PngMemoryInput input(file.data(), file.size());
  graphic.LoadFromStream(input);
  EXPECT_EQ(input.Position(), pictureSize);
}

// A second picture loaded into the same object is not touched by the first one's gamma.
TEST(PngChunks, GammaDoesNotCarryOverToTheNextPicture) {
  const TestImage image = MakeTestImage(2, 8, 8, 8, 6);
  std::vector<RawChunk> withGamma = EncodeChunks(image);
  // File gamma 0.9091 with display gamma 2.2 gives the exponent 1 / (0.9091 * 2.2) = 0.5, a square
  // root: 64 becomes 128. That is strong enough to tell the two loads apart.
  withGamma.insert(withGamma.begin() + 1, RawChunk{"gAMA", BigEndian32(45455 * 2)});
  TPNGGraphic graphic;
  const std::vector<std::uint8_t> first = Assemble(withGamma), second = EncodePng(image);
  PngMemoryInput firstInput(first.data(), first.size()), secondInput(second.data(), second.size());
  graphic.LoadFromStream(firstInput);
  ASSERT_NE(PixelColor(graphic, 3, 3), PixelColor(*LoadPng(second), 3, 3)) << "the gamma must show in the first";
  graphic.LoadFromStream(secondInput);
  EXPECT_FALSE(graphic.ImageProperties().Flags & PngImageProperties::GammaRead);
  // The colour manager lives as long as the graphic, so its option has to be cleared by the second
  // load as well as the picture's flag.
  EXPECT_FALSE(graphic.ColorManager().TargetOptions() & ApplyGamma);
  ExpectSamePixels(*LoadPng(second), graphic);
}

TEST(PngChunks, GammaTableValuesPinnedByHand) {
  // File gamma 1/2.2 (45455) is almost no change; 1.0 (100000) brightens by the exponent 1/2.2.
  const TestImage image{.Width = 4,
                        .Height = 1,
                        .ColorType = 2,
                        .BitDepth = 8,
                        .Samples = {0, 64, 128, 255, 1, 200, 50, 100, 150, 20, 30, 40}};
  // The exponent is 100000 / (gAMA * 2.2). For 45455 it is almost 1 and the samples stay; for
  // 100000 it is 0.4545, so 1 becomes 21 and 200 becomes 228, while 0 and 255 keep their places.
  for (const auto& [gama, expected] : std::vector<std::pair<std::uint32_t, std::vector<win::COLORREF>>>{
           {45455, {win::RGB(0, 64, 128), win::RGB(255, 1, 200), win::RGB(50, 100, 150), win::RGB(20, 30, 40)}},
           {100000, {win::RGB(0, 136, 186), win::RGB(255, 21, 228), win::RGB(122, 167, 200), win::RGB(80, 96, 110)}}}) {
    std::vector<RawChunk> chunks = EncodeChunks(image);
    chunks.insert(chunks.begin() + 1, RawChunk{"gAMA", BigEndian32(gama)});
    const auto graphic = LoadPng(Assemble(chunks));
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelColor(*graphic, x, 0), expected[x]) << "gAMA " << gama << " x " << x;
  }
}

// One tRNS chunk for a picture without a palette, and the key colour the graphic must report for
// it.
struct KeyColourCase {
  const char* Name;
  int ColorType;
  int BitDepth;
  std::vector<int> Samples;  // of the tRNS chunk, 16 bits each
  // Red is in the lowest byte, as win::RGB packs it.
  win::COLORREF Expected;
  // googletest finds this by argument lookup and prints the case in readable form instead of as
  // raw bytes.
  friend void PrintTo(const KeyColourCase& c, std::ostream* os) {
    *os << c.Name << " (colour type " << c.ColorType << ", depth " << c.BitDepth << ")";
  }
};

// Grey levels are spread over 0..255 in all three channels whatever the depth, as are the levels
// of the bitmap's grey palette, so the key colour matches the pixels it names.
const KeyColourCase kTransparencyCases[] = {
    {"Grey8", 0, 8, {200}, 0xC8C8C8},
    {"Grey1", 0, 1, {1}, 0xFFFFFF},
    {"Grey2", 0, 2, {2}, 0xAAAAAA},
    {"Grey4", 0, 4, {3}, 0x333333},
    {"Grey16", 0, 16, {0x8080}, 0x808080},
    {"Rgb8", 2, 8, {10, 20, 30}, win::RGB(10, 20, 30)},
    {"Rgb16", 2, 16, {0xFFFF, 0x0101, 0x8000}, win::RGB(255, 1, 127)},
};

class PngTransparency : public testing::TestWithParam<KeyColourCase> {};

// Smaller depths are spread to 0..255: a 2-bit 2 gives 2 * 85 = 0xAA. 16-bit samples are divided
// by 257 and rounded down: 0x8000 gives 127, where taking the high byte would give 128.
TEST_P(PngTransparency, KeyColourIsTheSampleAsAColour) {
  const KeyColourCase& c = GetParam();
  std::vector<RawChunk> chunks = EncodeChunks(MakeTestImage(c.ColorType, c.BitDepth, 5, 3, 1));
  std::vector<std::uint8_t> data;
  // tRNS holds two bytes per sample, high byte first, whatever the depth: an 8-bit 200 is written
  // as 0, 200.
  for (int s : c.Samples) data.insert(data.end(), {std::uint8_t(s >> 8), std::uint8_t(s)});
  chunks.insert(chunks.begin() + 1, RawChunk{"tRNS", data});
  const auto graphic = LoadPng(Assemble(chunks));
  EXPECT_TRUE(graphic->Transparent());
  EXPECT_EQ(static_cast<win::COLORREF>(graphic->TransparentColor()), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, PngTransparency, testing::ValuesIn(kTransparencyCases),
                         [](const testing::TestParamInfo<KeyColourCase>& info) {
                           // Becomes part of the test's name, so it must be unique and made of
                           // letters, digits or underscores.
                           return std::string(info.param.Name);
                         });

// With a gAMA chunk the pixels pass through the gamma table, so the key must too, or no pixel
// would match the colour the tRNS chunk names. Pixel 0 holds the keyed sample, pixel 1 another.
TEST(PngChunks, KeyColourPassesThroughTheGammaOfThePixels) {
  struct Case {
    int ColorType, BitDepth;
    std::vector<std::uint16_t> Key, Other;
  };
  // The second colour pixels differ from the key in one component only, so a match has to look at
  // all three. 128 and 129 are neighbours that the table keeps apart: 186 and 187 at gAMA 100000.
  const Case cases[] = {
      {0, 8, {1}, {200}},
      {0, 4, {3}, {9}},
      {0, 16, {0x4040}, {0xF000}},
      {2, 8, {1, 50, 128}, {1, 50, 129}},
      {2, 16, {0x0101, 0x3000, 0xFFFF}, {0x0101, 0x3000, 0x1000}},
  };
  // The exponents are about 0.82 and 0.45.
  for (const std::uint32_t gama : {55556u, 100000u}) {
    for (const Case& c : cases) {
      TestImage image{.Width = 2, .Height = 1, .ColorType = c.ColorType, .BitDepth = c.BitDepth, .Samples = c.Key};
      image.Samples.insert(image.Samples.end(), c.Other.begin(), c.Other.end());
      std::vector<RawChunk> chunks = EncodeChunks(image);
      std::vector<std::uint8_t> key;
      for (const std::uint16_t s : c.Key) key.insert(key.end(), {std::uint8_t(s >> 8), std::uint8_t(s)});
      chunks.insert(chunks.begin() + 1, RawChunk{"gAMA", BigEndian32(gama)});
      // The place is looked up after gAMA went in, since that insertion moved every later chunk by
      // one.
      chunks.insert(chunks.begin() + IndexOf(chunks, "IDAT"), RawChunk{"tRNS", key});
      const auto graphic = LoadPng(Assemble(chunks));
      const auto keyColour = static_cast<win::COLORREF>(graphic->TransparentColor());
      EXPECT_EQ(keyColour, PixelColor(*graphic, 0, 0))
          << "gAMA " << gama << " type " << c.ColorType << " depth " << c.BitDepth;
      EXPECT_NE(keyColour, PixelColor(*graphic, 1, 0))
          << "gAMA " << gama << " type " << c.ColorType << " depth " << c.BitDepth;
    }
  }
}

TEST(PngChunks, TransparencyOfPaletteAndAlphaPicturesChangesNothing) {
  for (const int colorType : {3, 4, 6}) {
    const TestImage image = MakeTestImage(colorType, 8, 4, 4, 3);
    std::vector<RawChunk> chunks = EncodeChunks(image);
    // The same eight bytes serve all three types. In a palette picture they would be the alpha of
    // the first eight entries; with types 4 and 6, which carry alpha in each pixel, PNG does not
    // allow the chunk.
    chunks.insert(chunks.begin() + IndexOf(chunks, "IDAT"), RawChunk{"tRNS", {0, 200, 0, 100, 0, 50, 0, 25}});
    const auto graphic = LoadPng(Assemble(chunks));
    EXPECT_FALSE(graphic->Transparent()) << colorType;
    ExpectSamePixels(*LoadPng(EncodePng(image)), *graphic);
  }
}

// The background shows only where no row is written: after a failure in an interlaced picture the
// pixels of the passes not reached keep it.
TEST(PngChunks, BackgroundFillsWhatTheRowsDidNotReach) {
  struct Case {
    int ColorType, BitDepth;
    // The chunk's data: two bytes per sample for grey and colour, a single index byte for a
    // palette picture.
    std::vector<std::uint8_t> Background;
    win::COLORREF Expected;
  };
  const Case cases[] = {
      {0, 2, BigEndian16({1}), 0x555555},
      {0, 16, BigEndian16({0xFFFF}), 0xFFFFFF},
      {4, 8, BigEndian16({0x40}), 0x404040},
      {2, 16, BigEndian16({0x0000, 0xFFFF, 0x8080}), win::RGB(0, 255, 128)},
      {3, 8, {2}, 0 /* entry 2 of the palette */},
  };
  for (const Case& c : cases) {
    const TestImage image = MakeTestImage(c.ColorType, c.BitDepth, 8, 8, 2);
    std::vector<RawChunk> chunks = EncodeChunks(image, InterlacedOptions());
    chunks.insert(chunks.begin() + IndexOf(chunks, "IDAT"), RawChunk{"bKGD", c.Background});
    // Pass 1 of an 8 x 8 picture is one row of one pixel; keep only that much of the stream.
    std::vector<std::uint8_t> rows = FilteredRows(image, InterlacedOptions());
    // One filter byte plus one pixel rounded up to whole bytes: 1 + 1 = 2 for 2-bit grey, 1 + 6 =
    // 7 for 16-bit colour.
    const std::size_t pass1 = 1 + (std::size_t(image.Channels()) * c.BitDepth + 7) / 8;
    rows.resize(pass1);
    // The shortened rows are compressed anew, so the compressed stream is complete in itself and
    // the load fails for want of rows, not because of damaged data.
    chunks[IndexOf(chunks, "IDAT")].Data = Deflate(rows);
    TPNGGraphic graphic;
    const std::vector<std::uint8_t> file = Assemble(chunks);
    PngMemoryInput input(file.data(), file.size());
    // The graphic is declared outside the throwing call, so the partly filled bitmap can be looked
    // at afterwards.
    EXPECT_THROW(graphic.LoadFromStream(input), EInvalidGraphic);
    win::COLORREF expected = c.Expected;
    if (c.ColorType == 3) {
      const std::vector<std::uint8_t> rgb = DefaultPalette(8);
      // Entry 2 starts at byte 3 * 2 = 6.
      expected = win::RGB(rgb[6], rgb[7], rgb[8]);
    }
    EXPECT_EQ(PixelColor(graphic, 7, 7), expected) << "type " << c.ColorType << " depth " << c.BitDepth;
    // Pixel (7, 7) belongs to pass 7 and (1, 0) to pass 6. The second lies beside the only pixel
    // written, so it also shows that pass 1 is not spread over its 8 x 8 block.
    EXPECT_EQ(PixelColor(graphic, 1, 0), expected);
  }
}

TEST(PngChunks, GreyWithAlphaBecomesAGreyBitmapAndRgbaKeepsItsAlpha) {
  const TestImage grey{.Width = 2, .Height = 1, .ColorType = 4, .BitDepth = 8, .Samples = {90, 10, 200, 255}};
  const auto g = LoadPng(EncodePng(grey));
  EXPECT_EQ(g->PixelFormat(), TPixelFormat::pf8bit);
  // The grey level is kept as it is, not blended by its alpha of 10: this bitmap has no room for
  // alpha.
  EXPECT_EQ(PixelValue(*g, 0, 0), 90u);
  EXPECT_EQ(PixelColor(*g, 1, 0), 0xC8C8C8u);
  const TestImage rgba{.Width = 1, .Height = 1, .ColorType = 6, .BitDepth = 8, .Samples = {10, 20, 30, 40}};
  const auto c = LoadPng(EncodePng(rgba));
  EXPECT_EQ(c->PixelFormat(), TPixelFormat::pf32bit);
  const auto* px = static_cast<const std::uint8_t*>(c->ScanLine(0));
  // The bitmap stores blue first, so red 10 and blue 30 change places while alpha stays last.
  EXPECT_EQ((std::vector<int>{px[0], px[1], px[2], px[3]}), (std::vector<int>{30, 20, 10, 40}));
}

TEST(PngChunks, HeaderPropertiesAreKeptAndCopiedByAssign) {
  std::vector<RawChunk> chunks = EncodeChunks(MakeTestImage(6, 16, 3, 2, 1), InterlacedOptions());
  chunks.insert(chunks.begin() + 1, RawChunk{"gAMA", BigEndian32(50000)});
  const auto source = LoadPng(Assemble(chunks));
  const PngImageProperties& p = source->ImageProperties();
  EXPECT_EQ(p.Width, 3u);
  EXPECT_EQ(p.Height, 2u);
  EXPECT_EQ(p.Scheme, PixelScheme::RGBA);
  EXPECT_EQ(p.BitsPerSample, 16);
  EXPECT_EQ(p.Compression, 2);
  EXPECT_TRUE(p.Interlaced);
  EXPECT_TRUE(p.HasAlpha);
  // gAMA counts in 1/100000: 50000 is 0.5.
  EXPECT_FLOAT_EQ(p.FileGamma, 0.5f);
  // Compared as a whole, so a flag set without its chunk would fail too.
  EXPECT_EQ(p.Flags, PngImageProperties::HeaderRead | PngImageProperties::GammaRead);
  TPNGGraphic copy;
  copy.Assign(source.get());
  EXPECT_EQ(copy.ImageProperties().Scheme, PixelScheme::RGBA);
  EXPECT_FLOAT_EQ(copy.ImageProperties().FileGamma, 0.5f);
  ExpectSamePixels(*source, copy);
}

TEST(PngChunks, ProgressIsReportedFromPreparingToTheLastRow) {
  const std::vector<std::uint8_t> file = EncodePng(MakeTestImage(0, 8, 4, 10, 1));
  TPNGGraphic graphic;
  std::vector<std::string> messages;
  std::vector<int> running;
  win::RECT lastRect{};
  graphic.OnProgress = [&](cl::TObject*, cl::TProgressStage stage, cl::Byte percent, bool, const cl::TRect& rect,
                           const cl::String& message) {
    // Calls without a text are left out, so the list shows just the announced stages in order.
    if (!message.empty()) messages.push_back(message);
    // The comma keeps both assignments under the condition; lastRect ends as the rectangle of the
    // last running call.
    if (stage == cl::psRunning) running.push_back(percent), lastRect = rect;
  };
  PngMemoryInput input(file.data(), file.size());
  graphic.LoadFromStream(input);
  EXPECT_EQ(messages, (std::vector<std::string>{"Preparing...", "Transfering..."}));
  // With ten rows, row y reports 10 * y percent, so the running stage ends at 90 and not at 100.
  EXPECT_EQ(running, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
  // Right and bottom are exclusive: the rectangle covers row 9 alone over the full width of 4.
  EXPECT_EQ(lastRect, (win::RECT{0, 9, 4, 10}));
}

}  // namespace
}  // namespace pngtest

}  // namespace skin::test
