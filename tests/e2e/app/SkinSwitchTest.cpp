// The main window on a real X server, switched at run time to each skin the program has, with a
// screenshot of each in the test output; then switched fifty times more, after which the process
// holds as many GDI and user objects, windows and as much memory as before. Its system menu offers the
// skins of the skin folder too.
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
#include "skin/forms/SystemMenu.h"
#include "skin/forms/sSkinProvider.h"
#include "tests/e2e/support/FormsOnXDisplayTest.h"
#include "tests/e2e/support/PumpUntil.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tests/skin/forms/MenuScript.h"
#include "tests/support/Golden.h"
#include "tests/support/ProjectSkins.h"
#include "tests/support/TitleIcon.h"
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

// A step of a menu script that waits, idle after idle, until the menu shows that many popups, then
// acts; a menu that never gets there is ended rather than left open.
std::function<void()> WhenPopups(skin::test::MenuScript& script, std::size_t popups, std::function<void()> act,
                                 int idlesLeft = 500) {
  return [&script, popups, act, idlesLeft] {
    if (skin::test::MenuScript::OpenPopups().size() == popups) return act();
    if (idlesLeft == 0) return static_cast<void>(win::EndMenu());
    script.steps.push_front(WhenPopups(script, popups, act, idlesLeft - 1));
  };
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

  // The program's main window on the screen, active, with the user id it asks for when it has none.
  void ShowMainWindow() {
    {
      cl::TRegistry registry;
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
  ShowMainWindow();
  if (HasFatalFailure()) return;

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

// "Available skins" in the window's system menu, with the program's skin folder holding two skins: the
// submenu lists both beside the stored one, and choosing one by the keyboard loads it and the window
// repaints in it. The menu is opened by a real click on the title icon.
TEST_F(SkinSwitchTest, TheSkinsSubmenuListsTheFolderSkinsAndChoosingOneRepaintsTheWindow) {
  ShowMainWindow();
  if (HasFatalFailure()) return;
  form->sSkinProvider1->SetMakeSkinMenu(true);
  win::RECT r{};
  win::GetWindowRect(form->Handle(), &r);
  const win::COLORREF captionBefore = ScreenPixel((r.left + r.right) / 2, r.top + 3);
  const win::POINT icon = vesp::test::TitleIconPoint(form->Handle());
  ASSERT_GE(icon.x, 0) << "no title icon";

  std::vector<std::string> listed;
  skin::test::MenuScript script;
  // The system menu and its skins submenu, one picture each.
  auto shoot = [&] {
    int n = 0;
    for (win::HWND popup : skin::test::MenuScript::OpenPopups()) {
      win::RECT p{};
      win::GetWindowRect(popup, &p);
      win::Surface shot = Screenshot(p.left, p.top, p.right - p.left, p.bottom - p.top);
      const std::string name = "e2e/skins/available-skins-" + std::to_string(++n) + ".png";
      std::cout << "screenshot: " << vesp::test::SaveTestPicture(win::gdi::ViewOf(shot), name) << "\n";
    }
  };
  script.steps = {WhenPopups(script, 1,
                             [&] {
                               Xdotool({"key", "Down", "Right"});
                             }),
                  WhenPopups(script, 2, [&] {
                    shoot();
                    cl::TMenuItem* skins = form->sSkinProvider1->SystemMenu()->Items()->Items(0);
                    for (int i = 0; i < skins->Count(); ++i) listed.push_back(skins->Items(i)->Caption());
                    // The names stand sorted; the last one is chosen.
                    Xdotool({"key", "End", "Return"});
                  })};
  Xdotool({"mousemove", std::to_string(icon.x), std::to_string(icon.y), "click", "1"});
  ASSERT_TRUE(PumpUntil([&] { return form->sSkinManager1->SkinName() != "Pulsar"; }, 15s)) << "no skin was chosen";
  // The folder's packed Umbra and folder Linen, and the stored skin.
  EXPECT_EQ(listed, (std::vector<std::string>{"Linen", "Pulsar (internal)", "Umbra"}));
  EXPECT_EQ(form->sSkinManager1->SkinName(), "Umbra");
  PumpUntil([] { return false; }, 300ms);
  win::Surface shot = Shot();
  std::cout << "screenshot: " << vesp::test::SaveTestPicture(win::gdi::ViewOf(shot), "e2e/skins/chosen-umbra.png")
            << "\n";
  EXPECT_NE(ScreenPixel((r.left + r.right) / 2, r.top + 3), captionBefore) << "the window still shows the old skin";
}

}  // namespace
