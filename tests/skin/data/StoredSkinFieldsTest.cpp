// A stored skin without packed bytes, described field by field, loaded as the manager loads it.
#include <functional>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/JPEGImage.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkinFields.h"
#include "skin/data/StoredSkins.h"
#include "tests/support/JpegFile.h"

namespace skin::test {

namespace {

// One list for both kinds, as these tests only ask whether and how often something was said.
struct RecordedNotices : TsSkinNotices {
  std::vector<std::string> all;
  void Warning(const std::string& text) override { all.push_back(text); }
  void Message(const std::string& text) override { all.push_back(text); }
};

// Callers pass the bitmap from a temporary that dies with the statement, so SetMasterBitmap and
// SetImage have to take a copy. Only size and format matter; no pixel is set.
std::unique_ptr<cl::TBitmap> Bitmap(int width, int height, cl::TPixelFormat format) {
  auto b = std::make_unique<cl::TBitmap>();
  b->SetPixelFormat(format);
  b->SetSize(width, height);
  return b;
}

// A made-up address that points at no object. It serves to be compared with Manager in the
// records, so the loader may store it but must not follow it.
TsSkinManager* const kManager = reinterpret_cast<TsSkinManager*>(0x1234);

// Builds one stored skin named Fields and loads it through the same LoadSkin as packed data. The
// members are public because the lambdas in MalformedFieldsEndTheLoad reach them through a
// StoredSkinFields reference, which protected access from the derived test class would not allow.
class StoredSkinFields : public ::testing::Test {
 public:
  StoredSkinFields() : stored(*skins.Add()) { stored.Name = "Fields"; }

  // Returns the record for setting further fields. The order of calls becomes the order of ma,
  // which the tests index.
  TsSkinImage& Image(const char* section, const char* property, win::RECT r, int count, int type) {
    TsSkinImage& i = *stored.Images().Add();
    i.SectionName = section;
    i.PropertyName = property;
    i.Left = r.left, i.Top = r.top, i.Right = r.right, i.Bottom = r.bottom;
    i.ImageCount = count;
    i.MaskType = type;
    return i;
  }
  TsSkinGeneral& Section(const char* name, const char* parent = "") {
    TsSkinGeneral& g = *stored.GeneralData().Add();
    g.SectionName = name;
    g.ParentClass = parent;
    return g;
  }
  TsSkinLoadResult Load(std::vector<std::string> common = {}) {
    TsSkinRequest r;
    r.SkinDirectory = "Z:\\no\\skins";
    r.SkinName = "Fields";
    r.StoredSkins = &skins;
    r.CommonSections = std::move(common);
    r.Manager = kManager;
    return LoadSkin(r, notices);
  }

