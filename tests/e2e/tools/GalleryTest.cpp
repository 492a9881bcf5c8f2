// The control gallery on a real X server, on every skin the program has: skinned, with hardly
// anything left in the platform's plain face; a tool bar button goes hot under the mouse and back;
// the form's own skinned scroll bar scrolls it. Screenshots are written to the test output.
// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <chrono>
#include <iostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "classlib/comctrls/PageControl.h"
#include "classlib/comctrls/ToolBar.h"
#include "classlib/forms/Application.h"
#include "platform/Api.h"
#include "platform/commctrl/Toolbar.h"
#include "platform/gdi/text/FontLibrary.h"
#include "skin/adapters/ScrollBarGeometry.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/SkinnedForms.h"
#include "tests/e2e/support/FormsOnXDisplayTest.h"
#include "tests/e2e/support/PumpUntil.h"
#include "tests/support/Golden.h"
#include "tests/support/ProjectSkins.h"
#include "tools/gallery/GalleryForm.h"
#include "tools/gallery/PlainFace.h"

namespace {

using namespace std::chrono_literals;
using e2e::PumpUntil;

// Shows the gallery form inside the test process and compares what reaches the X screen. Because
// the form lives on this thread, its messages must be pumped while waiting, which is why the waits
// go through PumpUntil and not a plain sleep.
class GalleryOnScreen : public e2e::FormsOnXDisplayTest, public testing::WithParamInterface<vesp::test::ProjectSkin> {
 protected:
  void SetUp() override {
    // Chosen before the form exists, so its text is measured and drawn with these fonts from the
    // start; TearDown switches back to DejaVu.
    win::FontLibrary::Instance().UseStandIns(win::StandIns::MetricCompatible);
    e2e::FormsOnXDisplayTest::SetUp();
    // When the base SetUp has stopped the test, `form` stays null. TearDown still runs then, and
    // it does not touch `form`.
    if (SetUpStopped()) return;
    form = cl::NewComponent<gallery::TGalleryForm>(cl::Application);
    form->Show();
    win::SetForegroundWindow(form->Handle());
    // The skin changes at run time, as a user changes it.
    PumpUntil([&] { return win::IsWindowVisible(form->Handle()) != 0; });
    form->ShowSkin(GetParam().Name);
  }
  void TearDown() override {
    // The loop walks a copy of the list, so unregistering a form cannot disturb the iteration.
    for (cl::TCustomForm* f : std::vector<cl::TCustomForm*>(skin::SkinnedForms())) skin::UnregisterSkinnedForm(f);
    e2e::FormsOnXDisplayTest::TearDown();
    win::FontLibrary::Instance().UseStandIns(win::StandIns::DejaVu);
  }
  win::RECT ClientOnScreen() const {
    win::RECT r{};
    win::GetClientRect(form->Handle(), &r);
    // The rectangle is passed as its two corner points, hence the count of 2; a null target window
    // means screen coordinates.
    win::MapWindowPoints(form->Handle(), nullptr, reinterpret_cast<win::POINT*>(&r), 2);
    return r;
  }
  win::Surface ShotOf(const win::RECT& r) { return Screenshot(r.left, r.top, r.right - r.left, r.bottom - r.top); }
  // The share is measured on a screenshot of the client area, so the window frame does not count
  // towards it. The shot starts at its own origin, so the rectangle given is 0, 0, width, height.
  double PlainShareOnScreen() {
    const win::RECT r = ClientOnScreen();
    win::Surface shot = ShotOf(r);
    return gallery::PlainFaceShare(win::gdi::ViewOf(shot), {0, 0, r.right - r.left, r.bottom - r.top});
  }
  win::RECT WindowOnScreen() const {
    win::RECT r{};
    win::GetWindowRect(form->Handle(), &r);
    return r;
  }
  // Pumps until two screenshots of R taken a pump apart agree: what the screen shows has settled.
  bool Settled(const win::RECT& r) {
    win::Surface last = ShotOf(r);
    return PumpUntil([&] {
      win::Surface now = ShotOf(r);
      const bool same = now.pixels == last.pixels;
      // Each shot is compared with the one just before it, not with the first, so a long repaint
      // still settles once it stops.
      last = std::move(now);
      return same;
    });
  }
  void Save(const std::string& name) {
    win::Surface shot = ShotOf(WindowOnScreen());
    const std::string file = vesp::test::GoldenName("e2e/" + name, GetParam());
    std::cout << "screenshot: " << vesp::test::SaveTestPicture(win::gdi::ViewOf(shot), file) << "\n";
  }
  // The tool bar answers with a button's index, or -1 when no button is hot.
  int HotButton() const {
    return static_cast<int>(win::SendMessageA(form->ToolBar->Handle(), win::TB_GETHOTITEM, 0, 0));
  }
  win::RECT ButtonOnScreen(int index) const {
    win::RECT r{};
    win::SendMessageA(form->ToolBar->Handle(), win::TB_GETITEMRECT, index, reinterpret_cast<win::LPARAM>(&r));
    win::MapWindowPoints(form->ToolBar->Handle(), nullptr, reinterpret_cast<win::POINT*>(&r), 2);
    return r;
  }
  static void MouseTo(int x, int y) { Xdotool({"mousemove", std::to_string(x), std::to_string(y)}); }

