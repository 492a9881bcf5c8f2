#pragma once
// What a desktop's taskbar and pager read about the windows on the screen, as the window manager
// announces it on the root window and on each client (the desktop conventions' properties).
#include <string>
#include <vector>

#include <sys/types.h>

#include <X11/Xlib.h>

namespace e2e {

class DesktopView {
 public:
  explicit DesktopView(Display* display) : m_display(display) {}

  // The clients the window manager manages (_NET_CLIENT_LIST), in the order it keeps them.
  std::vector<Window> Clients();
  // Those of one process (by _NET_WM_PID).
  std::vector<Window> ClientsOf(pid_t pid);
  // Those of one process that a taskbar shows: not skip-taskbar.
  std::vector<Window> TaskbarEntriesOf(pid_t pid);
  // The clients bottom to top (_NET_CLIENT_LIST_STACKING).
  std::vector<Window> Stacking();
  Window ActiveWindow();

  std::vector<std::string> States(Window window);  // _NET_WM_STATE, as atom names
  bool HasState(Window window, const std::string& state);
  std::string Name(Window window);     // _NET_WM_NAME
  std::string ClassOf(Window window);  // our own window class property
  Window TransientFor(Window window);
  // The decorations the window manager puts around the window: left, right, top, bottom.
  std::vector<long> FrameExtents(Window window);
  pid_t Pid(Window window);
  // The window the server keeps it in: the root for a window the manager left unframed; 0 when the
  // window cannot be asked.
  Window ParentOf(Window window);

 private:
  std::vector<long> Longs(Window window, const char* property, Atom type);
  std::string Text(Window window, const char* property);

  Display* m_display;
};

}  // namespace e2e
