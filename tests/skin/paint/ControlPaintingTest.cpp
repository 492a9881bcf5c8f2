#include "skin/paint/ControlPainting.h"

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "skin/paint/CacheCorners.h"
#include "skin/paint/MaskPainting.h"
#include "tests/skin/paint/CommonDataFixture.h"

namespace skin::test {

namespace {

using namespace statetest;
using painttest::PixelAt;

constexpr cl::TColor kKey = 0xFF00FF;
constexpr cl::TColor kCornerBlue = 0xFF0000;

class ControlPainting : public SkinStateTest {
 protected:
  void SetUp() override {
    SkinStateTest::SetUp();
    form = MakeShownForm();
    host = Add<TSkinnedPanel>(form.get(), "PANEL", {0, 0, 180, 140});
    control = Add<TSkinnedPanel>(host, "THICK", {20, 30, 60, 50});
    Pump();
    // A corner image of its own (3 x 3 blue) and a key pixel at the border's top-left.
    TsMaskData corner;
    corner.Bmp = std::shared_ptr<cl::TBitmap>(painttest::Make24(3, 3, [](int, int) { return kCornerBlue; }).release());
    corner.R = {0, 0, 3, 3};
    corner.ImageCount = 1;
    corner.Manager = FakeManager(0);
    Skin().ma.push_back(corner);
    for (TsMaskData& m : Skin().ma) m.Manager = FakeManager(0);
    painttest::Fill(*Skin().MasterBitmap,
                    [](int x, int y) { return x == 0 && y == 0 ? kKey : painttest::Pattern(x, y); });
  }
  TsGeneralData& Thick() { return Skin().gd[Index("THICK")]; }
  cl::TOwned<cl::TForm> form;
  TSkinnedPanel* host = nullptr;
  TSkinnedPanel* control = nullptr;
};

TEST_F(ControlPainting, ItemPaintsCornersOverTheBorderAndKeepsACustomColour) {
  TsCommonData& data = *control->SkinData;
  Thick().Transparency = 0;
  Thick().ImgTL = static_cast<int>(Skin().ma.size()) - 1;
  auto bmp = painttest::Make24(40, 20, [](int, int) { return cl::TColor{0}; });
  PaintControlItem(data, EmptyCacheRef, false, 0, {0, 0, 40, 20}, {0, 0}, bmp.get(), false);
  EXPECT_EQ(PixelAt(*bmp, 1, 1), kCornerBlue);               // the corner covers the border
  EXPECT_EQ(PixelAt(*bmp, 5, 0), painttest::Pattern(5, 0));  // the border's top side
  EXPECT_EQ(PixelAt(*bmp, 20, 10), Grey(60));                // the section's colour inside
  control->SetColor(0x30A040);
  data.SetCustomColor(true);
  PaintControlItem(data, EmptyCacheRef, false, 0, {0, 0, 40, 20}, {0, 0}, bmp.get(), false);
  EXPECT_EQ(PixelAt(*bmp, 20, 10), cl::TColor{0x30A040});
  // A border that is not painted in the normal state shows in the hot one.
  data.SetCustomColor(false);
  Skin().ma[0].DrawMode = DrawModeNoNormal;
  Thick().ImgTL = -1;
  PaintControlItem(data, EmptyCacheRef, false, 0, {0, 0, 40, 20}, {0, 0}, bmp.get(), false);
  EXPECT_EQ(PixelAt(*bmp, 5, 0), Grey(60));
  PaintControlItem(data, EmptyCacheRef, false, 1, {0, 0, 40, 20}, {0, 0}, bmp.get(), false);
  EXPECT_EQ(PixelAt(*bmp, 5, 0), painttest::Pattern(5, 0));
  // Too small a bitmap: nothing.
  auto small = painttest::Make24(10, 10, [](int, int) { return cl::TColor{7}; });
  PaintControlItem(data, EmptyCacheRef, false, 1, {0, 0, 40, 20}, {0, 0}, small.get(), false);
  EXPECT_EQ(PixelAt(*small, 5, 0), cl::TColor{7});
}

TEST_F(ControlPainting, BorderReturnsTheClientAreaTable) {
  TsCommonData& data = *control->SkinData;
  const struct {
    int bw;
    cl::TRect client;
  } cases[] = {{0, {13, 2, 27, 18}}, {5, {5, 5, 35, 15}}, {30, {30, 30, 30, 30}}};
  auto dc = painttest::Make24(40, 20, [](int, int) { return cl::TColor{0}; });
  for (const auto& c : cases) {
    cl::TRect client{};
    PaintControlBorder(dc->Canvas()->Handle(), {0, 0, 40, 20}, c.bw, data, 0, client);
    EXPECT_EQ(client, c.client) << c.bw;
  }
  // The band between the mask's border and the border width takes the background colour: the host's
  // grey behind the see-through section.
  cl::TRect client{};
  PaintControlBorder(dc->Canvas()->Handle(), {0, 0, 40, 20}, 5, data, 0, client);
  EXPECT_EQ(PixelAt(*data.CacheBitmap, 20, 3), Grey(200));
  EXPECT_EQ(PixelAt(*dc, 20, 3), Grey(200));  // the frame copied to the DC
}

TEST_F(ControlPainting, CacheCornersTakeTheParentsBackground) {
  TsCommonData& data = *control->SkinData;
  data.PrepareCacheBitmap();
  painttest::Fill(*data.CacheBitmap, [](int, int) { return cl::TColor{0x010203}; });
  PaintCacheBorder(data, 0);
  EXPECT_EQ(PixelAt(*data.CacheBitmap, 0, 0), Grey(200));  // the key pixel shows the host's colour
  EXPECT_EQ(PixelAt(*data.CacheBitmap, 1, 0), cl::TColor{0x010203});
  // From a host that answers with its cache: the pixel behind the control's corner.
  Skin().gd[Index("PANEL")].GradientPercent = 30;
  host->SkinData->PrepareCacheBitmap();
  painttest::Fill(*host->SkinData->CacheBitmap, painttest::Pattern);
  PaintCacheCorners(data, 0, CornerTopLeft);
  EXPECT_EQ(PixelAt(*data.CacheBitmap, 0, 0), painttest::Pattern(20, 30));
}

}  // namespace

}  // namespace skin::test
