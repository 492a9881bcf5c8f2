#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/gdi/LayeredWindows.h"
#include "skin/data/LoadedSkin.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/GlowLink.h"
#include "skin/paint/LayeredWindows.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MaskPainting.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/skin/paint/CommonDataFixture.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace painttest;

// The glow picture: 15 x 16, border widths left 5, top 6, right 7, bottom 8 (a centre of 3 x 2).
// Every pixel tells where it lies, in its colour and in its alpha.
constexpr int kPicW = 15, kPicH = 16, kL = 5, kT = 6, kR = 7, kB = 8;
cl::TColor GlowPixel(int x, int y) {
  return Rgb(x * 16, y * 15, 77) | static_cast<cl::TColor>((10 + x * 10 + y) << 24);
}

class Glow : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    s_skin = std::make_unique<TsLoadedSkin>();
    TsMaskData glow;
    glow.Bmp = std::shared_ptr<cl::TBitmap>(Make32(kPicW, kPicH, GlowPixel).release());
    glow.ClassName = "BUTTON";
    glow.PropertyName = "GLOW0";
    glow.R = {0, 0, kPicW, kPicH};
    glow.ImageCount = 1;
    glow.DrawMode = DrawModeFillCentre;
    glow.ImgType = itisaGlow;
    glow.Manager = Manager();
    glow.WL = kL, glow.WT = kT, glow.WR = kR, glow.WB = kB;
    s_skin->ma.push_back(glow);
    SetManagerLink(
        {[] { return Manager(); },
         [](const TsSkinManager* m) -> const TsLoadedSkin* { return m == Manager() ? s_skin.get() : nullptr; },
         nullptr});
    win::gdi::RegisterUser32Procs();
    InitLayeredWindows();
  }
  void TearDown() override {
    ClearGlows();
    DoneLayeredWindows();
    SetManagerLink({});
    s_skin.reset();
    ControlTest::TearDown();
  }
  static TsSkinManager* Manager() { return reinterpret_cast<TsSkinManager*>(&s_skin); }
  static win::HWND WindowOf(TGlowHandle h) {
    TacGlowEffect* glow = FindGlow(h);
    return glow && glow->GlowForm ? glow->GlowForm->Handle() : nullptr;
  }
  static TGlowHandle Show(const cl::TRect& r, const cl::TRect& visible, int margin = 2, win::HWND owner = nullptr) {
    return ShowGlow(r, visible, "BUTTON", nullptr, owner, 255, margin, "GLOW");
  }
  // A pixel of the glow window's picture, $AABBGGRR.
  cl::TColor Shown(win::HWND wnd, int x, int y) {
    const win::Surface* surface = screen->GetSurface(wnd);
    std::uint32_t bgra;
    std::memcpy(&bgra, surface->pixels.data() + (static_cast<std::size_t>(y) * surface->width + x) * 4, 4);
    return static_cast<cl::TColor>((bgra & 0xFF00FF00u) | (bgra >> 16 & 0xFF) | (bgra & 0xFF) << 16);
  }

  static inline std::unique_ptr<TsLoadedSkin> s_skin;
  // A control 60 x 30 at (100, 200) on the screen.
  const cl::TRect control{100, 200, 160, 230};
};

