// The main window on a real X server, switched at run time to each skin the program has by clicks in
// its system menu's "Available skins", with a screenshot of each in the test output; then switched
// fifty times more the same way, after which the process holds as many GDI and user objects, windows
// and as much memory as before.
// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <thread>

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include "app/AppServices.h"
#include "app/rssTree.h"
#include "classlib/Registry.h"
#include "classlib/forms/Application.h"
#include "platform/Api.h"
#include "platform/display/x11/XWindowDirectory.h"
#include "platform/system/GuiResources.h"
#include "platform/system/ObjectCounts.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/SkinUnit.h"
#include "skin/forms/sSkinProvider.h"
#include "tests/e2e/support/FormsOnXDisplayTest.h"
#include "tests/e2e/support/OpenPopupMenus.h"
#include "tests/e2e/support/PumpUntil.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tests/support/Golden.h"
#include "tests/support/ProjectSkins.h"
#include "tests/support/SurfacePixel.h"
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
  // The user's hand: clicks on the screen from a thread of its own, with a connection of its own to
  // the server, while the program's thread runs its loop (and the menu's).
  class Hand {
   public:
    explicit Hand(const std::string& display) : m_x(win::x11::XConnection::Open(display.c_str())) {}
    bool Connected() const { return m_x != nullptr; }

    std::vector<Window> OpenPopups() { return e2e::OpenPopupMenus(*m_x); }
    // The root rectangle of a window.
    win::RECT Where(Window w) {
      XWindowAttributes a{};
      XGetWindowAttributes(m_x->Get(), w, &a);
      int left = 0, top = 0;
      Window child = 0;
      XTranslateCoordinates(m_x->Get(), w, m_x->Root(), 0, 0, &left, &top, &child);
      return {left, top, left + a.width, top + a.height};
    }
    // Icon click, "Available skins" (the system menu's first item), then the skin's row of the
    // submenu, whose rows all have one height; the mouse ends on the desktop beside every window.
    // Says what went wrong, or nothing.
    std::string ChooseSkin(win::POINT icon, std::size_t row, std::size_t rows) {
      Click(icon.x, icon.y);
      // The menu once it lies under the icon (a popup is made before it is placed).
      Window menu = 0;
      Eventually(
          [&] {
            for (Window w : OpenPopups()) {
              const win::RECT r = Where(w);
              if (std::abs(r.left - icon.x) < 80 && std::abs(r.top - icon.y) < 80) menu = w;
            }
            return menu != 0;
          },
          10s);
      if (!menu) return "the system menu never dropped";
      const win::RECT m = Where(menu);
      Click((m.left + m.right) / 2, m.top + 10);
      // The submenu once it lies beside the menu (it is made before it is placed).
      Window skins = 0;
      Eventually(
          [&] {
            for (Window w : OpenPopups())
              if (w != menu && Where(w).left >= m.right - 8) skins = w;
            return skins != 0;
          },
          10s);
      if (!skins) return "the skins submenu never opened";
      const win::RECT s = Where(skins);
      const int height = s.bottom - s.top;
      const int x = (s.left + s.right) / 2, y = s.top + static_cast<int>((2 * row + 1) * height / (2 * rows));
      Click(x, y);
      // On a loaded machine a press that comes while the submenu is still being shown can go
      // unseen; the user clicks once more.
      if (!Eventually([&] { return OpenPopups().empty(); }, 3s)) Click(x, y);
      if (!Eventually([&] { return OpenPopups().empty(); }, 10s)) return "the menus stayed open";
      Xdotool({"mousemove", "1", "1"});
      return {};
    }

    static void Click(int x, int y) { Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}); }
    static bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit) {
      const auto deadline = std::chrono::steady_clock::now() + limit;
      while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(10ms);
      }
      return true;
    }

   private:
    std::unique_ptr<win::x11::XConnection> m_x;
  };

  void SetUp() override {
    e2e::FormsOnXDisplayTest::SetUp();
    if (SetUpStopped()) return;
    m_hand = std::make_unique<Hand>(Session().Display());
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

  // A point of the title icon, where a click drops the system menu: the caption band's first point
  // from the left that answers as the icon. Asked again for each skin, whose frames differ.
  win::POINT Icon() {
    win::RECT r{};
    win::GetWindowRect(form->Handle(), &r);
    for (int y = r.top + 2; y < r.top + 40; ++y)
      for (int x = r.left + 2; x < r.left + 60; ++x)
        if (win::SendMessageW(form->Handle(), win::WM_NCHITTEST, 0, win::MAKELPARAM(x, y)) == win::HTSYSMENU)
          return {x + 4, y + 4};
    return {};
  }

  // Switches the running program to the skin as a user does, and waits until the screen shows the
  // window settled in it.
  ::testing::AssertionResult SwitchTo(const ProjectSkin& skin) {
    const std::vector<std::string> names = form->sSkinManager1->ListSkinNames(2);
    const auto at = std::find(names.begin(), names.end(), skin.Name);
    if (at == names.end()) return ::testing::AssertionFailure() << skin.Name << " is not in the skins submenu";
    const win::POINT icon = Icon();
    if (icon.x == 0) return ::testing::AssertionFailure() << "no title icon";
    std::string trouble;
    std::atomic<bool> done = false;
    std::thread hand([&] {
      trouble = m_hand->ChooseSkin(icon, static_cast<std::size_t>(at - names.begin()), names.size());
      // Menus left open hold the program's thread in their loop: the user gives up on them.
      if (!trouble.empty()) Xdotool({"key", "Escape", "Escape", "Escape"});
      done = true;
    });
    PumpUntil([&] { return done.load(); }, 60s);
    hand.join();
    if (!trouble.empty()) return ::testing::AssertionFailure() << trouble;
    if (form->sSkinManager1->SkinName() != skin.Name)
      return ::testing::AssertionFailure() << "the program shows " << form->sSkinManager1->SkinName();
    return Settled() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "the window never settled";
  }
  // The window as the screen shows it once painted (its caption is not black) and two looks a tenth
  // of a second apart agree.
  bool Settled() {
    return PumpUntil(
        [&] {
          m_shot = Shot();
          if (vesp::test::SurfacePixel(m_shot, m_shot.width / 2, 3) == 0) return false;
          PumpUntil([] { return false; }, 100ms);
          return Shot().pixels == m_shot.pixels;
        },
        10s);
  }
  win::Surface Shot() {
    win::RECT r{};
    win::GetWindowRect(form->Handle(), &r);
    return Screenshot(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }

  app::TRSSTreeForm* form = nullptr;
  std::unique_ptr<Hand> m_hand;
  win::Surface m_shot;

 private:
  win::test::ScopedTempFolder m_folder;
  win::test::ScopedEnv m_registry{"VESPERINE_REGISTRY", m_folder / "registry.sqlite3"};
  win::test::ScopedEnv m_runtime{"XDG_RUNTIME_DIR", m_folder.Path()};
  vesp::test::ScopedSkinFolder m_skins;
  std::string m_savedFolder;
  std::unique_ptr<skin::TSkinEngineUnit> m_skinEngine;
  std::unique_ptr<uni::TUnicodeUnit> m_unicode;
};

TEST_F(SkinSwitchTest, EverySkinThroughTheSystemMenuAndFiftySwitchesLeaveNothingBehind) {
  ASSERT_TRUE(m_hand->Connected());
  {
    cl::TRegistry registry;  // the user id the program asks for when it has none
    ASSERT_TRUE(registry.OpenKey("\\Software\\Yahoo\\Pager", true));
    registry.WriteString("Yahoo! User ID", "alice");
  }
  cl::Application->SetTitle("Vesperine");
  cl::Application->CreateForm(app::RSSTreeForm);
  form = app::RSSTreeForm;
  ASSERT_NE(form, nullptr);
  // The program's form leaves the skins submenu out of its system menu; a user's build may put it in.
  form->sSkinProvider1->SetMakeSkinMenu(true);
  form->Show();
  win::SetForegroundWindow(form->Handle());
  ASSERT_TRUE(PumpUntil([&] { return win::IsWindowVisible(form->Handle()); }, 5s));
  ASSERT_TRUE(Settled());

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