  // Must be declared before stored, which the constructor binds to an entry of this list; members
  // are initialised in order of declaration.
  TsStoredSkins skins;
  TsStoredSkin& stored;
  RecordedNotices notices;
};

TEST_F(StoredSkinFields, ImagesBecomeMasks) {
  stored.SetMasterBitmap(*Bitmap(60, 40, cl::pf32bit));
  // Margins that are not given are worked out: 60 / 2 images / 3 = 10, and mask type 1 halves the
  // height first, 40 / 2 / 3 = 6, rounded down.
  Image("Panel", "BordersMask", {0, 0, 60, 40}, 2, 1).StretchMode = 5;
  TsSkinImage& own = Image("Button", "Glyph", {1, 2, 3, 4}, 0, 0);
  own.Name = "Glyph.bmp";
  // With a picture of its own, the rectangle 1, 2, 3, 4 gives way to the bitmap's 0, 0, 30, 24.
  // Count 0 turns into 3 images in 2 rows, so the widths are 30 / 3 / 3 = 3 and 24 / 2 / 3 = 4.
  own.SetImage(*Bitmap(30, 24, cl::pf32bit));
  own.ImgType = itisaGlyph;
  TsSkinImage& given = Image("Edit", "Frame", {0, 0, 60, 40}, 1, 0);
  given.WL = 1, given.WT = 2, given.WR = 3, given.WB = 4;
  // A border width fills all four margins with 5, where division would give 60 / 3 / 3 = 6 and 40
  // / 3 = 13.
  Image("Tab", "Border", {0, 0, 60, 40}, 3, 0).BorderWidth = 5;

  const auto result = Load();
  ASSERT_TRUE(result.Skin);
  EXPECT_FALSE(result.Packed);
  const TsLoadedSkin& skin = *result.Skin;
  ASSERT_TRUE(skin.MasterBitmap);
  EXPECT_EQ(skin.MasterBitmap->Width(), 60);
  EXPECT_EQ(skin.MasterBitmap->PixelFormat(), cl::pf24bit);
  EXPECT_TRUE(skin.MasterBitmap->Transparent());
  EXPECT_EQ(skin.MasterBitmap->TransparentColor(), 0xFF00FF);

  struct Expected {
    const char *section, *property;
    bool ownPicture;
    win::RECT r;
    int imageCount, maskType, borderWidth, drawMode, imgType, wl, wt, wr, wb;
  };
  const Expected cases[] = {
      {"PANEL", "BORDERSMASK", false, {0, 0, 60, 40}, 2, 1, 0, 5, itisaBorder, 10, 6, 10, 6},
      {"BUTTON", "GLYPH", true, {0, 0, 30, 24}, 3, 1, 0, 0, itisaGlyph, 3, 4, 3, 4},  // count 0: 3 by 2
      {"EDIT", "FRAME", false, {0, 0, 60, 40}, 1, 0, 0, 0, itisaBorder, 1, 2, 3, 4},
      {"TAB", "BORDER", false, {0, 0, 60, 40}, 3, 0, 5, 0, itisaBorder, 5, 5, 5, 5},
  };
  ASSERT_EQ(skin.ma.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Expected& x = cases[i];
    const TsMaskData& m = skin.ma[i];
    SCOPED_TRACE(x.section);
    EXPECT_EQ(m.ClassName, x.section);
    EXPECT_EQ(m.PropertyName, x.property);
    // Null means that R is cut from the master bitmap.
    EXPECT_EQ(m.Bmp != nullptr, x.ownPicture);
    if (m.Bmp) {
      EXPECT_EQ(m.Bmp->PixelFormat(), cl::pf24bit);
    }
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
    EXPECT_EQ(m.Manager, kManager);
  }
}

TEST_F(StoredSkinFields, PatternsAreCopiesWithUpperCaseNames) {
  const auto bytes = vesp::test::MakeJpeg(320, 300, [](int, int) { return 0x336699u; });
  cl::TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), static_cast<cl::Int64>(bytes.size()));
  // Writing leaves the position at the end, so it goes back to the start before the picture is
  // read.
  stream.SetPosition(0);
  cl::TJPEGImage picture;
  picture.LoadFromStream(stream);
  TsSkinPattern& p = *stored.Patterns().Add();
  p.SectionName = "Form";
  p.PropertyName = "Pattern";
  p.SetImage(picture);

  const auto result = Load();
  ASSERT_TRUE(result.Skin);
  ASSERT_EQ(result.Skin->pa.size(), 1u);
  const TsPatternData& pattern = result.Skin->pa[0];
  EXPECT_EQ(pattern.ClassName, "FORM");
  EXPECT_EQ(pattern.PropertyName, "PATTERN");
  ASSERT_TRUE(pattern.Img);
  // The addresses must differ: the loaded skin owns its picture and does not lean on the stored
  // one.
  EXPECT_NE(pattern.Img.get(), &p.Image());
  EXPECT_EQ(pattern.Img->Width(), 320);
  EXPECT_EQ(pattern.Img->Height(), 300);
}

