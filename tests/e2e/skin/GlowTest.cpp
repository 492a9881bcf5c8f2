// A glow of the program's own skin on a real X server: its soft edge over another client's window,
// seen in a screenshot (written to the test output), and clicks that fall through it.
// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

#include <gtest/gtest.h>

#include "classlib/forms/Form.h"
#include "platform/Api.h"
#include "platform/display/x11/X11Display.h"
#include "platform/gdi/LayeredWindows.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/LayeredWindows.h"
#include "skin/paint/ManagerLink.h"
#include "tests/e2e/support/DesktopView.h"
#include "tests/e2e/support/FormsOnXDisplayTest.h"
#include "tests/e2e/support/PumpUntil.h"
#include "tests/e2e/support/XDisplayTest.h"
#include "tests/support/Golden.h"
#include "tests/support/SurfacePixel.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

using e2e::PumpUntil;

// Makes any notice during loading a test failure. ADD_FAILURE does not return early, so the load
// runs on and later notices are reported too.
struct NoNotices : skin::TsSkinNotices {
  void Warning(const std::string& text) override { ADD_FAILURE() << text; }
  void Message(const std::string& text) override { ADD_FAILURE() << text; }
};

class GlowTest : public e2e::FormsOnXDisplayTest {
 protected:
  void SetUp() override {
    e2e::FormsOnXDisplayTest::SetUp();
    if (SetUpStopped()) return;
    skin::TsStoredSkins stored;
    skin::AddPulsarSkin(stored);
    skin::TsSkinRequest request;
    request.SkinDirectory = "Z:\\no\\skins";
    request.SkinName = skin::PulsarSkinName;
    request.StoredSkins = &stored;
    request.Manager = Manager();
    NoNotices notices;
    s_skin = std::move(skin::LoadSkin(request, notices).Skin);
    ASSERT_TRUE(s_skin);
    // Painting code asks this link for the manager and its skin, so the tests need no real
    // manager. The lambdas capture nothing, which is why s_skin has to be static.
    skin::SetManagerLink(
        {[] { return Manager(); },
         [](const skin::TsSkinManager*) { return static_cast<const skin::TsLoadedSkin*>(s_skin.get()); }, nullptr});
    win::gdi::RegisterUser32Procs();
    skin::InitLayeredWindows();
  }
  // Undoes SetUp from the top down: the glows go while layered windows still work, and the link is
  // emptied before the skin it hands out is freed. The forms unit goes last, in the base class.
  void TearDown() override {
    skin::ClearGlows();
    skin::DoneLayeredWindows();
    skin::SetManagerLink({});
    s_skin.reset();
    e2e::FormsOnXDisplayTest::TearDown();
  }
  // An address used purely as an identity. No TsSkinManager lies behind it, so nothing these tests
  // reach may read through the pointer.
  static skin::TsSkinManager* Manager() { return reinterpret_cast<skin::TsSkinManager*>(&s_skin); }

  static inline std::unique_ptr<skin::TsLoadedSkin> s_skin;
};

