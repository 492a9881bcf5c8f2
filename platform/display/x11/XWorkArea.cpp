/*
 * Reads the first four values of the root window's work area property, which are x, y, width and
 * height, and turns them into a rectangle of edges.
 */
#include "platform/display/x11/XWorkArea.h"

#include "platform/display/x11/XConnection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace win::x11 {

std::optional<RECT> ReadWorkArea(XConnection& connection) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<RECT> area;
  if (XGetWindowProperty(connection.Get(), connection.Root(), connection.Intern("_NET_WORKAREA"), 0, 4, False,
                         XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data) {
    const long* v = reinterpret_cast<const long*>(data);  // format 32 comes as long
    // Values of 0, 30, 1920, 1050 give the edges 0, 30, 1920, 1080. An empty size counts as no
    // area.
    if (format == 32 && count >= 4 && v[2] > 0 && v[3] > 0)
      area = RECT{static_cast<LONG>(v[0]), static_cast<LONG>(v[1]), static_cast<LONG>(v[0] + v[2]),
                  static_cast<LONG>(v[1] + v[3])};
    // Xlib allocated the data, so it is freed even when the values were refused.
    XFree(data);
  }
  return area;
}

}  // namespace win::x11
