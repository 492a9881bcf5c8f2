#include "platform/display/x11/XEventWait.h"

#include <cerrno>

#include <poll.h>

#include "platform/display/x11/XConnection.h"

namespace win::x11 {

bool WaitForEvents(XConnection& connection, int timeoutMs) {
  Display* display = connection.Get();
  // Flushes what we asked for; events Xlib has already read don't show on the socket any more.
  if (XPending(display) > 0) return true;
  pollfd fd{connection.Fd(), POLLIN, 0};
  int ready;
  do {
    ready = poll(&fd, 1, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  return ready > 0 && XPending(display) > 0;
}

}  // namespace win::x11
