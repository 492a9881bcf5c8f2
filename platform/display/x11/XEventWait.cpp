#include "platform/display/x11/XEventWait.h"

#include <cerrno>

#include <poll.h>

#include "platform/display/x11/XConnection.h"
#include "platform/system/SessionEnd.h"

namespace win::x11 {

bool WaitForEvents(XConnection& connection, int timeoutMs) {
  Display* display = connection.Get();
  // Flushes what we asked for; events Xlib has already read don't show on the socket any more.
  if (XPending(display) > 0) return true;
  // A session-end signal wakes the loop too: its message is made when the loop looks for work.
  pollfd fds[2] = {{connection.Fd(), POLLIN, 0}, {SessionEndSignalFd(), POLLIN, 0}};
  int ready;
  do {
    ready = poll(fds, fds[1].fd >= 0 ? 2 : 1, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  if (ready > 0 && (fds[1].revents & POLLIN)) return true;
  return ready > 0 && XPending(display) > 0;
}

}  // namespace win::x11