TEST_F(StoredSkinFields, GlobalValuesAndSectionsBecomeRecords) {
  stored.Version = 6.1;
  stored.Author = "Me";
  stored.Description = "Field by field";
  stored.Shadow1Color = 0x102030;
  stored.Shadow1Offset = 2;
  stored.Shadow1Blur = 4;
  stored.Shadow1Transparency = 30;
  stored.BorderColor = 0x445566;
  stored.SetMasterBitmap(*Bitmap(60, 40, cl::pf24bit));
  Image("PANEL", "BORDERSMASK", {0, 0, 60, 40}, 1, 0);
  TsSkinGeneral& panel = Section("PANEL");
  panel.Color = 0x0000FF;
  panel.HotColor = 0x00FF00;
  panel.FontColor = "1 2 3 4 5";
  // Five words make one entry of GradientArray, here starting 255, 65280, 100, 0. The blank hot
  // text below is kept as written and raises no error.
  panel.GradientData = "255;65280;100;0;0";
  panel.HotGradientData = " ";
  panel.GradientPercent = 40;
  panel.HotImagePercent = 20;
  panel.Transparency = 10;
  panel.HotTransparency = 11;
  panel.GlowCount = 3;
  panel.GlowMargin = 2;
  panel.FadingEnabled = true;
  panel.FadingIterations = 7;
  panel.ShowFocus = true;
  panel.GiveOwnFont = true;
  panel.ReservedBoolean = true;
  TsSkinGeneral& button = Section("BUTTON", "PANEL");
  // Words may be decimal or hexadecimal with a $, so $FF is 255 and $10 is 16; -1 passes as it is.
  button.HotFontColor = "$FF -1 16 -1 $10";

  const auto result = Load({"[EDIT]", "COLOR=7"});
  ASSERT_TRUE(result.Skin);
  const TsLoadedSkin& skin = *result.Skin;
  const TsSkinData& d = skin.SkinData;
  EXPECT_EQ(d.Version, 6.1);
  EXPECT_EQ(d.Author, "Me");
  EXPECT_EQ(d.Description, "Field by field");
  EXPECT_EQ(d.Shadow1Color, 0x102030);
  EXPECT_EQ(d.Shadow1Offset, 2);
  EXPECT_EQ(d.Shadow1Blur, 4);
  EXPECT_EQ(d.Shadow1Transparency, 30);
  EXPECT_EQ(d.BorderColor, 0x445566);
  EXPECT_TRUE(notices.all.empty());

  // The steps after the records run as for an options text: extra sections and border indexes.
  ASSERT_EQ(skin.gd.size(), 3u);
  EXPECT_EQ(skin.gd[2].ClassName, "EDIT");
  EXPECT_EQ(skin.gd[2].Color, 7);

  // Starts from the default values, so the comparison also catches a field that the loader changed
  // without being asked.
  TsGeneralData expected;
  expected.ClassName = "PANEL";
  expected.Color = 0x0000FF;
  expected.HotColor = 0x00FF00;
  const cl::TColor font[5] = {1, 2, 3, 4, 5};
  std::copy(std::begin(font), std::end(font), expected.FontColor);
  expected.GradientData = "255;65280;100;0;0";
  expected.GradientArray = {{255, 65280, 100, 0}};
  expected.HotGradientData = " ";
  expected.GradientPercent = 40;
  expected.HotImagePercent = 20;
  expected.Transparency = 10;
  expected.HotTransparency = 11;
  expected.GlowCount = 3;
  expected.GlowMargin = 2;
  expected.FadingEnabled = true;
  expected.FadingIterations = 7;
  expected.ShowFocus = true;
  expected.GiveOwnFont = true;
  expected.ReservedBoolean = true;
  // PANEL's BORDERSMASK is the only image, so it is ma[0].
  expected.BorderIndex = 0;
  EXPECT_EQ(skin.gd[0], expected);

  const TsGeneralData& b = skin.gd[1];
  EXPECT_EQ(b.ParentClass, "PANEL");
  EXPECT_EQ(b.BorderIndex, 0);  // through its parent
  const cl::TColor hot[5] = {0xFF, -1, 16, -1, 16};
  const cl::TColor none[5] = {0, -1, -1, -1, -1};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(b.HotFontColor[k], hot[k]) << k;
    EXPECT_EQ(b.FontColor[k], none[k]) << k;  // an empty text: black, no outline
  }
  EXPECT_TRUE(b.GradientArray.empty());
}

TEST_F(StoredSkinFields, NewerVersionIsAnnounced) {
  stored.Version = 6.30;
  // 6.30 draws one notice, while 6.1 in the test above draws none.
  Load();
  EXPECT_EQ(notices.all.size(), 1u);
}

// Numbers the records cannot take end the load with the class library's errors.
TEST_F(StoredSkinFields, MalformedFieldsEndTheLoad) {
  struct Case {
    const char* what;
    std::function<void(StoredSkinFields&)> spoil;
    // Picks the expected error: ERangeError for a number that is read but not allowed,
    // EConvertError for text that is no number or is missing.
    bool range;
  };
  // A list of two colours is an error, although an empty text is accepted. 70000 exceeds 16 bits,
  // and the reversed rectangle has Left 9 and Right 0, a width of -9.
  const Case cases[] = {
      {"font colour not a number", [](StoredSkinFields& t) { t.Section("A").FontColor = "1 2 x 4 5"; }, false},
      {"fewer than five font colours", [](StoredSkinFields& t) { t.Section("A").HotFontColor = "1 2"; }, false},
      {"gradient word not a number", [](StoredSkinFields& t) { t.Section("A").GradientData = "1;2;x;0;0"; }, false},
      {"negative gradient percent", [](StoredSkinFields& t) { t.Section("A").HotGradientData = "1;2;-1;0;0"; }, true},
      {"image count beyond 16 bits",
       [](StoredSkinFields& t) {
         t.Image("A", "B", {0, 0, 9, 9}, 70000, 0);
       },
       true},
      {"negative margin",
       [](StoredSkinFields& t) {
         t.Image("A", "B", {0, 0, 9, 9}, 1, 0).WL = -1;
       },
       true},
      {"reversed rectangle",
       [](StoredSkinFields& t) {
         t.Image("A", "B", {9, 0, 0, 9}, 1, 0);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A bad record from the row before would throw as well and hide the case under test, so both
    // lists start empty.
    stored.GeneralData().Clear();
    stored.Images().Clear();
    c.spoil(*this);
    if (c.range)
      EXPECT_THROW(Load(), cl::ERangeError);
    else
      EXPECT_THROW(Load(), cl::EConvertError);
  }
}

}  // namespace

}  // namespace skin::test
