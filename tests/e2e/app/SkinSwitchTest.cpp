// The main window on a real X server, switched at run time to each skin the program has by clicks in
// its system menu's "Available skins", with a screenshot of each in the test output; then switched
// fifty times more the same way, after which the process holds as many GDI and user objects, windows
// and as much memory as before.
#include "tests/e2e/app/InProcessProgram.h"
// The headers below may bring Xlib in.
#include <malloc.h>

#include "platform/system/GuiResources.h"
#include "platform/system/ObjectCounts.h"

namespace {

using namespace std::chrono_literals;
using e2e::PumpUntil;
using vesp::test::ProjectSkin;

struct Holdings {
  win::DWORD gdi = 0, user = 0;
  std::size_t windows = 0, heap = 0;
};

Holdings Now() {
  Holdings h;
  h.gdi = win::GetGuiResources(win::GetCurrentProcess(), win::GR_GDIOBJECTS);
  h.user = win::GetGuiResources(win::GetCurrentProcess(), win::GR_USEROBJECTS);
  h.windows = win::wm::CountWindows();
  malloc_trim(0);
  h.heap = mallinfo2().uordblks;
  return h;
}

class SkinSwitchTest : public e2e::InProcessProgramTest {};

TEST_F(SkinSwitchTest, EverySkinThroughTheSystemMenuAndFiftySwitchesLeaveNothingBehind) {
  // The program's form leaves the skins submenu out of its system menu; a user's build may put it in.
  ASSERT_NO_FATAL_FAILURE(StartForm(true));

  // Each skin shows: the caption band's middle differs from the other skins'. Pulsar last, as the
  // program starts with it.
  std::vector<win::COLORREF> captions;
  for (const char* name : {"Umbra", "Linen", "Pulsar (internal)"}) {
    const ProjectSkin& skin = vesp::test::ProjectSkinNamed(name);
    SCOPED_TRACE(skin.Name);
    ASSERT_TRUE(SwitchTo(skin));
    const std::string picture =
        "e2e/skins/main-window-" + (skin.Tag.empty() ? std::string("pulsar") : skin.Tag) + ".png";
    std::cout << "screenshot: " << vesp::test::SaveTestPicture(win::gdi::ViewOf(m_shot), picture) << "\n";
    // Above the caption text, left of the buttons.
    const win::COLORREF caption = vesp::test::SurfacePixel(m_shot, m_shot.width / 2, 3);
    for (win::COLORREF other : captions) EXPECT_NE(caption, other);
    captions.push_back(caption);
  }

  const Holdings before = Now();
  // Fifty switches, each to another skin, that end on the skin of the first count, Pulsar.
  static const char* const order[] = {"Linen", "Umbra", "Pulsar (internal)"};
  for (int i = 1; i <= 50; ++i) ASSERT_TRUE(SwitchTo(vesp::test::ProjectSkinNamed(order[i % 3]))) << "switch " << i;
  const Holdings after = Now();
  EXPECT_EQ(after.gdi, before.gdi) << "GDI objects";
  EXPECT_EQ(after.user, before.user) << "windows, menus and icons";
  EXPECT_EQ(after.windows, before.windows);
  // The heap may keep a little for reuse; a leak of one skin per switch would be megabytes.
  EXPECT_LT(after.heap, before.heap + 256 * 1024) << before.heap << " -> " << after.heap;
}

}  // namespace
