// Recolouring a loaded skin by hue and saturation, on the program's own skin and on a small one with
// a 32-bit picture of its own.
#include <gtest/gtest.h>

#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/Recolour.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"
#include "skin/paint/ColorMath.h"
#include "tools/skinpack/SkinPackWriter.h"

namespace skin::test {

namespace {

// Drops whatever the loader reports, as the tests here judge the loaded skin and not the text.
struct NoNotices : TsSkinNotices {
  void Warning(const std::string&) override {}
  void Message(const std::string&) override {}
};

// The two offsets for a load. A pair of zeros asks for no recolouring, and both values may be
// negative.
struct Tint {
  int hue, saturation;
};

// Loads a packed skin straight from memory with the given tint. The bytes are registered under the
// name that is asked for, in a directory meant not to exist. Extra option lines in common are
// added as further sections, which lets a test plant colours it knows.
std::unique_ptr<TsLoadedSkin> LoadStored(std::span<const std::uint8_t> data, Tint tint,
                                         std::vector<std::string> common = {}) {
  TsSkinRequest r;
  r.SkinDirectory = "Z:\\none";
  r.SkinName = "Test";
  TsStoredSkins stored;
  AddPackedSkin(stored, "Test", data);
  // The pointer refers to a local object, which is enough because the load is complete before the
  // function returns.
  r.StoredSkins = &stored;
  r.HueOffset = tint.hue;
  r.Saturation = tint.saturation;
  r.CommonSections = std::move(common);
  NoNotices notices;
  return LoadSkin(r, notices).Skin;
}

// Every pixel of a bitmap as $00BBGGRR, plus the fourth byte of a 32-bit one in the top byte.
std::vector<std::uint32_t> Pixels(cl::TBitmap& b) {
  std::vector<std::uint32_t> out;
  // The step follows the pixel format, so the same function serves the 24-bit master and 32-bit
  // pictures.
  const int step = b.PixelFormat() == cl::pf32bit ? 4 : 3;
  for (int y = 0; y < b.Height(); ++y) {
    const auto* p = static_cast<const std::uint8_t*>(b.ScanLine(y));
    // The bytes 0x20 0x40 0xC0 0x11 become 0x112040C0. The fourth byte is made unsigned before the
    // shift, since a value of 0x80 or more would not fit a signed int.
    for (int x = 0; x < b.Width(); ++x, p += step)
      out.push_back(p[2] | (p[1] << 8) | (p[0] << 16) | (step == 4 ? std::uint32_t(p[3]) << 24 : 0u));
  }
  return out;
}

// Tells which pixels recolouring has to leave alone. The top byte is masked off, so alpha plays no
// part, and black and white count as grey because their three parts are equal.
bool IsKeyOrGrey(std::uint32_t c) {
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return (c & 0xFFFFFF) == TransparentKeyColor || (r == g && g == b);
}

class PulsarRecolour : public ::testing::TestWithParam<Tint> {};

TEST_P(PulsarRecolour, ColoursChangeWhileKeyAndGreyPixelsStay) {
  // Both skins come from the same bytes, so a pixel that differs can be put down to the tint.
  const auto plain = LoadStored(PulsarSkinData(), {0, 0});
  const auto tinted = LoadStored(PulsarSkinData(), GetParam());
  ASSERT_TRUE(plain && tinted);
  const auto before = Pixels(*plain->MasterBitmap), after = Pixels(*tinted->MasterBitmap);
  ASSERT_EQ(before.size(), after.size());
  // Counts just the coloured pixels that changed. Some may keep their value through rounding, so
  // the test asks for more than 1000 changes and not for a change in each.
  int changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (IsKeyOrGrey(before[i]))
      ASSERT_EQ(after[i], before[i]) << "pixel " << i;
    else
      changed += after[i] != before[i];
  }
  EXPECT_GT(changed, 1000);
  const int button = plain->FindSectionIndex("BUTTON");
  // The colours in the section records have to follow the tint as well, or painted text and fills
  // would not match the pictures.
  EXPECT_NE(tinted->gd[button].HotColor, plain->gd[button].HotColor);
  EXPECT_NE(tinted->gd[button].HotFontColor[0], plain->gd[button].HotFontColor[0]);
  EXPECT_EQ(tinted->gd[button].FontColor[1], clNone);  // an unset outline stays unset
  EXPECT_NE(tinted->SkinData.BorderColor, plain->SkinData.BorderColor);
}

// Test names may hold just letters, digits and underscores, so a minus sign is spelled out:
// Tint{-45, 0} becomes HueMinus45Saturation0.
std::string TintName(const ::testing::TestParamInfo<Tint>& info) {
  auto part = [](const char* name, int v) {
    return std::string(name) + (v < 0 ? "Minus" : "") + std::to_string(v < 0 ? -v : v);
  };
  return part("Hue", info.param.hue) + part("Saturation", info.param.saturation);
}

// Covers hue and saturation alone in both directions, and then both together.
INSTANTIATE_TEST_SUITE_P(Tints, PulsarRecolour,
                         ::testing::Values(Tint{120, 0}, Tint{-45, 0}, Tint{0, 60}, Tint{0, -40}, Tint{200, 30}),
                         TintName);

// The tinted load stands between two plain ones, so the last comparison shows that tinting works
// on the loaded skin and leaves the stored bytes as they were.
TEST(Recolour, NoTintLeavesEveryByteAndASaturationOfZeroBringsTheStoredColoursBack) {
  const auto original = LoadStored(PulsarSkinData(), {0, 0});
  const auto tinted = LoadStored(PulsarSkinData(), {0, 70});
  const auto back = LoadStored(PulsarSkinData(), {0, 0});
  // Makes sure that a saturation of 70 has a visible effect, without which the comparison below
  // would prove nothing.
  ASSERT_NE(Pixels(*tinted->MasterBitmap), Pixels(*original->MasterBitmap));
  EXPECT_EQ(Pixels(*back->MasterBitmap), Pixels(*original->MasterBitmap));
  EXPECT_EQ(back->gd, original->gd);
  // Applying nothing to a loaded skin changes nothing either.
  RecolourByHue(*back, 0);
  RecolourBySaturation(*back, 0);
  EXPECT_EQ(Pixels(*back->MasterBitmap), Pixels(*original->MasterBitmap));
}

TEST(Recolour, SaturationShareWrapsAtOneHundredAndOne) {
  // A section of the manager's extra text keeps its colour as written, so the formula's input is known.
  const cl::TColor colour = 0x2040C0;
  // The colour is written in decimal, so 0x2040C0 appears in the line as 2113728.
  const std::vector<std::string> common = {"[TINTED]", "COLOR=" + std::to_string(colour)};
  struct Case {
    int saturation, percent;
  };
  // The percentage is the negated remainder of a division by 101. So -150 leaves -49 and gives 49,
  // 101 leaves nothing and gives 0, and 250 leaves 48 and gives -48.
  for (const Case c : {Case{30, -30}, Case{-150, 49}, Case{101, 0}, Case{-30, 30}, Case{250, -48}}) {
    const auto skin = LoadStored(PulsarSkinData(), {0, c.saturation}, common);
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->gd[skin->FindSectionIndex("TINTED")].Color, AdjustColorSaturation(colour, c.percent))
        << c.saturation;
  }
}

