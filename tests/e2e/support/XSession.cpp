/*
 * Starts Xvfb, learns its display number through a pipe, and checks that the display answers
 * before the session counts as usable. The tray host and window manager are started later, on
 * request, and each start polls the X server until the program has visibly taken up its role. The
 * constructor exports DISPLAY, which the programs started afterwards inherit. A failed constructor
 * leaves m_server null and a reason in m_error, and both start methods then return false at once.
 */
#include "tests/e2e/support/XSession.h"

#include <cstdlib>
#include <functional>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <X11/Xlib.h>

namespace e2e {
namespace {

// Collects chunks until one holds a newline, and returns what it has so far on timeout, error or
// end of file. The result may therefore be empty, lack the newline, or carry bytes after it.
std::string ReadLine(int fd, std::chrono::milliseconds limit) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (line.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    pollfd p{fd, POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buffer[32];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    line.append(buffer, static_cast<std::size_t>(got));
  }
  return line;
}

bool TrayOwned(const std::string& display) {
  ::Display* x = XOpenDisplay(display.c_str());
  if (!x) return false;
  // The tray selection is named per screen: on screen 0 it is _NET_SYSTEM_TRAY_S0.
  const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(x));
  const bool owned = XGetSelectionOwner(x, XInternAtom(x, name.c_str(), False)) != None;
  XCloseDisplay(x);
  return owned;
}

// A window manager announces itself before it takes charge of new windows: it is ready once a window
// mapped now shows up among its clients.
bool WindowManagerManages(const std::string& display) {
  ::Display* x = XOpenDisplay(display.c_str());
  if (!x) return false;
  const Window probe = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 10, 10, 0, 0, 0);
  XMapWindow(x, probe);
  XSync(x, False);
  bool managed = false;
  for (int i = 0; i < 100 && !managed; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, DefaultRootWindow(x), XInternAtom(x, "_NET_CLIENT_LIST", False), 0, 1024, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data) {
      // Xlib hands out 32-bit property items as an array of long, even where long has 64 bits, so
      // the list must be read as longs.
      const long* clients = reinterpret_cast<const long*>(data);
      for (unsigned long c = 0; c < count; ++c) managed |= static_cast<Window>(clients[c]) == probe;
      XFree(data);
    }
    if (!managed) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  XDestroyWindow(x, probe);
  XCloseDisplay(x);
  return managed;
}

// Gives up after 1000 pauses of 10 ms, about ten seconds plus the time spent in `done`, or as soon
// as the process has ended.
bool WaitUntil(ChildProcess& process, const std::function<bool()>& done) {
  for (int i = 0; i < 1000 && process.Running(); ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

XSession::XSession() {
  int fds[2];
  if (pipe(fds) != 0) {
    m_error = "no pipe for Xvfb";
    return;
  }
  const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
  ChildProcess::Options options;
  options.quiet = true;
  options.keepFd = fds[1];
  auto server =
      std::make_unique<ChildProcess>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen",
                                                              "0", screen, "-nolisten", "tcp", "-br", "-noreset"},
                                     options);
  // With the parent's copy of the write end closed, an Xvfb that exits without writing gives end
  // of file at once instead of using up the ten seconds.
  close(fds[1]);
  const std::string number = ReadLine(fds[0], std::chrono::seconds(10));
  close(fds[0]);
  if (!server->Started() || number.empty() || !server->Running()) {
    m_error = "Xvfb did not start (is it installed? scripts/setup installs it)";
    return;
  }
  // The line "99\n" becomes the display name ":99".
  m_display = ":" + number.substr(0, number.find('\n'));
  ::Display* probe = XOpenDisplay(m_display.c_str());
  if (!probe) {
    m_error = "Xvfb started but " + m_display + " does not answer";
    return;
  }
  XCloseDisplay(probe);
  setenv("DISPLAY", m_display.c_str(), 1);
  // Set last, because Ok() tests this pointer; on the early returns above, the local `server` is
  // destroyed and the session stays unusable.
  m_server = std::move(server);
}

// The clients are ended before the server they are connected to.
XSession::~XSession() {
  m_tray.reset();
  m_windowManager.reset();
  m_server.reset();
}

bool XSession::StartTray() {
  if (!Ok()) return false;
  ChildProcess::Options options;
  options.quiet = true;
  m_tray = std::make_unique<ChildProcess>(
      std::vector<std::string>{"trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "120",
                               "--height", "24", "--SetDockType", "false", "--SetPartialStrut", "false", "--tint",
                               "0x404040", "--expand", "false"},
      options);
  return WaitUntil(*m_tray, [&] { return TrayOwned(m_display); });
}

bool XSession::StartWindowManager() {
  if (!Ok()) return false;
  if (m_windowManager && m_windowManager->Running()) return true;
  ChildProcess::Options options;
  options.quiet = true;
  // The packaged settings, not whatever a user of the machine keeps in their home.
  m_windowManager = std::make_unique<ChildProcess>(
      std::vector<std::string>{"openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml"}, options);
  return WaitUntil(*m_windowManager, [&] { return WindowManagerManages(m_display); });
}

void XSession::KillTray() {
  if (m_tray && m_tray->Running()) {
    // SIGKILL cannot be caught, so the tray host gets no chance to tidy up. The wait lets it end
    // before the caller goes on.
    kill(m_tray->Pid(), SIGKILL);
    m_tray->Wait(std::chrono::seconds(5));
  }
  m_tray.reset();
}

}  // namespace e2e