  vesp::test::ScopedSkinFolder skinFolder;
  gallery::TGalleryForm* form = nullptr;
};

// The steps build on each other: the skin has to be on screen before the reference shots, the
// button is compared with its own normal look, and scrolling comes last because it moves the page.
TEST_P(GalleryOnScreen, SkinnedToolButtonsGoHotAndBackAndTheFormsBarScrollsIt) {
  ASSERT_EQ(form->Manager->SkinName(), GetParam().Name);
  ASSERT_TRUE(PumpUntil([&] { return PlainShareOnScreen() < 0.05; }, 10s))
      << "the gallery is skinned: under 5% of its client area in the plain face";
  ASSERT_TRUE(Settled(WindowOnScreen()));
  Save("gallery-skinned.png");

  const win::RECT open = ButtonOnScreen(0);
  // A strip one pixel high, 200 pixels below the button: with the button's bottom at 60, the mouse
  // goes to y 260.
  const win::RECT away{open.left, open.bottom + 200, open.right, open.bottom + 201};
  MouseTo(away.left, away.top);
  ASSERT_TRUE(PumpUntil([&] { return HotButton() < 0; })) << "no button is hot with the mouse away";
  // The normal look is taken only once the button has stopped changing; a shot from the middle of
  // a repaint would spoil both comparisons below.
  ASSERT_TRUE(Settled(open));
  const win::Surface normal = ShotOf(open);
  const auto sameAs = [&](const win::Surface& a) {
    const win::Surface now = ShotOf(open);
    return now.pixels == a.pixels;
  };
  MouseTo((open.left + open.right) / 2, (open.top + open.bottom) / 2);
  // Waits for changed pixels, which proves the hot look reached the screen; the tool bar's own hot
  // index is checked afterwards.
  ASSERT_TRUE(PumpUntil([&] { return !sameAs(normal); }, 5s)) << "the button goes hot under the mouse";
  EXPECT_EQ(HotButton(), 0);
  Save("gallery-button-hot.png");
  MouseTo(away.left, away.top);
  EXPECT_TRUE(PumpUntil([&] { return sameAs(normal); }, 5s)) << "and back when the mouse leaves";

  skin::TacScrollWnd* bars = form->Provider->ScrollWnd();
  ASSERT_NE(bars, nullptr);
  const int top = form->Pages->Top();
  const win::RECT bar = skin::GetVertScrollRect(*bars, form->Handle());
  // Clicks in the middle of the bar's width, 6 pixels above its lower end: a bar from x 780 to 796
  // with its bottom at 600 is clicked at 788, 594.
  Xdotool({"mousemove", std::to_string((bar.left + bar.right) / 2), std::to_string(bar.bottom - 6), "click", "1"});
  // Scrolling down moves the page up inside the form, so its Top must become smaller than before
  // the click.
  ASSERT_TRUE(PumpUntil([&] { return form->Pages->Top() < top; }, 5s)) << "the form's own bar scrolled it";
  // The window's scroll position and the form's own scroll bar object must agree after the click.
  EXPECT_EQ(win::GetScrollPos(form->Handle(), win::SB_VERT), form->VertScrollBar()->Position());
  ASSERT_TRUE(Settled(WindowOnScreen()));
  EXPECT_LT(PlainShareOnScreen(), 0.05) << "still skinned once scrolled";
  Save("gallery-scrolled.png");
}

// Runs the whole test once for each project skin, and the skin's name becomes part of the test's
// name.
INSTANTIATE_TEST_SUITE_P(AllSkins, GalleryOnScreen, testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