TEST(Recolour, RecordColoursChangeEvenWhenKeyOrGrey) {
  // In hexadecimal the two values are 0xFF00FF, the key, and 0x808080, a grey.
  const std::vector<std::string> common = {"[KEYED]", "COLOR=16711935", "HOTCOLOR=8421504"};
  const auto skin = LoadStored(PulsarSkinData(), {90, 0}, common);
  const auto& keyed = skin->gd[skin->FindSectionIndex("KEYED")];
  EXPECT_EQ(keyed.Color, ShiftColorHue(90, 0xFF00FF));
  // Rules out that the hue formula itself leaves the key as it is. Grey has no such check, as a
  // shifted hue need not alter it.
  EXPECT_NE(keyed.Color, 0xFF00FF);
  EXPECT_EQ(keyed.HotColor, ShiftColorHue(90, 0x808080));
}

TEST(Recolour, APictureOfItsOwnWithAlphaKeepsItsAlphaBytes) {
  cl::TBitmap picture;
  picture.SetPixelFormat(cl::pf32bit);
  picture.SetSize(4, 1);
  auto* p = static_cast<std::uint8_t*>(picture.ScanLine(0));
  // Each row is one pixel in the order blue, green, red, alpha. The four alpha values differ, so a
  // swapped or overwritten one would show.
  const std::uint8_t pixels[16] = {0x20, 0x40, 0xC0, 0x11,   // a colour
                                   0xFF, 0x00, 0xFF, 0x22,   // the key
                                   0x80, 0x80, 0x80, 0x33,   // grey
                                   0x10, 0xE0, 0x30, 0x44};  // a colour
  std::copy(std::begin(pixels), std::end(pixels), p);
  cl::TMemoryStream file;
  picture.SaveToStream(file);
  // This points into the stream's own memory, so the stream must stay alive and unchanged until
  // the pack is written.
  const auto* bytes = static_cast<const std::uint8_t*>(file.Memory());
  // Image type 1 (texture) keeps the picture's 32 bits.
  const std::string options = "[PANEL]\r\nPATTERN=!Glass.BMP!1!0!1\r\n";
  // The entry name in the pack has to match the file name in the options text. The upper-case
  // extension matters too, as the entry parser does not take a lower-case one.
  const auto withOptions =
      WritePackedSkin({{"Options.dat", {options.begin(), options.end()}}, {"Glass.BMP", {bytes, bytes + file.Size()}}});

  const auto plain = LoadStored(withOptions, {0, 0});
  const auto tinted = LoadStored(withOptions, {150, 50});
  ASSERT_EQ(tinted->ma.size(), 1u);
  // The picture must be held as a bitmap of its own, or there would be no alpha to compare.
  ASSERT_TRUE(tinted->ma[0].Bmp);
  ASSERT_EQ(tinted->ma[0].Bmp->PixelFormat(), cl::pf32bit);
  const auto before = Pixels(*plain->ma[0].Bmp), after = Pixels(*tinted->ma[0].Bmp);
  ASSERT_EQ(after.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i] >> 24, before[i] >> 24) << i;  // alpha untouched
  // The values include the alpha byte, so the two equalities show that the key and grey pixels are
  // untouched in all four bytes.
  EXPECT_NE(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_NE(after[3], before[3]);
}

}  // namespace

}  // namespace skin::test
