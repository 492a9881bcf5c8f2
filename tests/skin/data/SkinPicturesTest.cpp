// Pictures of a skin that are not rectangles of the master bitmap: bitmaps of their own ("!" entries
// and plain ".BMP" names) and JPEG patterns, read from the items of a packed skin.
#include <array>
#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/JPEGImage.h"
#include "skin/data/SkinPictures.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tests/support/JpegFile.h"
#include "tools/pngwriter/PngWriter.h"
#include "tools/skinpack/SkinPackWriter.h"

namespace skin::test {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The pixels are never set, so the tests rely on size and format alone. The stream owns the buffer
// behind Memory() and frees it on return, which is why the bytes are copied into a vector.
Bytes BmpFile(int width, int height, cl::TPixelFormat format = cl::pf24bit) {
  cl::TBitmap b;
  b.SetPixelFormat(format);
  b.SetSize(width, height);
  cl::TMemoryStream out;
  b.SaveToStream(out);
  const auto* p = static_cast<const std::uint8_t*>(out.Memory());
  return {p, p + out.Size()};
}

// A grey JPEG of the given size.
Bytes JpegFile(int width, int height) {
  return vesp::test::MakeJpeg(width, height, [](int, int) { return 0x808080u; });
}

struct NoNotices : TsSkinNotices {
  void Warning(const std::string&) override {}
  void Message(const std::string&) override {}
};

// Puts the options text in front of the pictures as Options.dat, packs them, registers the bytes
// under the name Test and loads that name. The registry dies on return, so the skin handed back
// must hold its own data.
std::unique_ptr<TsLoadedSkin> LoadPacked(const std::string& options, std::vector<PackedSkinEntry> pictures) {
  pictures.insert(pictures.begin(), {"Options.dat", Bytes(options.begin(), options.end())});
  const Bytes packed = WritePackedSkin(pictures);
  TsSkinRequest r;
  r.SkinDirectory = "Z:\\none";
  r.SkinName = "Test";
  TsStoredSkins stored;
  AddPackedSkin(stored, "Test", packed);
  r.StoredSkins = &stored;
  NoNotices notices;
  return LoadSkin(r, notices).Skin;
}

// Null stands for a name without a record, which some tests expect. Otherwise the pointer leads
// into the skin's own vector and is good only while the skin lives and ma does not grow.
const TsMaskData* Mask(const TsLoadedSkin& skin, const std::string& section, const std::string& key) {
  const int i = skin.FindMaskIndexExact(section, key);
  return i < 0 ? nullptr : &skin.ma[static_cast<std::size_t>(i)];
}

TEST(SkinPictures, BitmapsOfTheirOwn) {
  // GIVEN spells out its four widths; COUNTED leaves them out and gets them by division. Pic.bmp
  // is 60 x 36: two images across give 60 / 2 / 3 = 10 and one row gives 36 / 3 = 12. OWN has only
  // a file name and gets 3 images and mask type 1, which means two rows: 60 / 3 / 3 = 6 and 36 / 2
  // / 3 = 6.
  const auto skin = LoadPacked(
      "[GLOBALINFO]\r\nMASTERBITMAP=Master.bmp\r\n"
      "[Btn]\r\n"
      "GIVEN=!PIC.BMP!3!1!0!0004!0005!0006!0007\r\n"
      "COUNTED=!PIC.BMP!2!0!2\r\n"
      "TEXTURE=!WIDE.BMP!1!0!1\r\n"
      "OWN=pic.bmp\r\n"
      "MISSING=!NOPE.BMP!1!0!0\r\n"
      "NOTAPICTURE=!PIC.GIF!1!0!0\r\n",
      {{"Master.bmp", BmpFile(40, 20)}, {"Pic.bmp", BmpFile(60, 36)}, {"WIDE.BMP", BmpFile(8, 2, cl::pf32bit)}});
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->MasterBitmap->Width(), 40);
  EXPECT_EQ(skin->MasterBitmap->PixelFormat(), cl::pf24bit);

  struct Case {
    const char *section, *key;
    int images, maskType, imgType, wl, wt, wr, wb;
    cl::TPixelFormat format;
  };
  const Case cases[] = {
      {"Btn", "GIVEN", 3, 1, itisaBorder, 4, 5, 6, 7, cl::pf24bit},
      {"Btn", "COUNTED", 2, 0, itisaGlyph, 10, 12, 10, 12, cl::pf24bit},  // a third of one image each way
      {"Btn", "TEXTURE", 1, 0, itisaTexture, 0, 0, 0, 0, cl::pf32bit},    // a texture keeps its format
      {"BTN", "OWN", 3, 1, itisaBorder, 6, 6, 6, 6, cl::pf24bit},         // names upper-cased, w/9 and h/6
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const TsMaskData* m = Mask(*skin, c.section, c.key);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->Bmp);
    EXPECT_EQ(m->Bmp->PixelFormat(), c.format);
    EXPECT_EQ(std::tuple(m->R.left, m->R.top, m->R.right, m->R.bottom),
              std::tuple(0, 0, m->Bmp->Width(), m->Bmp->Height()));
    EXPECT_EQ(std::tuple(+m->ImageCount, +m->MaskType, +m->ImgType), std::tuple(c.images, c.maskType, c.imgType));
    // The texture row has no widths to check; its zero here skips the comparison.
    if (c.wl) {
      EXPECT_EQ(std::tuple(+m->WL, +m->WT, +m->WR, +m->WB), std::tuple(c.wl, c.wt, c.wr, c.wb));
    }
  }
  EXPECT_EQ(Mask(*skin, "Btn", "MISSING"), nullptr);
  EXPECT_EQ(Mask(*skin, "Btn", "NOTAPICTURE"), nullptr);
  // The two names without a picture neither stop the load nor leave a record, and the MASTERBITMAP
  // line adds none either, so four entries remain.
  EXPECT_EQ(skin->ma.size(), 4u);
}

