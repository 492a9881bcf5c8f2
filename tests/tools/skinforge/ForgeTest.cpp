/*
 * Forges skins from a palette, a geometry table and an options template, and checks both results:
 * the options text and the master bitmap. One test uses the project's real sources and compares
 * with the files of the build. The others use a few geometry rows of their own on TestPalette,
 * reading entries back through ParseSkinEntry or pixels straight from the bitmap's bytes. The last
 * feeds in broken sources and tells apart what the parsers refuse from what ForgeSkin refuses.
 */
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "skin/data/SkinEntries.h"
#include "tools/skinforge/Forge.h"

using namespace skin;

namespace {

// A file that cannot be opened fails the test with its path, yet the test runs on with an empty
// string. Binary mode keeps the \r\n that ValueOf relies on.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string PulsarSources = VESP_SOURCE_DIR "/resources/skins/Pulsar/";

// The skin's own palette, so that every style finds its colours, with one colour of the test's.
Palette TestPalette() { return Palette::Parse(ReadFile(PulsarSources + "palette.txt") + "\nink = #102030\n"); }

// The value of KEY in the forged options text.
std::string ValueOf(const std::string& options, const std::string& key) {
  // The newline in front keeps a key from matching the tail of a longer one, as MASK would in
  // BORDERSMASK. The 2 added below skips that newline and the equals sign, and the value ends
  // before \r. An absent key gives an empty string.
  const auto at = options.find("\n" + key + "=");
  if (at == std::string::npos) return {};
  const auto start = at + key.size() + 2;
  return options.substr(start, options.find('\r', start) - start);
}

TEST(SkinForge, EverySkinIsReproducedByteForByte) {
  for (const std::string name : {"Pulsar", "Umbra", "Linen"}) {
    SCOPED_TRACE(name);
    const std::string sources = VESP_SOURCE_DIR "/resources/skins/" + name + "/";
    // Reads and parses the sources anew on each call, so the two results share no state.
    const auto forge = [&] {
      return ForgeSkin(Palette::Parse(ReadFile(sources + "palette.txt")),
                       ParseGeometry(ReadFile(sources + "geometry.txt")), ReadFile(sources + "Options.template"));
    };
    const auto first = forge(), second = forge();
    EXPECT_EQ(first.Options, second.Options);
    EXPECT_EQ(first.MasterBitmap, second.MasterBitmap);
    // The build's copy came from the same sources.
    const std::string built = VESP_BINARY_DIR "/skins/" + name + "/";
    EXPECT_EQ(first.Options, ReadFile(built + "Options.dat"));
    const std::string master = ReadFile(built + "Master.bmp");
    EXPECT_EQ(first.MasterBitmap, std::vector<std::uint8_t>(master.begin(), master.end()));
  }
}

TEST(SkinForge, EntriesReadBackAsTheirPlaceInTheMasterBitmap) {
  const auto skin = ForgeSkin(TestPalette(),
                              ParseGeometry("A BORDERSMASK ^ button 20x10 3 0 2,3,4,5 5 window\n"
                                            "A GLYPHMASK @ arrow-up 8x8 2 1 - - -\n"
                                            "B PATTERN ~ track 6x4 1 0 - 11 -\n"
                                            "B HALO ! glow 12x12 1 0 4 3 -\n"),
                              "[A]\r\nCOLOR=${ink}\r\n[B]\r\n");
  struct Case {
    const char* key;
    TsEntryKind kind;
    win::RECT r;
    int images, maskType, drawMode, wl, wt, wr, wb;
  };
  // Entries lie side by side with one free column between them. Three images of 20 pixels end at
  // 60, so the glyph starts at 61 and takes 2 * 8 = 16 columns, to 77; its mask row doubles the
  // height from 8 to 16. The pattern then runs from 78 to 84.
  const Case cases[] = {
      {"BORDERSMASK", TsEntryKind::Border, {0, 0, 60, 10}, 3, 0, 5, 2, 3, 4, 5},
      {"GLYPHMASK", TsEntryKind::Glyph, {61, 0, 77, 16}, 2, 1, 0, 0, 0, 0, 0},
      {"PATTERN", TsEntryKind::Texture, {78, 0, 84, 4}, 1, 0, 11, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const auto e = ParseSkinEntry(ValueOf(skin.Options, c.key));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Kind, c.kind);
    const auto& m = e->Mask;
    EXPECT_EQ(std::tuple(m.R.left, m.R.top, m.R.right, m.R.bottom),
              std::tuple(c.r.left, c.r.top, c.r.right, c.r.bottom));
    EXPECT_EQ(std::tuple(+m.ImageCount, +m.MaskType, +m.DrawMode), std::tuple(c.images, c.maskType, c.drawMode));
    // Margins are compared for borders only; the zeros in the other rows are mere fillers.
    if (c.kind == TsEntryKind::Border) {
      EXPECT_EQ(std::tuple(+m.WL, +m.WT, +m.WR, +m.WB), std::tuple(c.wl, c.wt, c.wr, c.wb));
    }
  }
  // The glow row goes to a picture file of its own, named from section and key, instead of the
  // master bitmap. Its single margin 4 comes back on the sides checked here, and its 3 as the
  // image type.
  const auto halo = ParseSkinEntry(ValueOf(skin.Options, "HALO"));
  ASSERT_TRUE(halo);
  EXPECT_EQ(halo->Kind, TsEntryKind::PictureFile);
  EXPECT_TRUE(halo->IsPng);
  EXPECT_EQ(halo->FileName, "B_HALO.PNG");
  EXPECT_EQ(std::tuple(+halo->Mask.ImgType, +halo->Mask.WL, +halo->Mask.WB), std::tuple(3, 4, 4));
  ASSERT_EQ(skin.Pictures.size(), 1u);
  EXPECT_EQ(skin.Pictures[0].Name, "B_HALO.PNG");
  // Entries follow their section's header; colours become colour values ($00BBGGRR).
  EXPECT_LT(skin.Options.find("[A]"), skin.Options.find("BORDERSMASK="));
  // Needed for the next check: find gives npos for an absent text, and any found position is less
  // than npos, so a missing PATTERN would pass there.
  EXPECT_LT(skin.Options.find("PATTERN="), std::string::npos);
  EXPECT_LT(skin.Options.find("[B]"), skin.Options.find("PATTERN="));
  EXPECT_EQ(ValueOf(skin.Options, "COLOR"), std::to_string(0x302010));
}

TEST(SkinForge, GlyphMaskRowIsOpaqueWhereDrawnAndClearElsewhere) {
  const auto skin = ForgeSkin(TestPalette(), ParseGeometry("A GLYPHMASK @ grip 12x12 1 1 - - -\n"), "[A]\r\n");
  const auto& bmp = skin.MasterBitmap;
  // Width and height are little-endian fields of the bitmap header; their two low bytes are enough
  // here. The height of 24 is 12 rows of glyph and 12 of mask.
  const int width = bmp[18] | bmp[19] << 8, height = bmp[22] | bmp[23] << 8;
  ASSERT_EQ(width, MasterBitmapWidth);
  ASSERT_EQ(height, 24);
  // Bitmap rows are padded to a multiple of four bytes: 10 pixels would take 30 bytes and be
  // stored in 32.
  const int stride = (width * 3 + 3) & ~3;
  auto pixel = [&](int x, int y) {  // rows are stored bottom-up
    // Pixel data starts after 14 bytes of file header and 40 of info header. Each pixel is stored
    // blue, green, red, and is turned round for the caller.
    const auto* p = &bmp[54 + static_cast<std::size_t>(height - 1 - y) * stride + x * 3];
    return std::tuple(+p[2], +p[1], +p[0]);
  };
  int drawn = 0;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      // The mask of a pixel lies 12 rows below it and has to be grey.
      const auto [mr, mg, mb] = pixel(x, y + 12);
      EXPECT_TRUE(mr == mg && mg == mb);
      // Magenta marks a pixel the glyph leaves free.
      if (pixel(x, y) == std::tuple(255, 0, 255)) {
        EXPECT_EQ(mr, 255) << x << "," << y;  // nothing drawn: the mask lets the background through
      } else {
        EXPECT_LT(mr, 255);
        ++drawn;
      }
    }
  // Without this count a glyph that drew nothing at all would pass.
  EXPECT_GT(drawn, 0);
}

