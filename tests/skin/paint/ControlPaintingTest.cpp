#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "skin/paint/CacheBlits.h"
#include "skin/paint/CacheCorners.h"
#include "skin/paint/ControlPainting.h"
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

TEST_F(ControlPainting, CacheBlitsLeaveOutChildrenThatPaintThemselves) {
  TsCommonData& data = *host->SkinData;
  data.PrepareCacheBitmap();
  painttest::Fill(*data.CacheBitmap, [](int, int) { return cl::TColor{0x0000C0}; });
  auto* shape = cl::NewComponent<cl::test::TTestShape>(host);
  shape->SetBounds(100, 10, 20, 20);
  shape->SetParent(host);
  Pump();
  auto screen = painttest::Make24(180, 140, [](int, int) { return cl::TColor{0}; });
  BlitCacheExcludingControls(host, data, {0, 0, 180, 140}, {0, 0, 180, 140}, screen->Canvas()->Handle(), false, 0, 0);
  EXPECT_EQ(PixelAt(*screen, 110, 20), cl::TColor{0});        // the graphic child paints itself
  EXPECT_EQ(PixelAt(*screen, 30, 40), cl::TColor{0x0000C0});  // a windowed child is not left out
  EXPECT_EQ(PixelAt(*screen, 5, 5), cl::TColor{0x0000C0});

  painttest::Fill(*screen, [](int, int) { return cl::TColor{0}; });
  BlitCacheExcludingWindows(host->Handle(), data, {0, 0, 180, 140}, {0, 0, 180, 140}, screen->Canvas()->Handle(), false,
                            0, 0);
  EXPECT_EQ(PixelAt(*screen, 30, 40), cl::TColor{0});          // a child window is left out whole
  EXPECT_EQ(PixelAt(*screen, 110, 20), cl::TColor{0x0000C0});  // a windowless one is not
}

TEST_F(ControlPainting, GroupBoxesKeepOnlyTheirFrameWhileThereIsAManager) {
  TsCommonData& data = *host->SkinData;
  data.PrepareCacheBitmap();
  painttest::Fill(*data.CacheBitmap, [](int, int) { return cl::TColor{0x0000C0}; });
  control->SetVisible(false);
  const win::HWND box = win::CreateWindowExA(0, "BUTTON", "", win::WS_CHILD | win::WS_VISIBLE | 7, 40, 40, 80, 60,
                                             host->Handle(), nullptr, nullptr, nullptr);
  auto screen = painttest::Make24(180, 140, [](int, int) { return cl::TColor{0}; });
  auto blit = [&] {
    painttest::Fill(*screen, [](int, int) { return cl::TColor{0}; });
    BlitCacheExcludingWindows(host->Handle(), data, {0, 0, 180, 140}, {0, 0, 180, 140}, screen->Canvas()->Handle(),
                              false, 0, 0);
  };
  TsGeneralData groupBox;
  groupBox.ClassName = "GROUPBOX";
  Skin().gd.push_back(groupBox);
  TsMaskData frame;
  frame.ClassName = "GROUPBOX";
  frame.PropertyName = "BORDERSMASK";
  frame.R = {0, 0, 12, 12};
  frame.ImageCount = 1;
  frame.WL = frame.WT = frame.WR = frame.WB = 4;
  Skin().ma.push_back(frame);
  blit();
  EXPECT_EQ(PixelAt(*screen, 41, 70), cl::TColor{0});         // its left frame strip
  EXPECT_EQ(PixelAt(*screen, 118, 70), cl::TColor{0});        // its right one
  EXPECT_EQ(PixelAt(*screen, 80, 98), cl::TColor{0});         // its bottom one
  EXPECT_EQ(PixelAt(*screen, 80, 70), cl::TColor{0x0000C0});  // its inside shows the cache
  SetManagerLink({});
  blit();
  EXPECT_EQ(PixelAt(*screen, 41, 70), cl::TColor{0x0000C0});  // without a manager it is not left out at all
  win::DestroyWindow(box);
}

}  // namespace

}  // namespace skin::test