// A 3 x 2 RGBA picture: white (opaque and half transparent), a colour, and three more.
Bytes GlyphPng() {
  // Three pixels across and two down, four bytes each. Both whites differ only in alpha, and the
  // first pixel of the second row is one step short of white in red, so it tests where the match
  // ends.
  return vesp::png::Encode(
      {3,
       2,
       4,
       {255, 255, 255, 255, 255, 255, 255, 128, 10, 20, 30, 200, 254, 255, 255, 255, 0, 0, 0, 0, 90, 80, 70, 60},
       {}});
}

// White is cleared to zero in all four channels whatever its alpha was, here 255 and 128. The item
// is stored as GLYPH.PNG and asked for as Glyph.PNG, so the item lookup ignores case even though
// the extension test does not.
TEST(SkinPictures, PngGlyphKeepsAlphaAndLosesItsWhite) {
  const auto skin =
      LoadPacked("[GLOBALINFO]\r\nGLYPH=!Glyph.PNG!1!0!2\r\nLOWER=!glyph.png!1!0!2\r\n", {{"GLYPH.PNG", GlyphPng()}});
  ASSERT_TRUE(skin);
  const TsMaskData* m = Mask(*skin, "GLOBALINFO", "GLYPH");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->ImgType, itisaGlyph);
  // The pixel reader below steps four bytes at a time, so the test must stop here for another
  // format.
  ASSERT_EQ(m->Bmp->PixelFormat(), cl::pf32bit);
  EXPECT_EQ(std::tuple(+m->WL, +m->WT, +m->WR, +m->WB), std::tuple(1, 0, 1, 0));  // a third of 3 x 2
  // A 32-bit scan line holds blue, green, red, alpha; the order is turned round so that expected
  // values read like those in GlyphPng.
  auto pixel = [&](int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(m->Bmp->ScanLine(y)) + x * 4;
    return std::array<int, 4>{p[2], p[1], p[0], p[3]};  // red, green, blue, alpha
  };
  EXPECT_EQ(pixel(0, 0), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(pixel(1, 0), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(pixel(2, 0)[3], 200);
  EXPECT_EQ(pixel(0, 1), (std::array<int, 4>{254, 255, 255, 255}));  // almost white stays
  // The extension test is case-sensitive: "glyph.png" names no picture.
  EXPECT_EQ(Mask(*skin, "GLOBALINFO", "LOWER"), nullptr);
}

// The limit is strict: 299 x 300 = 89,700 pixels gives a texture among the masks, while 300 x 300
// = 90,000 already gives a pattern in pa.
TEST(SkinPictures, JpegPicturesBelowNinetyThousandPixelsBecomeTextures) {
  const auto skin = LoadPacked("[Panel]\r\nSMALL=small.jpg\r\nLARGE=Large.JPEG\r\nGONE=gone.jpg\r\n",
                               {{"SMALL.JPG", JpegFile(299, 300)}, {"LARGE.JPEG", JpegFile(300, 300)}});
  ASSERT_TRUE(skin);
  const TsMaskData* small = Mask(*skin, "PANEL", "SMALL");
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->ImgType, itisaTexture);
  EXPECT_EQ(small->Bmp->Width(), 299);
  EXPECT_EQ(small->Bmp->Height(), 300);
  EXPECT_EQ(small->R.right, 0);  // the whole picture is tiled; no rectangle is cut
  ASSERT_EQ(skin->pa.size(), 1u);
  EXPECT_EQ(skin->pa[0].ClassName, "PANEL");
  EXPECT_EQ(skin->pa[0].PropertyName, "LARGE");
  EXPECT_EQ(skin->pa[0].Img->Width(), 300);
  // The pattern is filed under the upper-cased names, which lookups compare exactly.
  const int panel = skin->FindSectionIndex("Panel");
  EXPECT_EQ(skin->FindPatternIndex(panel, "PANEL", "LARGE"), 0);
  EXPECT_EQ(skin->FindPatternIndex(panel, "Panel", "LARGE"), -1);
}

