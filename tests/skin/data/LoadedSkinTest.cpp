/*
 * Checks the index lookups, the margin and image size arithmetic and the cached indexes of
 * TsLoadedSkin on small skins assembled in memory. SkinBuilder appends to the skin's arrays gd, ma
 * and pa in call order, so the number a lookup should return is the position at which the entry
 * was added. Lookups along the parent chain take a section name, matched first, and a section
 * index, from which the parent is reached. FindGlobalMaskIndex finds nothing until
 * FillConstantIndexes has run.
 */
#include <gtest/gtest.h>

#include "classlib/graphics/Bitmap.h"
#include "skin/data/LoadedSkin.h"

namespace skin::test {

namespace {

// Each method returns the builder so that calls chain. Nothing checks that the section of a mask
// or pattern exists in gd, so a test can add a mask whose section has no entry there.
struct SkinBuilder {
  TsLoadedSkin skin;
  SkinBuilder& Section(const std::string& name, const std::string& parent = "") {
    TsGeneralData g;
    g.ClassName = name;
    g.ParentClass = parent;
    skin.gd.push_back(g);
    return *this;
  }
  // The type defaults to a border, so a mask meant to be found by FindTextureIndex has to be given
  // itisaTexture.
  SkinBuilder& Mask(const std::string& section, const std::string& key, TacImgType type = itisaBorder) {
    TsMaskData m;
    m.ClassName = section;
    m.PropertyName = key;
    m.ImgType = type;
    skin.ma.push_back(m);
    return *this;
  }
  SkinBuilder& Pattern(const std::string& section, const std::string& key) {
    skin.pa.push_back(TsPatternData{nullptr, section, key});
    return *this;
  }
};

TEST(SkinLookups, SectionsAreFoundByExactName) {
  SkinBuilder b;
  // FORM is stored at 0 and again at 2, and the search must return the first.
  b.Section("FORM").Section("button").Section("FORM");
  EXPECT_EQ(b.skin.FindSectionIndex("FORM"), 0);
  EXPECT_EQ(b.skin.FindSectionIndex("BUTTON"), -1);
  EXPECT_EQ(b.skin.FindSectionIndex("button"), 1);
  EXPECT_EQ(b.skin.FindSectionIndex(""), -1);
}

TEST(SkinLookups, MasksThroughTheParentChain) {
  SkinBuilder b;
  // The numbers at the right are positions in gd for sections and in ma for masks, each counted
  // from 0. A and B name each other as parent and SELF names itself, so a walk without a stop
  // would never return for a key that they lack.
  b.Section("PANEL")                     // 0
      .Section("BUTTON", "PANEL")        // 1
      .Section("SPEEDBUTTON", "BUTTON")  // 2
      .Section("A", "B")                 // 3
      .Section("B", "A")                 // 4
      .Section("SELF", "SELF")           // 5
      .Section("ORPHAN", "NOSUCH")       // 6
      .Section("LOWER", "panel")         // 7
      .Mask("PANEL", "BORDERSMASK")      // 0
      .Mask("PANEL", "GLYPHMASK")        // 1
      .Mask("BUTTON", "GLYPHMASK")       // 2
      .Mask("BUTTON", "GLYPHMASK")       // 3
      .Mask("A", "OTHER");               // 4
  struct Case {
    int skinIndex;
    const char *section, *key;
    int expected;
  };
  // For SPEEDBUTTON and BORDERSMASK the name matches no mask, so gd[2] leads to BUTTON, which has
  // only GLYPHMASK, and gd[1] leads on to PANEL, whose mask 0 is the answer.
  const Case cases[] = {
      {1, "BUTTON", "BORDERSMASK", 0},       // inherited from PANEL
      {2, "SPEEDBUTTON", "BORDERSMASK", 0},  // two steps up
      {2, "SPEEDBUTTON", "GLYPHMASK", 2},    // nearest ancestor, first match
      {1, "BUTTON", "glyphmask", -1},        // names are exact
      {-1, "PANEL", "BORDERSMASK", -1},      // no index, no lookup
      {0, "", "BORDERSMASK", -1},
      {3, "A", "MISSING", -1},  // A -> B -> A ends
      {4, "B", "OTHER", 4},     // found in A through B's parent
      {5, "SELF", "BORDERSMASK", -1},
      {6, "ORPHAN", "BORDERSMASK", -1},
      {7, "LOWER", "BORDERSMASK", -1},  // the parent name is exact too
      {99, "PANEL", "GLYPHMASK", 1},    // own match needs no valid index
      {99, "NOPE", "GLYPHMASK", -1},    // an index out of range ends the chain
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(b.skin.FindMaskIndex(c.skinIndex, c.section, c.key), c.expected);
  }
  // The exact search does not walk the parents: BUTTON reached mask 0 through PANEL above, but
  // gives -1 here.
  EXPECT_EQ(b.skin.FindMaskIndexExact("PANEL", "BORDERSMASK"), 0);
  EXPECT_EQ(b.skin.FindMaskIndexExact("BUTTON", "BORDERSMASK"), -1);
  EXPECT_EQ(b.skin.FindMaskIndexExact("", "BORDERSMASK"), -1);
}

TEST(SkinLookups, GlobalMasksOnlyOfTheGlobalSection) {
  SkinBuilder b;
  // Both sections hold the same key, FORM's at 0 and GLOBALINFO's at 1, so a search by key alone
  // would return 0 and fail.
  b.Section("FORM").Section("GLOBALINFO").Mask("FORM", "GRIPIMAGE").Mask("GLOBALINFO", "GRIPIMAGE");
  EXPECT_EQ(b.skin.FindGlobalMaskIndex("GRIPIMAGE"), -1);  // constant indexes not filled yet
  b.skin.FillConstantIndexes();
  EXPECT_EQ(b.skin.FindGlobalMaskIndex("GRIPIMAGE"), 1);
  EXPECT_EQ(b.skin.FindGlobalMaskIndex("BICONCLOSE"), -1);
}

TEST(SkinLookups, TexturesCountOnlyTextureMasksAndPatternsTheirOwnArray) {
  SkinBuilder b;
  b.Section("EDIT")
      .Section("MEMO", "EDIT")
      .Mask("MEMO", "PATTERN", itisaGlyph)
      .Mask("EDIT", "PATTERN", itisaTexture)
      .Pattern("EDIT", "PATTERN");
  // MEMO's own PATTERN at 0 is a glyph, so the texture search passes over it and goes on to EDIT's
  // at 1, while the plain mask search stops at 0. The pattern result is a position in pa, again
  // reached through the parent.
  EXPECT_EQ(b.skin.FindTextureIndex(1, "MEMO", "PATTERN"), 1);
  EXPECT_EQ(b.skin.FindMaskIndex(1, "MEMO", "PATTERN"), 0);
  EXPECT_EQ(b.skin.FindPatternIndex(1, "MEMO", "PATTERN"), 0);
  EXPECT_EQ(b.skin.FindPatternIndex(1, "MEMO", "HOTPATTERN"), -1);
  b.skin.pa.clear();
  EXPECT_EQ(b.skin.FindPatternIndex(0, "EDIT", "PATTERN"), -1);
}

TEST(SkinLookups, Validity) {
  SkinBuilder b;
  b.Section("X").Mask("X", "Y");
  // With one section and one mask, 0 is the only valid index of either array; the array's size is
  // already out of range.
  EXPECT_TRUE(b.skin.IsValidSkinIndex(0));
  EXPECT_FALSE(b.skin.IsValidSkinIndex(1));
  EXPECT_FALSE(b.skin.IsValidSkinIndex(-1));
  EXPECT_TRUE(b.skin.IsValidImgIndex(0));
  EXPECT_FALSE(b.skin.IsValidImgIndex(1));
}

TEST(SkinMargins, FromWidthsBorderWidthOrTheRectangle) {
  struct Case {
    std::uint16_t wl, wt, wr, wb, borderWidth, imageCount, maskType;
    win::RECT r;
    int left, top, right, bottom;
  };
  // With zero widths the border width serves for all four sides, and if that is zero too, a third
  // of one image is taken. In the third row two images across and maskType + 1 = 2 rows split 60
  // by 40 into images of 30 by 20, so left is 30 / 3 = 10 and top is 20 / 3 = 6, the remainder
  // dropped.
  const Case cases[] = {
      {0, 0, 0, 0, 2, 3, 0, {0, 0, 90, 30}, 2, 2, 2, 2},      // border width
      {0, 0, 0, 0, 0, 3, 0, {0, 0, 90, 30}, 10, 10, 10, 10},  // from R: 90/(3*3), 30/(1*3)
      {0, 0, 0, 0, 0, 2, 1, {0, 0, 60, 40}, 10, 6, 10, 6},
      {5, 6, 7, 8, 2, 3, 0, {0, 0, 90, 30}, 5, 6, 7, 8},          // own widths first
      {0, 0, 0, 0, 0, 0, 0, {0, 0, 30, 30}, 10, 10, 10, 10},      // image count 0 counts as 1
      {0, 0, 0, 0, 0, 1, 0, {90, 30, 0, 0}, -30, -10, -30, -10},  // reversed R is not clamped
  };
  for (const auto& c : cases) {
    TsLoadedSkin skin;
    TsMaskData m;
    m.WL = c.wl, m.WT = c.wt, m.WR = c.wr, m.WB = c.wb;
    m.BorderWidth = c.borderWidth, m.ImageCount = c.imageCount, m.MaskType = c.maskType, m.R = c.r;
    skin.ma.push_back(m);
    EXPECT_EQ(skin.GetMaskMarginLeft(0), c.left);
    EXPECT_EQ(skin.GetMaskMarginTop(0), c.top);
    EXPECT_EQ(skin.GetMaskMarginRight(0), c.right);
    EXPECT_EQ(skin.GetMaskMarginBottom(0), c.bottom);
  }
}

TEST(SkinMargins, ImageSizeOfOneState) {
  TsMaskData m;
  // The rectangle is 60 by 40. Three images across give 60 / 3 = 20, and mask type 1 means two
  // rows, so 40 / 2 = 20. A count of 0 must be taken as 1, or the width would be divided by zero.
  m.R = {10, 20, 70, 60};
  m.ImageCount = 3;
  m.MaskType = 1;
  EXPECT_EQ(MaskImageWidth(m), 20);
  EXPECT_EQ(MaskImageHeight(m), 20);
  m.ImageCount = 0;
  m.MaskType = 0;
  EXPECT_EQ(MaskImageWidth(m), 60);
  EXPECT_EQ(MaskImageHeight(m), 40);
}

// A picture of its own is sized as three images by two rows whatever its counts say; a rectangle of
// the master bitmap by its counts.
TEST(SkinMargins, MaskImageSizeByWhereTheImageLies) {
  struct Case {
    const char* what;
    int bmpWidth, bmpHeight;  // 0: no picture of its own
    win::RECT r;
    std::uint16_t imageCount, maskType;
    win::SIZE size;
  };
  // The 91 by 41 picture gives 91 / 3 = 30 and 41 / 2 = 20 with the remainders dropped, although
  // its counts of 5 and 3 describe five images by four rows.
  const Case cases[] = {
      {"own picture", 90, 40, {0, 0, 90, 40}, 1, 0, {30, 20}},
      {"own picture, counts ignored", 91, 41, {0, 0, 10, 10}, 5, 3, {30, 20}},
      {"rectangle of the master", 0, 0, {10, 20, 70, 60}, 3, 1, {20, 20}},
      {"rectangle, image count 0", 0, 0, {10, 20, 70, 60}, 0, 0, {60, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TsLoadedSkin skin;
    TsMaskData m;
    // Bmp stays null for the rows without a size, which is what sends GetMaskImageSize to R and
    // the counts.
    if (c.bmpWidth > 0) {
      m.Bmp = std::make_shared<cl::TBitmap>();
      m.Bmp->SetPixelFormat(cl::pf24bit);
      m.Bmp->SetSize(c.bmpWidth, c.bmpHeight);
    }
    m.R = c.r;
    m.ImageCount = c.imageCount;
    m.MaskType = c.maskType;
    skin.ma.push_back(m);
    EXPECT_EQ(skin.GetMaskImageSize(0), c.size);
  }
}

TEST(SkinConstData, FilledFromSectionsAndTheirParents) {
  SkinBuilder b;
  // SCROLLBTNTOP has no masks of its own, so the masks expected for the top scroll button, 2, 3, 4
  // and 7, all come from SCROLLBTN. COMBOBOX has a mask but no section in gd, and ComboGlyph still
  // finds it by name.
  b.Section("GLOBALINFO")                            // 0
      .Section("SCROLLBTN")                          // 1
      .Section("SCROLLBTNTOP", "SCROLLBTN")          // 2
      .Section("TABTOP")                             // 3
      .Section("COMBOBTN", "SCROLLBTN")              // 4
      .Section("SCROLLBAR1H", "SCROLLBTN")           // 5
      .Mask("GLOBALINFO", "BOXCHECKED")              // 0
      .Mask("GLOBALINFO", "SMALLGRAYED")             // 1
      .Mask("SCROLLBTN", "BORDERSMASK")              // 2
      .Mask("SCROLLBTN", "GLYPHMASK")                // 3
      .Mask("SCROLLBTN", "PATTERN", itisaTexture)    // 4
      .Mask("TABTOP", "BORDERSMASK")                 // 5
      .Mask("COMBOBOX", "GLYPHMASK")                 // 6
      .Mask("SCROLLBTN", "HOTPATTERN", itisaGlyph);  // 7
  auto& skin = b.skin;
  skin.FillConstantIndexes();
  const auto& c = skin.ConstData;
  EXPECT_EQ(c.IndexGLOBALINFO, 0);
  EXPECT_EQ(c.CheckBoxChecked, 0);
  EXPECT_EQ(c.SmallBoxGrayed, 1);
  EXPECT_EQ(c.RadioButtonChecked, -1);
  EXPECT_EQ(c.IndexScrollTop, 2);
  EXPECT_EQ(c.MaskScrollTop, 2);
  EXPECT_EQ(c.GlyphScrollTop, 3);
  EXPECT_EQ(c.PatternScrollTop, 4);
  EXPECT_EQ(c.HotPatternScrollTop, 7);  // any image type counts for scroll patterns
  // No section was added for the bottom button, so its index and glyph stay at -1 and do not fall
  // back to SCROLLBTN.
  EXPECT_EQ(c.IndexScrollBottom, -1);
  EXPECT_EQ(c.GlyphScrollBottom, -1);
  EXPECT_EQ(c.IndexTabTop, 3);
  EXPECT_EQ(c.MaskTabTop, 5);
  EXPECT_EQ(c.ComboBtnIndex, 4);
  EXPECT_EQ(c.ComboBtnBorder, -1);      // exact name only
  EXPECT_EQ(c.ComboBtnPattern, 4);      // texture through the parent
  EXPECT_EQ(c.ComboBtnHotPattern, -1);  // not a texture
  EXPECT_EQ(c.ComboGlyph, 6);
  EXPECT_EQ(c.IndexScrollBar1H, 5);
  EXPECT_EQ(c.MaskScrollBar1H, 2);
  EXPECT_EQ(c.PatternScrollBar1H, 4);

  // A second fill must overwrite the earlier results: an index kept from before, such as 6 for
  // ComboGlyph, would point past the end of the emptied ma.
  skin.gd.clear();
  skin.ma.clear();
  skin.FillConstantIndexes();
  EXPECT_EQ(skin.ConstData.IndexGLOBALINFO, -1);
  EXPECT_EQ(skin.ConstData.CheckBoxChecked, -1);
  EXPECT_EQ(skin.ConstData.ComboGlyph, -1);
  EXPECT_EQ(skin.ConstData.PatternScrollTop, -1);
}

TEST(SkinConstData, SectionBordersAndCornersSkipGlobalInfo) {
  SkinBuilder b;
  // BUTTON has no BORDERSMASK and takes PANEL's mask 1 through its parent, while its corner
  // picture is its own mask 2. GLOBALINFO keeps -1 even though mask 0 is a border under its name.
  b.Section("PANEL")
      .Section("GLOBALINFO")
      .Section("BUTTON", "PANEL")
      .Mask("GLOBALINFO", "BORDERSMASK")
      .Mask("PANEL", "BORDERSMASK")
      .Mask("BUTTON", "IMGBTMRIGHT");
  b.skin.FillConstantIndexes();
  b.skin.FillSectionBorderIndexes();
  EXPECT_EQ(b.skin.gd[1].BorderIndex, -1);
  EXPECT_EQ(b.skin.gd[0].BorderIndex, 1);
  EXPECT_EQ(b.skin.gd[2].BorderIndex, 1);
  EXPECT_EQ(b.skin.gd[2].ImgBR, 2);
  EXPECT_EQ(b.skin.gd[2].ImgTL, -1);
}

}  // namespace

}  // namespace skin::test
