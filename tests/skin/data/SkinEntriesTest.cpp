/*
 * Feeds the text values of skin options to ParseSkinEntry and checks the outcome. The leading
 * sign, or a "#" within the text, selects the form, and the fields are then read by position or by
 * separator. Text that is no picture gives an empty result, while a picture entry with bad numbers
 * throws. A caller therefore has to handle both outcomes.
 */
#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "skin/data/SkinEntries.h"

namespace skin::test {

namespace {

// Holds what one value should parse to. The last four numbers are the left, top, right and bottom
// margins.
struct Expected {
  TsEntryKind kind;
  win::RECT r;
  int imageCount, maskType, borderWidth, drawMode, imgType;
  int wl, wt, wr, wb;
};

TEST(SkinEntries, RectanglesOfTheMasterBitmap) {
  // When all margins are 0 they come from the border width, or without one from a third of a
  // state. For 60 by 40 with two images and a mask, a state is 30 by 20, so the margins are 10 and
  // 6. In the "#" form the brackets hold count, mask type, border width and draw mode. A count of
  // 0 there is raised to 1, and negative settings become 0.
  const std::pair<const char*, Expected> cases[] = {
      {"~0188~0031~0241~0054~00~0", {TsEntryKind::Texture, {188, 31, 241, 54}, 1, 0, 0, 0, itisaTexture, 0, 0, 0, 0}},
      {"~0188~0031~0241~0054~03~", {TsEntryKind::Texture, {188, 31, 241, 54}, 1, 0, 0, 3, itisaTexture, 0, 0, 0, 0}},
      {"~0001~0002~0003~0004~12~1", {TsEntryKind::Texture, {1, 2, 3, 4}, 1, 1, 0, 12, itisaTexture, 0, 0, 0, 0}},
      {"@0257@0137@0299@0171@3@1", {TsEntryKind::Glyph, {257, 137, 299, 171}, 3, 1, 0, 0, itisaGlyph, 0, 0, 0, 0}},
      // Separators are not checked, only positions count.
      {"@0257x0137y0299z0171w3v1", {TsEntryKind::Glyph, {257, 137, 299, 171}, 3, 1, 0, 0, itisaGlyph, 0, 0, 0, 0}},
      {"^0256^0074^0276^0137^0007^0007^0007^0007^1^0^5^1",
       {TsEntryKind::Border, {256, 74, 276, 137}, 1, 0, 1, 5, itisaBorder, 7, 7, 7, 7}},
      {"^0000^0000^0060^0040^0000^0000^0000^0000^2^1^0^0",
       {TsEntryKind::Border, {0, 0, 60, 40}, 2, 1, 0, 0, itisaBorder, 10, 6, 10, 6}},
      {"^0000^0000^0060^0040^0000^0000^0000^0000^2^1^0^3",
       {TsEntryKind::Border, {0, 0, 60, 40}, 2, 1, 3, 0, itisaBorder, 3, 3, 3, 3}},
      {"^0000^0000^0060^0040^0000^0000^0000^0000^0^0^0^0",  // image count 0 counts as 1 for margins
       {TsEntryKind::Border, {0, 0, 60, 40}, 0, 0, 0, 0, itisaBorder, 20, 13, 20, 13}},
      {"^0000^0000^0060^0040^0001^0000^0000^0000^2^1^0^3",  // one width given: no defaults
       {TsEntryKind::Border, {0, 0, 60, 40}, 2, 1, 3, 0, itisaBorder, 1, 0, 0, 0}},
      {"#(0,0,30,20)(3,1)", {TsEntryKind::Rectangle, {0, 0, 30, 20}, 3, 1, 0, 1, itisaBorder, 3, 3, 3, 3}},
      {"x#(0,0,90,60) (0,-2,4,2)", {TsEntryKind::Rectangle, {0, 0, 90, 60}, 1, 0, 4, 2, itisaBorder, 4, 4, 4, 4}},
      {"#(0,0,90,60)(2,0,-1)", {TsEntryKind::Rectangle, {0, 0, 90, 60}, 2, 0, 0, 1, itisaBorder, 15, 20, 15, 20}},
  };
  for (const auto& [value, x] : cases) {
    SCOPED_TRACE(value);
    const auto e = ParseSkinEntry(value);
    ASSERT_TRUE(e);
    const auto& m = e->Mask;
    EXPECT_EQ(e->Kind, x.kind);
    EXPECT_EQ(m.R, x.r);
    EXPECT_EQ(m.ImageCount, x.imageCount);
    EXPECT_EQ(m.MaskType, x.maskType);
    EXPECT_EQ(m.BorderWidth, x.borderWidth);
    EXPECT_EQ(m.DrawMode, x.drawMode);
    EXPECT_EQ(m.ImgType, x.imgType);
    EXPECT_EQ(m.WL, x.wl);
    EXPECT_EQ(m.WT, x.wt);
    EXPECT_EQ(m.WR, x.wr);
    EXPECT_EQ(m.WB, x.wb);
    // Just the "#" form asks for upper-case names here. The flag is tied to the kind of entry and
    // not to the letters in the value.
    EXPECT_EQ(e->UpperCaseNames, x.kind == TsEntryKind::Rectangle);
  }
}

TEST(SkinEntries, PictureFiles) {
  struct Case {
    const char* value;
    const char* file;
    bool png, marginsGiven;
    int imageCount, maskType, imgType, wl, wt, wr, wb;
  };
  // The fields after the name are image count, mask type and image type, and then four optional
  // margins. A name with both extensions, such as X.BMP.PNG, is not flagged as a PNG.
  const Case cases[] = {
      {"!BUTTONHUGE.BMP!3!1!0!0032!0032!0032!0032", "BUTTONHUGE.BMP", false, true, 3, 1, itisaBorder, 32, 32, 32, 32},
      {"!GLYPH.PNG!1!0!2", "GLYPH.PNG", true, false, 1, 0, itisaGlyph, 0, 0, 0, 0},
      {"!GLOW.PNG!1!0!7", "GLOW.PNG", true, false, 1, 0, itisaGlow, 0, 0, 0, 0},  // at most a glow
      {"!X.BMP.PNG!2!0!1!1!2!3!4", "X.BMP.PNG", false, true, 2, 0, itisaTexture, 1, 2, 3, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const auto e = ParseSkinEntry(c.value);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Kind, TsEntryKind::PictureFile);
    EXPECT_EQ(e->FileName, c.file);
    EXPECT_EQ(e->IsPng, c.png);
    // The flag separates margins that were written from ones left out, as both can read as 0.
    EXPECT_EQ(e->MarginsGiven, c.marginsGiven);
    EXPECT_EQ(e->Mask.ImageCount, c.imageCount);
    EXPECT_EQ(e->Mask.MaskType, c.maskType);
    EXPECT_EQ(e->Mask.ImgType, c.imgType);
    // The text has no field for the draw mode, so each picture file gets the fixed value 4.
    EXPECT_EQ(e->Mask.DrawMode, 4);
    EXPECT_EQ(e->Mask.WL, c.wl);
    EXPECT_EQ(e->Mask.WT, c.wt);
    EXPECT_EQ(e->Mask.WR, c.wr);
    EXPECT_EQ(e->Mask.WB, c.wb);
    EXPECT_FALSE(e->UpperCaseNames);
  }
}

TEST(SkinEntries, PlainBitmapNamesAreOwnBitmapBorders) {
  const auto e = ParseSkinEntry("Frame.Bmp");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Kind, TsEntryKind::OwnBitmap);
  // A plain name is turned to upper case, unlike the name in a "!" entry, which stays as written.
  EXPECT_EQ(e->FileName, "FRAME.BMP");
  // The value holds just a name, so the count of 3 and the mask type of 1 are defaults.
  EXPECT_EQ(e->Mask.ImageCount, 3);
  EXPECT_EQ(e->Mask.MaskType, 1);
  EXPECT_EQ(e->Mask.ImgType, itisaBorder);
  EXPECT_TRUE(e->UpperCaseNames);
}

TEST(SkinEntries, ValuesThatAreNoPicturesAreSkipped) {
  // A lone "#" is passed over, whereas a lone "@" or "^" throws in the test below.
  const char* values[] = {"",
                          "#",
                          "$FFFFFF",
                          "N/A",
                          "TRUE",
                          "255",
                          "photo.jpg",
                          "!a.png!1!0!2",  // the extension test is case-sensitive
                          "!A.GIF!1!0!0"};
  for (const char* v : values) EXPECT_FALSE(ParseSkinEntry(v)) << v;
}

// A number that is no number, or one that does not fit its 16-bit field, ends the load instead of
// passing over the entry.
TEST(SkinEntries, MalformedNumbersRaiseTheClassLibrarysErrors) {
  // Convert stands for text that is missing or is no number, Range for a number outside its field.
  enum Error { Convert, Range };
  // In the reversed rectangle the width is 0 - 90, so a third of it is -30, which an unsigned
  // field cannot hold. The count 70000 is above the 16-bit limit of 65535.
  const std::pair<const char*, Error> cases[] = {
      {"Skin #1 by me", Convert},  // free text holding "#" is read as a rectangle
      {"#(0,0,30,20)", Convert},   // no settings
      {"#(0,0,a,20)(1,0)", Convert},
      {"#(90,0,0,20)(1,0)", Range},      // reversed: margins below 0
      {"#(0,0,30,20)(70000,0)", Range},  // count beyond 16 bits
      {"~12", Convert},                  // short values
      {"@", Convert},
      {"^", Convert},
      {"~0188~0031~0241~0054", Convert},  // no draw mode
      {"@0257@0137@0299@0171@x@1", Convert},
      {"^0256^0074^0276^0137^0007^0007^0007^0007^1^0^5", Convert},  // no border width
      {"^0256^0074^0276^0137^-007^0007^0007^0007^1^0^5^1", Range},
      {"!X.BMP!70000!0!0", Range},
      {"!X.BMP!1!0!-1", Range},
      {"!X.BMP!1!0", Convert},        // no image type
      {"!X.BMP!1!0!0!5!5", Convert},  // margins cut short
  };
  for (const auto& [value, error] : cases) {
    SCOPED_TRACE(value);
    // EXPECT_THROW takes the exception type at compile time, so the table's choice has to be made
    // by a branch.
    if (error == Convert)
      EXPECT_THROW(ParseSkinEntry(value), cl::EConvertError);
    else
      EXPECT_THROW(ParseSkinEntry(value), cl::ERangeError);
  }
}

}  // namespace

}  // namespace skin::test