// A master that is named but absent still yields a bitmap object, only an empty one. An item that
// is there but cannot be decoded is different: its exception passes through LoadSkin.
TEST(SkinPictures, MasterBitmapMissingIsEmptyAndDamagedEndsTheLoad) {
  const auto missing = LoadPacked("[GLOBALINFO]\r\nMASTERBITMAP=None.bmp\r\n", {});
  ASSERT_TRUE(missing && missing->MasterBitmap);
  EXPECT_TRUE(missing->MasterBitmap->Empty());
  EXPECT_THROW(LoadPacked("[GLOBALINFO]\r\nMASTERBITMAP=Master.bmp\r\n", {{"Master.bmp", Bytes{'B', 'M', 1, 2}}}),
               cl::EInvalidGraphic);
}

}  // namespace

namespace {

// The lines travel as CommonSections, apart from the skin's own options text. The request is a
// copy, but it shares the caller's StoredSkins pointer.
std::unique_ptr<TsLoadedSkin> LoadWithExtra(TsSkinRequest r, std::vector<std::string> extra) {
  r.CommonSections = std::move(extra);
  NoNotices notices;
  return LoadSkin(r, notices).Skin;
}

// ASSERT needs a void function and ends only this helper, not the calling test. Binary mode keeps
// picture bytes from being altered as line ends.
void WriteFile(const std::string& path, const Bytes& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

TEST(SkinPictures, ExtraTextAddsRectanglesOnlyOverAMasterBitmap) {
  const std::string options = "[GLOBALINFO]\r\nMASTERBITMAP=Master.bmp\r\n";
  const Bytes withMaster =
      WritePackedSkin({{"Options.dat", Bytes(options.begin(), options.end())}, {"Master.bmp", BmpFile(60, 20)}});
  // An empty options text still loads, but leaves no master bitmap for the extra rectangles to cut
  // from.
  const Bytes without = WritePackedSkin({{"Options.dat", {}}});
  const std::vector<std::string> extra = {"[MyBtn]", "BORDERSMASK=#(0,0,30,10)(3,0)", "ARROW=@0000@0000@0010@0010@1@0",
                                          "[GLOBALINFO]", "OTHER=#(0,0,3,3)(1,0)"};
  for (const Bytes* data : {&withMaster, &without}) {
    TsSkinRequest r;
    r.SkinDirectory = "Z:\\none";
    TsStoredSkins stored;
    AddPackedSkin(stored, "Test", *data);
    r.StoredSkins = &stored;
    const auto skin = LoadWithExtra(r, extra);
    ASSERT_TRUE(skin);
    if (data == &without) {
      EXPECT_TRUE(skin->ma.empty());
      continue;
    }
    ASSERT_EQ(skin->ma.size(), 1u);  // no GLOBALINFO entry, no fixed-position form
    const TsMaskData& m = skin->ma[0];
    EXPECT_EQ(m.ClassName, "MYBTN");
    EXPECT_EQ(m.PropertyName, "BORDERSMASK");
    // Three images across 30 pixels give 30 / 3 / 3 = 3, and one row of 10 gives 10 / 3 = 3,
    // rounded down.
    EXPECT_EQ(std::tuple(m.R.right, m.R.bottom, +m.ImageCount, +m.WL, +m.WT), std::tuple(30, 10, 3, 3, 3));
  }
}

TEST(SkinPictures, ExtraTextTakesBitmapsAndPatternsFromTheSkinFolder) {
  win::test::ScopedTempFolder skins;
  std::filesystem::create_directories(skins / "Mine");
  // A bare section makes the folder a skin without describing a picture, so what turns up in ma
  // and pa comes from the extra lines.
  WriteFile(skins / "Mine/Options.dat", Bytes{'[', 'P', 'A', 'N', 'E', 'L', ']', '\r', '\n'});
  WriteFile(skins / "Mine/extra.bmp", BmpFile(18, 12));
  WriteFile(skins / "Mine/back.jpg", JpegFile(20, 20));
  TsSkinRequest r;
  r.SkinDirectory = skins.Path();
  r.SkinName = "Mine";
  const auto skin = LoadWithExtra(r, {"[Panel]", "FACE=Extra.BMP", "BACK=back.jpg", "NONE=none.bmp"});
  ASSERT_TRUE(skin);
  ASSERT_EQ(skin->ma.size(), 1u);
  // The default of 3 images in 2 rows gives 18 / 3 / 3 = 2 and 12 / 2 / 3 = 2.
  const TsMaskData& face = skin->ma[0];
  EXPECT_EQ(face.ClassName, "PANEL");
  EXPECT_EQ(face.Bmp->PixelFormat(), cl::pf24bit);
  // Never an image count of 0 or an empty rectangle for the painters to divide by.
  EXPECT_EQ(std::tuple(+face.ImageCount, +face.MaskType, face.R.right, face.R.bottom, +face.WL, +face.WT),
            std::tuple(3, 1, 18, 12, 2, 2));
  // A small JPEG of the extra text stays a pattern.
  ASSERT_EQ(skin->pa.size(), 1u);
  // At 20 x 20 it lies far below the 90,000 pixels that decide for pictures named in the options
  // text, so the two paths differ here.
  EXPECT_EQ(skin->pa[0].PropertyName, "BACK");
}

}  // namespace

}  // namespace skin::test