TEST_F(Glow, TheWindowLiesAroundTheControlCutToItsVisiblePart) {
  // Margin m 2: the full glow is (60 + 5 + 7 - 4) x (30 + 6 + 8 - 4) = 68 x 40 at (97, 196).
  const struct {
    const char* name;
    cl::TRect visible;
    cl::TRect window;
    cl::TPoint from;
  } cases[] = {
      {"all visible", {0, 0, 60, 30}, {97, 196, 165, 236}, {0, 0}},
      {"right part hidden", {0, 0, 40, 30}, {97, 196, 140, 236}, {0, 0}},     // cut right 20 + 7 - 2
      {"left part hidden", {10, 0, 60, 30}, {110, 196, 165, 236}, {13, 0}},   // cut left 5 + 10 - 2
      {"both sides hidden", {10, 0, 40, 30}, {110, 196, 140, 236}, {13, 0}},  // just the visible width
      {"bottom hidden", {0, 0, 60, 20}, {97, 196, 165, 220}, {0, 0}},         // cut bottom 10 + 8 - 2
      {"top hidden", {0, 5, 60, 30}, {97, 205, 165, 236}, {0, 9}},            // cut top 6 + 5 - 2
      {"top and bottom hidden", {0, 5, 60, 20}, {97, 205, 165, 220}, {0, 9}},
  };
  for (const auto& c : cases) {
    const TGlowPlacement place = PlaceGlow(control, c.visible, kL, kT, kR, kB, 2);
    EXPECT_EQ(place.Window, c.window) << c.name;
    EXPECT_EQ(place.PictureFrom, c.from) << c.name;
    const TGlowHandle h = Show(control, c.visible);
    const win::HWND wnd = WindowOf(h);
    ASSERT_TRUE(wnd) << c.name;
    win::RECT r{};
    win::GetWindowRect(wnd, &r);
    EXPECT_EQ(r, c.window) << c.name;
    EXPECT_TRUE(win::IsWindowVisible(wnd)) << c.name;
    // The window's first pixel is the full picture's pixel at the cut: a top or left side tile, or
    // the top-left corner.
    const int px = c.from.x == 0 ? 0 : kL + (c.from.x - kL) % (kPicW - kL - kR);
    const int py = c.from.y == 0 ? 0 : kT + (c.from.y - kT) % (kPicH - kT - kB);
    EXPECT_EQ(Shown(wnd, 0, 0), GlowPixel(px, py)) << c.name;
    HideGlow(h);
  }
}

TEST_F(Glow, ThePictureIsTheMaskByNineSliceWithItsAlpha) {
  const win::HWND wnd = WindowOf(Show(control, {0, 0, 60, 30}));
  ASSERT_TRUE(wnd);
  // The corners as they are in the mask, alpha and all.
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kL; ++x) ASSERT_EQ(Shown(wnd, x, y), GlowPixel(x, y)) << x << "," << y;
  for (int y = 0; y < kB; ++y)
    for (int x = 0; x < kR; ++x)
      ASSERT_EQ(Shown(wnd, 68 - kR + x, 40 - kB + y), GlowPixel(kPicW - kR + x, kPicH - kB + y)) << x << "," << y;
  // Sides tiled, the centre filled.
  EXPECT_EQ(Shown(wnd, kL + 4, 0), GlowPixel(kL + 1, 0));
  EXPECT_EQ(Shown(wnd, 0, kT + 3), GlowPixel(0, kT + 1));
  EXPECT_EQ(Shown(wnd, kL + 3, kT + 2), GlowPixel(kL, kT));
}

TEST_F(Glow, AGlowIsAClickThroughToolWindowThatTakesNoActivation) {
  auto below = MakeShownForm(50, 150, 300, 200);
  cl::test::MessageLog log;
  const cl::test::TMessageRecorder recorder(*below, log);
  const win::HWND wnd = WindowOf(Show(control, {0, 0, 60, 30}));
  ASSERT_TRUE(wnd);
  const auto ex = static_cast<win::DWORD>(win::GetWindowLongW(wnd, win::GWL_EXSTYLE));
  EXPECT_EQ(ex & (win::WS_EX_LAYERED | win::WS_EX_TOOLWINDOW | win::WS_EX_TRANSPARENT),
            win::WS_EX_LAYERED | win::WS_EX_TOOLWINDOW | win::WS_EX_TRANSPARENT);
  EXPECT_EQ(ex & win::WS_EX_TOPMOST, 0u) << "the owner is not topmost";
  EXPECT_NE(win::GetActiveWindow(), wnd);
  // Asked directly, the glow still answers that it is not there.
  EXPECT_EQ(win::SendMessageW(wnd, win::WM_NCHITTEST, 0, win::MAKELPARAM(120, 210)), win::HTTRANSPARENT);

  // Over the control and over the glow's own edge, the click reaches the form below.
  for (const cl::TPoint at : {cl::TPoint{120, 210}, cl::TPoint{98, 197}}) {
    log.clear();
    screen->Click(win::InputEvent::Button::Left, at.x, at.y);
    Pump();
    EXPECT_NE(std::find(log.begin(), log.end(), win::WM_LBUTTONDOWN), log.end()) << at.x << "," << at.y;
  }
}

