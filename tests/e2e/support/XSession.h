#pragma once
// A private X server for the end-to-end tests: Xvfb on a display number it picks itself
// (-displayfd), a screen of known size at depth 24, and on request a tray host. $DISPLAY points at
// it for the test and every program the test starts. Everything it started ends with it.
#include <memory>
#include <string>

#include "tests/e2e/support/ChildProcess.h"

namespace e2e {

class XSession {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

  XSession();
  ~XSession();

  bool Ok() const { return m_server != nullptr; }
  const std::string& Error() const { return m_error; }
  const std::string& Display() const { return m_display; }

  // Starts the tray host and waits until it owns the tray selection.
  bool StartTray();
  // Starts a window manager (Debian's openbox with its packaged settings) and waits until it has
  // announced itself on the root window.
  bool StartWindowManager();
  // Kills it, as a crash would.
  void KillTray();

 private:
  std::unique_ptr<ChildProcess> m_server;
  std::unique_ptr<ChildProcess> m_tray;
  std::unique_ptr<ChildProcess> m_windowManager;
  std::string m_display;
  std::string m_error;
};

}  // namespace e2e
