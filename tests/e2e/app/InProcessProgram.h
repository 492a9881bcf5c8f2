#pragma once
// Fixture of the tests that run the program's main window in the test process on a real X server, so
// that they can reach its skin manager, while the user's hand clicks and types from a thread of its
// own, with a connection of its own to the server, and the program's thread runs its loop (and the
// loops of its menus and boxes).
// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/AppServices.h"
#include "app/rssTree.h"
#include "classlib/Registry.h"
#include "classlib/forms/Application.h"
#include "platform/Api.h"
#include "platform/display/x11/XScreenReader.h"
#include "platform/display/x11/XWindowDirectory.h"
#include "platform/gdi/text/FontLibrary.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/SkinHook.h"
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

namespace e2e {

using namespace std::chrono_literals;

class InProcessProgramTest : public FormsOnXDisplayTest {
 protected:
  // The user's hand.
  class Hand {
   public:
    explicit Hand(const std::string& display) : m_x(win::x11::XConnection::Open(display.c_str())) {}
    bool Connected() const { return m_x != nullptr; }

    std::vector<Window> OpenPopups() { return OpenPopupMenus(*m_x); }
    // The root rectangle of a window.
    win::RECT Where(Window w) {
      XWindowAttributes a{};
      XGetWindowAttributes(m_x->Get(), w, &a);
      int left = 0, top = 0;
      Window child = 0;
      XTranslateCoordinates(m_x->Get(), w, m_x->Root(), 0, 0, &left, &top, &child);
      return {left, top, left + a.width, top + a.height};
    }
    // A click on the title icon at `icon`; the system menu once it lies under the icon (a popup is made
    // before it is placed), or 0.
    Window DropSystemMenu(win::POINT icon) {
      Click(icon.x, icon.y);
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
      return menu;
    }
    // Icon click, "Available skins" (the system menu's first item), then the skin's row of the
    // submenu, whose rows all have one height; the mouse ends on the desktop beside every window.
    // Says what went wrong, or nothing.
    std::string ChooseSkin(win::POINT icon, std::size_t row, std::size_t rows) {
      const Window menu = DropSystemMenu(icon);
      if (!menu) return "the system menu never dropped";
      const win::RECT m = Where(menu);
      // The submenu once it lies beside the menu (it is made before it is placed).
      Window skins = 0;
      auto submenu = [&](std::chrono::milliseconds limit) {
        return Eventually(
            [&] {
              for (Window w : OpenPopups())
                if (w != menu && Where(w).left >= m.right - 8) skins = w;
              return skins != 0;
            },
            limit);
      };
      Click((m.left + m.right) / 2, m.top + 10);
      // A press that comes while the menu is still being shown can go unseen, as on the submenu below.
      if (!submenu(3s)) Click((m.left + m.right) / 2, m.top + 10);
      if (!submenu(10s)) return "the skins submenu never opened";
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
    // The screen's rectangle once two looks a tenth of a second apart agree; false when they never do.
    bool SettledShot(const win::RECT& area, win::Surface& shot) {
      return Eventually(
          [&] {
            XSync(m_x->Get(), False);
            shot = win::x11::ReadScreen(*m_x, area);
            std::this_thread::sleep_for(100ms);
            return win::x11::ReadScreen(*m_x, area).pixels == shot.pixels;
          },
          10s);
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
    FormsOnXDisplayTest::SetUp();
    if (SetUpStopped()) return;
    m_hand = std::make_unique<Hand>(Session().Display());
    ASSERT_TRUE(m_hand->Connected());
    // As the program block has it.
    win::FontLibrary::Instance().UseStandIns(win::StandIns::MetricCompatible);
    m_skinEngine = std::make_unique<skin::TSkinEngineUnit>();
    m_skinHook = std::make_unique<skin::TSkinHookUnit>();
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
    m_skinHook.reset();
    m_skinEngine.reset();
    app::ReleaseInstanceSemaphore();
    if (!m_savedFolder.empty()) {
      EXPECT_EQ(chdir(m_savedFolder.c_str()), 0);
    }
    FormsOnXDisplayTest::TearDown();
  }

  // The program's main window made, shown and settled on the screen, as the program block does it;
  // with `skinsSubmenu` its system menu offers the skins too, as a user's build may have it.
  void StartForm(bool skinsSubmenu = false) {
    {
      cl::TRegistry registry;  // the user id the program asks for when it has none
      ASSERT_TRUE(registry.OpenKey("\\Software\\Yahoo\\Pager", true));
      registry.WriteString("Yahoo! User ID", "alice");
    }
    cl::Application->SetTitle("Vesperine");
    cl::Application->CreateForm(app::RSSTreeForm);
    form = app::RSSTreeForm;
    ASSERT_NE(form, nullptr);
    form->sSkinProvider1->SetMakeSkinMenu(skinsSubmenu);
    form->Show();
    win::SetForegroundWindow(form->Handle());
    ASSERT_TRUE(PumpUntil([&] { return win::IsWindowVisible(form->Handle()); }, 5s));
    ASSERT_TRUE(Settled());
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

  // Runs `act` as the user's hand while the program's thread runs its loop; what went wrong, or
  // nothing. Menus left open hold the program's thread in their loop: a hand in trouble gives up on
  // them.
  std::string ByHand(const std::function<std::string()>& act) {
    std::string trouble;
    std::atomic<bool> done = false;
    std::thread hand([&] {
      trouble = act();
      if (!trouble.empty()) Xdotool({"key", "Escape", "Escape", "Escape"});
      done = true;
    });
    PumpUntil([&] { return done.load(); }, 60s);
    hand.join();
    return trouble;
  }

  // Switches the running program to the skin as a user does, and waits until the screen shows the
  // window settled in it.
  ::testing::AssertionResult SwitchTo(const vesp::test::ProjectSkin& skin) {
    const std::vector<std::string> names = form->sSkinManager1->ListSkinNames(2);
    const auto at = std::find(names.begin(), names.end(), skin.Name);
    if (at == names.end()) return ::testing::AssertionFailure() << skin.Name << " is not in the skins submenu";
    const win::POINT icon = Icon();
    if (icon.x == 0) return ::testing::AssertionFailure() << "no title icon";
    const std::string trouble =
        ByHand([&] { return m_hand->ChooseSkin(icon, static_cast<std::size_t>(at - names.begin()), names.size()); });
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
  // Keeps a shot in the test output as `name` and says where.
  static void Save(win::Surface& s, const std::string& name) {
    std::cout << "screenshot: " << vesp::test::SaveTestPicture(win::gdi::ViewOf(s), name) << "\n";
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
  std::unique_ptr<skin::TSkinHookUnit> m_skinHook;
  std::unique_ptr<uni::TUnicodeUnit> m_unicode;
};

}  // namespace e2e