TEST_F(GlowTest, ASoftEdgeOverAnotherWindowThatClicksFallThrough) {
  // Another client's window, plain grey, with a "control" on it at (220, 200), 80 x 30.
  constexpr unsigned long kGrey = 0xA0A0A0;
  // Covers x 150 to 400 and y 150 to 300, which leaves at least 50 pixels of plain grey around the
  // control for the glow to fade into.
  const Window beneath = XCreateSimpleWindow(X().Get(), X().Root(), 150, 150, 250, 150, 0, 0, kGrey);
  XSetWindowAttributes unmanaged{};
  // Tells a window manager to keep its hands off the window. The flag is looked at when the window
  // is mapped, so it is set before XMapRaised.
  unmanaged.override_redirect = True;
  XChangeWindowAttributes(X().Get(), beneath, CWOverrideRedirect, &unmanaged);
  // The server delivers button presses to clients that selected them; the click at the end of the
  // test would otherwise go unseen.
  XSelectInput(X().Get(), beneath, ButtonPressMask);
  XMapRaised(X().Get(), beneath);
  ASSERT_TRUE(WaitMapped(beneath));

  const cl::TRect control{220, 200, 300, 230};
  const int index = s_skin->FindSectionIndex("BUTTON");
  ASSERT_GE(index, 0);
  // The margin comes from the skin's own BUTTON section, so the test follows the skin data and
  // holds no copy of the number.
  const int margin = s_skin->gd[static_cast<std::size_t>(index)].GlowMargin;
  const skin::TGlowHandle glow =
      skin::ShowGlow(control, {0, 0, 80, 30}, "BUTTON", nullptr, nullptr, 255, margin, "GLOW");
  ASSERT_FALSE(glow.Empty());
  const win::HWND wnd = skin::FindGlow(glow)->GlowForm->Handle();
  ASSERT_TRUE(WaitMapped(win::CurrentX11Display()->XWindowOf(wnd)));
  win::RECT r{};
  win::GetWindowRect(wnd, &r);

  // Row 215, halfway down the control, where the samples cross the glow's straight left side and
  // stay clear of its corners.
  const int middle = (control.top + control.bottom) / 2;
  // COLORREF keeps red in the low byte and the X pixel above keeps blue there; with three equal
  // channels both spell the same grey.
  const win::COLORREF grey = win::RGB(0xA0, 0xA0, 0xA0);
  // The server draws the picture a moment after the window is mapped.
  ASSERT_TRUE(PumpUntil([&] { return ScreenPixel(control.left - 2, middle) != grey; }, std::chrono::seconds(5)))
      << "the glow reaches the screen";

  // Exactly the grey window's rectangle, so `at` turns screen coordinates into picture ones by
  // taking 150 off each: (218, 215) is read at (68, 65).
  win::Surface shot = Screenshot(150, 150, 250, 150);
  const std::string path = vesp::test::SaveTestPicture(win::gdi::ViewOf(shot), "e2e/glow-over-window.png");
  std::cout << "screenshot: " << path << "\n";
  auto at = [&](int x, int y) { return vesp::test::SurfacePixel(shot, x - 150, y - 150); };
  // r.left is the first column inside the glow's window and r.left - 1 the last one outside. Both
  // must be plain grey, or the glow would end in a visible line.
  EXPECT_EQ(at(r.left, middle), grey) << "the glow fades out to nothing at its outer edge";
  EXPECT_EQ(at(r.left - 1, middle), grey);
  // Column 260, the middle of 220 to 300.
  EXPECT_EQ(at((control.left + control.right) / 2, middle), grey) << "the control shows through the glow's centre";
  // Towards the control the glow grows: each step inwards differs more from the window beneath.
  auto distance = [&](int x) {
    // The sum of the three channel differences from the grey: 0 for an untouched pixel, 32 for
    // (0xC0, 0xA0, 0xA0). Absolute values let a glow that darkens one channel and brightens
    // another still count.
    const win::COLORREF c = at(x, middle);
    return std::abs(int(win::GetRValue(c)) - 0xA0) + std::abs(int(win::GetGValue(c)) - 0xA0) +
           std::abs(int(win::GetBValue(c)) - 0xA0);
  };
  // Compares columns 218 and 214. The second check makes sure the outer one is tinted at all, so
  // the growth is a gradient and not a single hard step.
  EXPECT_GT(distance(control.left - 2), distance(control.left - 6));
  EXPECT_GT(distance(control.left - 6), 0);

  // The same point that was just shown to be tinted, so the pointer is certainly over the glow
  // when it clicks.
  XTestFakeMotionEvent(X().Get(), X().Screen(), control.left - 2, middle, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, True, CurrentTime);
  XTestFakeButtonEvent(X().Get(), 1, False, CurrentTime);
  // Waits until the server has handled the fake click. False keeps the events already queued; True
  // would discard the very ButtonPress awaited next.
  XSync(X().Get(), False);
  EXPECT_TRUE(WaitFor([&](const XEvent& e) { return e.type == ButtonPress && e.xbutton.window == beneath; }))
      << "the click on the glow reached the window beneath";

  skin::HideGlow(glow);
  EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(control.left - 2, middle) == grey; }))
      << "hidden, the glow leaves the screen";
  XDestroyWindow(X().Get(), beneath);
}

// On a desktop with a window manager the glow lies exactly where it is put: never taken in, framed or
// listed by the manager.
TEST_F(GlowTest, UnderAWindowManagerTheGlowIsLeftAlone) {
  // Started before the glow is shown, so the manager is there to react when its window is mapped.
  ASSERT_TRUE(Session().StartWindowManager()) << "openbox did not start (scripts/setup installs it)";
  const int index = s_skin->FindSectionIndex("BUTTON");
  ASSERT_GE(index, 0);
  const skin::TGlowHandle glow = skin::ShowGlow({220, 200, 300, 230}, {0, 0, 80, 30}, "BUTTON", nullptr, nullptr, 255,
                                                s_skin->gd[static_cast<std::size_t>(index)].GlowMargin, "GLOW");
  ASSERT_FALSE(glow.Empty());
  const Window x = win::CurrentX11Display()->XWindowOf(skin::FindGlow(glow)->GlowForm->Handle());
  ASSERT_TRUE(WaitMapped(x));
  // A manager frames a window by moving it into one of its own, so a parent that is still the root
  // means no frame.
  EXPECT_EQ(e2e::DesktopView(X().Get()).ParentOf(x), X().Root()) << "no frame of the manager's";
  const std::vector<Window> clients = e2e::DesktopView(X().Get()).Clients();
  EXPECT_EQ(std::find(clients.begin(), clients.end(), x), clients.end()) << "not one of the manager's clients";
  skin::HideGlow(glow);
}

}  // namespace