TEST(SkinForge, RejectsBadSources) {
  // Each row has one fault in an otherwise good line, so a rejection can be put down to that
  // column.
  const char* const geometries[] = {
      "A K ^ button 10x10 1 0 2 5\n",      // a column short
      "A K % button 10x10 1 0 2 5 -\n",    // no such form
      "A K ^ button 10by10 1 0 2 5 -\n",   // size
      "A K ^ button 10x10 0 0 2 5 -\n",    // no image
      "A K ^ button 10x10 10 0 2 5 -\n",   // more images than one digit holds
      "A K ^ button 10x10 1 0 2,2 5 -\n",  // two margins
      "A K ^ button 10x10 1 0 x 5 -\n",    // margin not a number
      "A K ^ button 10x10 1 0 2 10 -\n",   // border draw mode beyond one digit
      "A K ! glow 10x10 1 1 2 3 -\n",      // a PNG picture has no mask rows
      "A K ! glow 10x10 1 0 2 4 -\n",      // no such image type
  };
  for (const char* g : geometries) EXPECT_THROW(ParseGeometry(g), std::invalid_argument) << g;

  // This row parses, so the next two failures come from the template: a missing section, then an
  // unknown colour name.
  const auto one = ParseGeometry("A K ^ button 10x10 1 0 2 5 -\n");
  EXPECT_THROW(ForgeSkin(TestPalette(), one, "[B]\r\n"), std::invalid_argument);               // no section A
  EXPECT_THROW(ForgeSkin(TestPalette(), one, "[A]\r\nCOLOR=${nope}\r\n"), std::out_of_range);  // unknown colour
  // A style name and a width of 600 both get through ParseGeometry and are refused only when the
  // skin is forged.
  EXPECT_THROW(ForgeSkin(TestPalette(), ParseGeometry("A K ^ nostyle 10x10 1 0 2 5 -\n"), "[A]\r\n"),
               std::invalid_argument);
  EXPECT_THROW(ForgeSkin(TestPalette(), ParseGeometry("A K ^ button 600x10 1 0 2 5 -\n"), "[A]\r\n"),
               std::invalid_argument);
  // First the equals sign is missing, then the # before the colour.
  EXPECT_THROW(Palette::Parse("ink #102030\n"), std::invalid_argument);
  EXPECT_THROW(Palette::Parse("ink = 102030\n"), std::invalid_argument);
}

}  // namespace
