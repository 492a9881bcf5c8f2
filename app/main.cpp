// vesperine: the program block. Shows the main window on the X display when there is one.
//
// Test-only setting: VESPERINE_TEST_CLOCK_SPEED=<n> makes the program's clock run n times faster,
// so end-to-end tests see minutes of rotation in seconds. Leave it unset in normal use.
#include <cstdio>
#include <cstdlib>

#include "app/rssTree.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/FormsUnit.h"
#include "platform/clock/Clock.h"
#include "platform/display/x11/X11Display.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/text/FontLibrary.h"
#include "platform/system/SessionEnd.h"
#include "platform/system/StartupTrace.h"
#include "platform/uxtheme/VisualStyles.h"
#include "skin/data/acShellCtrls.h"
#include "skin/forms/SkinHook.h"
#include "skin/forms/SkinUnit.h"
#include "theme/ThemeUnit.h"
#include "unicode/UnicodeUnit.h"

namespace {

class SpedUpClock final : public win::Clock {
 public:
  explicit SpedUpClock(unsigned factor) : m_factor(factor), m_start(m_real.NowMs()) {}
  std::uint64_t NowMs() const override { return m_start + (m_real.NowMs() - m_start) * m_factor; }
  std::uint64_t RealDelay(std::uint64_t delay) const override { return (delay + m_factor - 1) / m_factor; }
  void SleepUntil(std::uint64_t deadline) override {
    const std::uint64_t now = NowMs();
    if (deadline > now) m_real.SleepUntil(m_real.NowMs() + RealDelay(deadline - now));
  }

 private:
  win::MonotonicClock m_real;
  unsigned m_factor;
  std::uint64_t m_start;
};

}  // namespace

int main() {
  win::startup::Mark("main");
  // The window is laid out for Tahoma's widths; DejaVu Sans cuts its captions short.
  win::FontLibrary::LoadInBackground(win::StandIns::MetricCompatible);
  static std::unique_ptr<SpedUpClock> spedUp;
  if (const char* speed = std::getenv("VESPERINE_TEST_CLOCK_SPEED")) {
    const long factor = std::strtol(speed, nullptr, 10);
    if (factor > 1) {
      spedUp = std::make_unique<SpedUpClock>(static_cast<unsigned>(factor));
      win::SetClock(spedUp.get());
    }
  }
  // The end of a session (a signal, the display going away) closes the window as the user would,
  // or at least keeps the feed list.
  win::CatchSessionEndSignals();
  win::SetDisplayLostHandler(app::SaveFeedListWithoutScreen);
  {
    const win::startup::Step step("display");
    if (std::getenv("DISPLAY") && !win::UseX11Display())
      std::fprintf(stderr, "vesperine: cannot open the X display; running without a screen\n");
  }
  // The platform offers its visual-styles library to whoever loads it at run time.
  win::RegisterVisualStylesModule();
  cl::TFormsUnit forms;
  skin::TSkinEngineUnit skinEngine;
  skin::TSkinHookUnit skinHook;
  theme::TThemeBinderUnit themeBinder;
  skin::TShellFoldersUnit shellFolders;
  uni::TUnicodeUnit unicode;
  cl::Application->Initialize();
  cl::Application->SetTitle("Vesperine");
  // The program carries no icon resource; the standard application icon stands for it in the
  // caption, on the desktop and in the tray (a tray icon starts as a copy of it).
  cl::Application->SetIcon(win::LoadIconA(nullptr, win::IDI_APPLICATION));
  cl::Application->CreateForm(app::RSSTreeForm);
  cl::Application->Run();
  return 0;
}