TEST_F(Glow, ATopmostOwnerMakesATopmostGlow) {
  auto owner = MakeShownForm();
  owner->SetFormStyle(cl::fsStayOnTop);
  ASSERT_TRUE(win::GetWindowLongW(owner->Handle(), win::GWL_EXSTYLE) & win::WS_EX_TOPMOST);
  const win::HWND wnd = WindowOf(Show(control, {0, 0, 60, 30}, 2, owner->Handle()));
  ASSERT_TRUE(wnd);
  EXPECT_TRUE(win::GetWindowLongW(wnd, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST);
}

TEST_F(Glow, ShownHiddenAndClearedAndAStaleHandleNeverHidesALaterGlow) {
  const TGlowHandle first = Show(control, {0, 0, 60, 30});
  const TGlowHandle second = Show({300, 300, 340, 320}, {0, 0, 40, 20});
  EXPECT_EQ(first.Index, 0);
  EXPECT_EQ(second.Index, 1);
  const win::HWND firstWnd = WindowOf(first), secondWnd = WindowOf(second);
  ASSERT_TRUE(firstWnd && secondWnd);

  HideGlow(first);
  EXPECT_FALSE(win::IsWindow(firstWnd));
  EXPECT_EQ(FindGlow(first), nullptr);
  EXPECT_TRUE(win::IsWindowVisible(secondWnd));
  HideGlow(first);                  // already hidden
  HideGlow({7, first.Generation});  // beyond the list
  HideGlow({});
  EXPECT_TRUE(win::IsWindowVisible(secondWnd));
  const TGlowHandle third = Show(control, {0, 0, 60, 30});
  EXPECT_EQ(third.Index, 2) << "slots are not reused within a generation";

  ClearGlows();
  EXPECT_FALSE(win::IsWindow(secondWnd));
  EXPECT_EQ(FindGlow(second), nullptr);
  // The list starts again at slot 0; the handles of before name other glows' slots now.
  const TGlowHandle later = Show(control, {0, 0, 60, 30});
  EXPECT_EQ(later.Index, 0);
  EXPECT_NE(later, first);
  const win::HWND laterWnd = WindowOf(later);
  HideGlow(first);
  HideGlow(second);
  EXPECT_TRUE(win::IsWindowVisible(laterWnd)) << "a stale handle left it alone";
  EXPECT_EQ(FindGlow(first), nullptr);
  HideGlow(later);
  EXPECT_FALSE(win::IsWindow(laterWnd));
}

// The controls' skin state reaches the glows only through the link the glow unit sets at start-up.
TEST_F(Glow, TheSkinStateReachesTheGlowsFromStartUpToTheEnd) {
  InitGlows();
  const TGlowHandle shown = ShowSectionGlow(control, {0, 0, 60, 30}, "BUTTON", nullptr, nullptr, 2);
  ASSERT_NE(FindGlow(shown), nullptr);
  EXPECT_EQ(FindGlow(shown)->Margin, 2);
  HideGlowOf(shown);
  EXPECT_EQ(FindGlow(shown), nullptr);

  const TGlowHandle left = ShowSectionGlow(control, {0, 0, 60, 30}, "BUTTON", nullptr, nullptr, 2);
  ASSERT_NE(FindGlow(left), nullptr);
  DoneGlows();
  EXPECT_EQ(FindGlow(left), nullptr) << "the end takes every glow";
  EXPECT_TRUE(ShowSectionGlow(control, {0, 0, 60, 30}, "BUTTON", nullptr, nullptr, 2).Empty());
}

// The mouse enters a glowing control a second time while the glow of the first entry still stands
// (its leave went unheard while another control held the mouse): one glow stays, and when the
// control's glow goes no glow window is left on the screen.
TEST_F(Glow, ASecondMouseEnterReplacesTheGlowItFinds) {
  TsGeneralData button;
  button.ClassName = "BUTTON";
  button.GlowCount = 1;
  button.GlowMargin = 2;
  s_skin->gd.push_back(button);
  SetManagerLink({[] { return Manager(); },
                  [](const TsSkinManager* m) -> const TsLoadedSkin* { return m == Manager() ? s_skin.get() : nullptr; },
                  nullptr, nullptr, nullptr, [](const TsSkinManager*) { return true; },
                  [](TsSkinManager*, win::HWND) {}});
  InitGlows();
  auto form = MakeShownForm(100, 100, 300, 200);
  auto* glowing = cl::NewComponent<statetest::TSkinned<cl::test::TTestPanel>>(form.get());
  glowing->SetBounds(20, 20, 60, 30);
  glowing->SetParent(form.get());
  glowing->SkinData->SetSkinSection("BUTTON");
  auto* holder = cl::NewComponent<cl::test::TTestPanel>(form.get());
  holder->SetBounds(200, 20, 60, 30);
  holder->SetParent(form.get());
  Pump();
  auto glowsOnScreen = [] {
    int count = 0;
    win::EnumWindows(
        [](win::HWND wnd, win::LPARAM counted) {
          if (win::IsWindowVisible(wnd) && (win::GetWindowLongW(wnd, win::GWL_EXSTYLE) & win::WS_EX_LAYERED))
            ++*reinterpret_cast<int*>(counted);
          return win::TRUE;
        },
        reinterpret_cast<win::LPARAM>(&count));
    return count;
  };
  auto mouseTo = [&](int x, int y) {
    screen->MoveMouse(100 + x, 100 + y);
    Pump();
  };

  mouseTo(50, 35);
  ASSERT_EQ(glowsOnScreen(), 1) << "the first entry glows";
  cl::SetCaptureControl(holder);  // as a control tracking a drag holds the mouse
  mouseTo(150, 150);
  cl::SetCaptureControl(nullptr);
  mouseTo(50, 35);
  EXPECT_EQ(glowsOnScreen(), 1) << "the second entry replaced the glow";
  glowing->SetEnabled(false);
  EXPECT_EQ(glowsOnScreen(), 0) << "the control's glow went and none of it stayed";
}

TEST_F(Glow, NothingIsShownWithoutLayeredWindowsOrWithoutTheMask) {
  const struct {
    const char* name;
    const char* section;
    const char* mask;
    bool layered;
  } cases[] = {
      {"no layered windows", "BUTTON", "GLOW", false},
      {"another section", "EDIT", "GLOW", true},
      {"another mask", "BUTTON", "HALO", true},
      {"the name given in full", "BUTTON", "GLOW0", true},
  };
  for (const auto& c : cases) {
    if (!c.layered) DoneLayeredWindows();
    EXPECT_TRUE(ShowGlow(control, {0, 0, 60, 30}, c.section, nullptr, nullptr, 255, 2, c.mask).Empty()) << c.name;
    InitLayeredWindows();
  }
  EXPECT_EQ(Show(control, {0, 0, 60, 30}).Index, 0) << "the list stayed empty";
  SetManagerLink({});
  EXPECT_TRUE(Show(control, {0, 0, 60, 30}).Empty()) << "no manager, no skin";
}

}  // namespace

}  // namespace skin::test
