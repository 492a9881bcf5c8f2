// The class library's message form and input box, and a dialog made from a template as another
// program's would be, on a real screen come up skinned through the skin hook: the skin's frame with
// cut corners instead of the system's, and hardly any of the platform's plain face left inside. The
// screenshots stay in the test output.
#include <thread>

#include <gtest/gtest.h>

#include "platform/display/x11/XWindowDirectory.h"
#include "platform/gdi/PixelView.h"
#include "tests/e2e/support/TrayTest.h"
#include "tests/support/Golden.h"
#include "tests/support/SurfacePixel.h"
#include "tools/gallery/PlainFace.h"

#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;
using e2e::ChildProcess;
using vesp::test::SurfacePixel;

const std::string kDialogDemo = VESP_BINARY_DIR "/tools/dialog-demo/dialog-demo";
constexpr unsigned long kDesktop = 0x2E8B57;  // no skin part has it

class DialogDemoTest : public e2e::TrayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DialogDemoTest, ComesUpSkinned) {
  XSetWindowBackground(X().Get(), X().Root(), kDesktop);
  XClearWindow(X().Get(), X().Root());
  XSync(X().Get(), False);
  const std::string mode = GetParam();
  ChildProcess demo({kDialogDemo, mode}, ChildProcess::Options{.captureOutput = true});
  const std::string formClass = mode == "message" ? "TMessageForm" : mode == "foreign" ? "#32770" : "TForm";
  // The form's first window may be replaced while it is set up: wait for one that is on the screen.
  Window box = 0;
  XWindowAttributes a{};
  ASSERT_TRUE(Eventually([&] {
    for (Window w : win::x11::FindTopLevelWindows(X(), &formClass, nullptr))
      if (XGetWindowAttributes(X().Get(), w, &a) && a.map_state == IsViewable) return (box = w) != 0;
    return false;
  }));
  int left = 0, top = 0;
  Window child = 0;
  XTranslateCoordinates(X().Get(), box, X().Root(), 0, 0, &left, &top, &child);
  win::Surface shot;
  ASSERT_TRUE(Eventually([&] {
    shot = Screenshot(left, top, a.width, a.height);
    if (SurfacePixel(shot, a.width / 2, a.height / 2) == 0) return false;
    std::this_thread::sleep_for(100ms);
    return Screenshot(left, top, a.width, a.height).pixels == shot.pixels;
  }));
  std::cout << "screenshot: "
            << vesp::test::SaveTestPicture(win::gdi::ViewOf(shot), "e2e/tools/dialog-demo-" + mode + ".png") << "\n";
  const win::COLORREF desktop = win::RGB(0x2E, 0x8B, 0x57);
  EXPECT_EQ(SurfacePixel(shot, 0, 0), desktop) << "the skin's frame cuts the corner";
  EXPECT_EQ(SurfacePixel(shot, shot.width - 1, 0), desktop);
  EXPECT_NE(SurfacePixel(shot, shot.width / 2, 3), desktop) << "the caption is there";
  EXPECT_LT(gallery::PlainFaceShare(win::gdi::ViewOf(shot), {0, 0, shot.width, shot.height}), 0.05)
      << "the controls are the skin's, not the platform's plain ones";
  Xdotool({"key", "Escape"});
  EXPECT_NE(demo.Wait(10s), -1000) << "Escape closes it";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogDemoTest, ::testing::Values("message", "input", "foreign"));

}  // namespace
