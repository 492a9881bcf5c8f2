#pragma once
// Tray icon tests: the headless screen's recording tray plays the user and the desktop, the virtual
// clock the waiting.
#include "platform/display/headless/RecordingTray.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tray/TrayIcon.h"
#include "tray/TrayIconHandler.h"

namespace tray::test {

class TrayIconTest : public cl::test::ControlTest {
 protected:
  win::RecordingTray& Tray() { return screen->Tray(); }
  const win::TrayIcon* Shown(const TTrayIcon& icon) { return Tray().Find(TrayIconWindow(), icon.Identifier()); }
  int Adds() const {
    int adds = 0;
    for (const auto& call : screen->Tray().Calls()) adds += call.op == win::RecordingTray::Op::Add;
    return adds;
  }
  // The user does something on the icon at a screen point.
  void Mouse(const TTrayIcon& icon, win::UINT message, win::POINT at = {600, 740}) {
    Tray().Mouse(TrayIconWindow(), icon.Identifier(), message, at);
    Pump();
  }
  // Lets ms pass on the virtual clock in steps of one millisecond, handling what falls due.
  void Run(unsigned ms) {
    for (unsigned i = 0; i < ms; ++i) {
      clock.Advance(1);
      Pump();
    }
  }
};

}  // namespace tray::test
