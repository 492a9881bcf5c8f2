#pragma once
// What the main window asks of the user and of the process beyond its own controls. Tests replace
// these to drive start-up without a screen and without ending the test process.
#include <functional>

#include "classlib/Types.h"

namespace cl {
class TComponent;
}

namespace app {

struct TAppServices {
  // The one-line input box: the edited text on OK, the default on Cancel.
  std::function<cl::String(const cl::String& caption, const cl::String& prompt, const cl::String& value)> InputBox;
  // Ends the process at once (the class library's Halt).
  std::function<void(int exitCode)> Halt;
  // Asks the desktop to open a document or address (the shell's ShellExecuteA).
  std::function<win::HINSTANCE(win::HWND, const char* operation, const char* file, const char* parameters,
                               const char* directory, int showCmd)>
      ShellExecuteA;
};

TAppServices& AppServices();

// Gives up the single-instance semaphore that start-up holds for the rest of the process; for
// tests that start the main window more than once in one process.
void ReleaseInstanceSemaphore();

// The notification-area icon of the main window, owned by `owner`: sets the tip, minimise-to-tray
// and restore-on-click.
cl::TComponent* CreateTrayIcon(cl::TComponent* owner, const cl::String& hint);

}  // namespace app
