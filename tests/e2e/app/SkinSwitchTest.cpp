// The main window on a real X server, switched at run time to each skin the program has, with a
// screenshot of each in the test output; then switched fifty times more, after which the process
// holds as many GDI and user objects, windows and as much memory as before.
// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <iostream>
#include <memory>

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include "app/AppServices.h"
#include "app/rssTree.h"
#include "classlib/Registry.h"
#include "classlib/forms/Application.h"
#include "platform/Api.h"
#include "platform/system/GuiResources.h"
#include "platform/system/ObjectCounts.h"
#include "skin/data/SkinUnit.h"
#include "skin/data/sSkinManager.h"
#include "tests/e2e/support/FormsOnXDisplayTest.h"
#include "tests/e2e/support/PumpUntil.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tests/support/Golden.h"
#include "tests/support/ProjectSkins.h"
#include "unicode/UnicodeUnit.h"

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

class SkinSwitchTest : public e2e::FormsOnXDisplayTest {
 protected:
  void SetUp() override {
    e2e::FormsOnXDisplayTest::SetUp();
    if (SetUpStopped()) return;
    m_skinEngine = std::make_unique<skin::TSkinEngineUnit>();
    m_unicode = std::make_unique<uni::TUnicodeUnit>();
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    m_savedFolder = buffer;
    ASSERT_EQ(chdir(m_folder.Path().c_str()), 0);  // the program keeps "feeds.txt" in its current folder
  }
  void TearDown() override {
    if (form) cl::Application->RemoveComponent(form);
    app::RSSTreeForm = nullptr;
    m_unicode.reset();
    m_skinEngine.reset();
    app::ReleaseInstanceSemaphore();
    if (!m_savedFolder.empty()) {
      EXPECT_EQ(chdir(m_savedFolder.c_str()), 0);
    }
    e2e::FormsOnXDisplayTest::TearDown();
  }

  // Switches the running program to the skin and waits until the screen shows it settled.
  void SwitchTo(const ProjectSkin& skin) {
    form->sSkinManager1->SetSkinName(skin.Name);
    PumpUntil([] { return false; }, 150ms);
  }
  win::Surface Shot() {
    win::RECT r{};
    win::GetWindowRect(form->Handle(), &r);
    return Screenshot(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }

  app::TRSSTreeForm* form = nullptr;

 private:
  win::test::ScopedTempFolder m_folder;
  win::test::ScopedEnv m_registry{"VESPERINE_REGISTRY", m_folder / "registry.sqlite3"};
  win::test::ScopedEnv m_runtime{"XDG_RUNTIME_DIR", m_folder.Path()};
  vesp::test::ScopedSkinFolder m_skins;
  std::string m_savedFolder;
  std::unique_ptr<skin::TSkinEngineUnit> m_skinEngine;
  std::unique_ptr<uni::TUnicodeUnit> m_unicode;
};

TEST_F(SkinSwitchTest, EverySkinAtRunTimeAndFiftySwitchesLeaveNothingBehind) {
  {
    cl::TRegistry registry;  // the user id the program asks for when it has none
    ASSERT_TRUE(registry.OpenKey("\\Software\\Yahoo\\Pager", true));
    registry.WriteString("Yahoo! User ID", "alice");
  }
  cl::Application->SetTitle("Vesperine");
  cl::Application->CreateForm(app::RSSTreeForm);
  form = app::RSSTreeForm;
  ASSERT_NE(form, nullptr);
  form->Show();
  win::SetForegroundWindow(form->Handle());
  ASSERT_TRUE(PumpUntil([&] { return win::IsWindowVisible(form->Handle()); }, 5s));
  PumpUntil([] { return false; }, 300ms);

  // Each skin shows: the caption band's middle differs from the other skins'.
  std::vector<win::COLORREF> captions;
  for (const ProjectSkin& skin : vesp::test::ProjectSkins()) {
    SCOPED_TRACE(skin.Name);
    SwitchTo(skin);
    EXPECT_EQ(form->sSkinManager1->SkinName(), skin.Name);
    win::Surface shot = Shot();
    const std::string name = "e2e/skins/main-window-" + (skin.Tag.empty() ? std::string("pulsar") : skin.Tag) + ".png";
    std::cout << "screenshot: " << vesp::test::SaveTestPicture(win::gdi::ViewOf(shot), name) << "\n";
    win::RECT r{};
    win::GetWindowRect(form->Handle(), &r);
    // Above the caption text, left of the buttons.
    const win::COLORREF caption = ScreenPixel((r.left + r.right) / 2, r.top + 3);
    for (win::COLORREF other : captions) EXPECT_NE(caption, other);
    captions.push_back(caption);
  }

  const Holdings before = Now();
  // Fifty switches that end on the skin of the first count, Linen.
  for (int i = 1; i <= 50; ++i) SwitchTo(vesp::test::ProjectSkins()[static_cast<std::size_t>(i % 3)]);
  const Holdings after = Now();
  EXPECT_EQ(after.gdi, before.gdi) << "GDI objects";
  EXPECT_EQ(after.user, before.user) << "windows, menus and icons";
  EXPECT_EQ(after.windows, before.windows);
  // The heap may keep a little for reuse; a leak of one skin per switch would be megabytes.
  EXPECT_LT(after.heap, before.heap + 256 * 1024) << before.heap << " -> " << after.heap;
}

}  // namespace
