// The skins the program ships: Pulsar stored in the program, Umbra packed and Linen as a folder in
// its skin folder "c:\Skins". Each loads from its own kind of source, and between them they reach the
// paths that a plain skin never does.
#include <gtest/gtest.h>

#include "skin/data/LoadedSkin.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/sSkinManager.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/ProjectSkins.h"

namespace skin::test {
namespace {

struct NoNotices : TsSkinNotices {
  std::vector<std::string> said;
  void Warning(const std::string& text) override { said.push_back(text); }
  void Message(const std::string& text) override { said.push_back(text); }
};

class ShippedSkins : public ::testing::Test {
 protected:
  ShippedSkins() {
    AddPulsarSkin(*m_stored);
    request.StoredSkins = m_stored.get();
    request.SkinDirectory = vesp::test::ProgramSkinDirectory;
  }
  const TsLoadedSkin& Load(const std::string& name) {
    request.SkinName = name;
    result = LoadSkin(request, notices);
    if (!result.Skin) throw std::runtime_error("no skin " + name);
    return *result.Skin;
  }
  const TsGeneralData& Section(const TsLoadedSkin& skin, const std::string& name) {
    return skin.gd.at(static_cast<std::size_t>(skin.FindSectionIndex(name)));
  }

  vesp::test::ScopedSkinFolder folder;
  TsSkinRequest request;
  TsSkinLoadResult result;
  NoNotices notices;

 private:
  std::unique_ptr<TsStoredSkins> m_stored = std::make_unique<TsStoredSkins>(nullptr);
};

TEST_F(ShippedSkins, EachComesFromItsOwnKindOfSource) {
  struct Case {
    const char* name;
    TsSkinSourceKind kind;
  };
  for (const Case& c : {Case{"Pulsar (internal)", TsSkinSourceKind::Stored},
                        Case{"Umbra", TsSkinSourceKind::PackedFile}, Case{"Linen", TsSkinSourceKind::Folder}}) {
    SCOPED_TRACE(c.name);
    request.SkinName = c.name;
    EXPECT_EQ(FindSkinSource(request).Kind, c.kind);
    const TsLoadedSkin& skin = Load(c.name);
    EXPECT_EQ(result.SkinName, c.name);
    EXPECT_GT(skin.gd.size(), 40u);
    EXPECT_NE(skin.MasterBitmap, nullptr);
  }
  EXPECT_TRUE(notices.said.empty());
  // The skin menu offers all three.
  std::string first;
  const auto names = ListSkinNames(request, 2, first);
  EXPECT_EQ(names, (std::vector<std::string>{"Linen", "Pulsar (internal)", "Umbra"}));
}

// The grip's picture is drawn at the window's bottom-right corner, so its dots must reach that
// corner of the picture or they float inside the window.
TEST_F(ShippedSkins, GripDotsReachThePicturesBottomRightCorner) {
  int grips = 0;
  for (const auto& shipped : vesp::test::ProjectSkins()) {
    SCOPED_TRACE(shipped.Name);
    const TsLoadedSkin& skin = Load(shipped.Name);
    const int grip = skin.FindGlobalMaskIndex("GRIPIMAGE");
    if (grip < 0) continue;
    ++grips;
    const TsMaskData& m = skin.ma.at(static_cast<std::size_t>(grip));
    const int w = MaskImageWidth(m), h = MaskImageHeight(m);
    auto drawn = [&](int x, int y) {
      return painttest::PixelAt(*skin.MasterBitmap, m.R.left + x, m.R.top + y) != TransparentKeyColor;
    };
    bool inLastColumn = false, inLastRow = false;
    for (int i = 0; i < h; ++i) inLastColumn = inLastColumn || drawn(w - 1, i);
    for (int i = 0; i < w; ++i) inLastRow = inLastRow || drawn(i, h - 1);
    EXPECT_TRUE(inLastColumn) << w << "x" << h;
    EXPECT_TRUE(inLastRow) << w << "x" << h;
  }
  EXPECT_GE(grips, 2);  // Pulsar's and Umbra's; Linen has none
}

TEST_F(ShippedSkins, UmbraIsDarkWithATexturedFormAndEveryCaptionPicture) {
  const TsLoadedSkin& skin = Load("Umbra");
  const TsGeneralData& form = Section(skin, "FORM");
  EXPECT_EQ(form.ImagePercent, 100);
  EXPECT_EQ(form.HotImagePercent, 100);
  const int formIndex = skin.FindSectionIndex("FORM");
  EXPECT_GE(skin.FindTextureIndex(formIndex, "FORM", "PATTERN"), 0);
  EXPECT_GE(skin.FindTextureIndex(formIndex, "FORM", "HOTPATTERN"), 0);
  EXPECT_EQ(Section(skin, "FORMTITLE").HotGradientPercent, 100);
  EXPECT_FALSE(Section(skin, "FORMTITLE").HotGradientArray.empty());
  for (const char* key : {"GRIPIMAGE", "BICONNORM", "SICONCLOSE", "BICONCLOSEGLOW0", "BICONMINGLOW0"})
    EXPECT_GE(skin.FindGlobalMaskIndex(key), 0) << key;
  // Wide borders with round corners: the frame's corner holds the see-through key colour.
  const int border = skin.FindMaskIndex(formIndex, "FORM", "BORDERSMASK");
  ASSERT_GE(border, 0);
  EXPECT_EQ(skin.GetMaskMarginLeft(border), 10);
  // Larger caption buttons than Pulsar's 34 x 22.
  EXPECT_EQ(skin.GetMaskImageSize(skin.FindGlobalMaskIndex("BICONCLOSE")).cx, 40);
  EXPECT_GE(skin.FindMaskIndexExact("BUTTON", "GLOW0"), 0);
  // Dark: light text on a dark window.
  EXPECT_LT(form.Color & 0xFF, 0x40);
}

TEST_F(ShippedSkins, LinenIsLightWithGradientsOnlyAndNoRestorePicture) {
  const TsLoadedSkin& skin = Load("Linen");
  for (const char* name : {"FORM", "FORMTITLE", "BUTTON", "MENULINE", "STATUSBAR"}) {
    SCOPED_TRACE(name);
    const TsGeneralData& section = Section(skin, name);
    EXPECT_EQ(section.GradientPercent, 100);
    EXPECT_EQ(section.ImagePercent, 0);
  }
  EXPECT_TRUE(skin.pa.empty());
  for (const TsMaskData& m : skin.ma) EXPECT_NE(m.ImgType, itisaTexture) << m.ClassName << " " << m.PropertyName;
  for (const char* key : {"BICONNORM", "GRIPIMAGE", "SICONCLOSE", "BICONCLOSEGLOW0"})
    EXPECT_EQ(skin.FindGlobalMaskIndex(key), -1) << key;
  const int formIndex = skin.FindSectionIndex("FORM");
  const int border = skin.FindMaskIndex(formIndex, "FORM", "BORDERSMASK");
  ASSERT_GE(border, 0);
  EXPECT_EQ(skin.GetMaskMarginLeft(border), 1);
  EXPECT_EQ(skin.GetMaskImageSize(skin.FindGlobalMaskIndex("BICONCLOSE")).cx, 26);
  EXPECT_GT(Section(skin, "FORM").Color & 0xFF, 0xE0);
}

}  // namespace
}  // namespace skin::test
