#pragma once
// The visual a top-level window is made with. Layered windows want 32-bit ARGB so that a compositing
// window manager blends them; a server without such a visual gives them the default visual, and the
// layered picture is then shown opaque, blended over black (see XTopLevelWindow).
#include <X11/Xlib.h>

namespace win::x11 {

class XConnection;

struct XVisualChoice {
  Visual* visual = nullptr;
  int depth = 0;
  Colormap colormap = 0;  // own colormap for the ARGB visual, the default one otherwise
  bool argb = false;
};

XVisualChoice DefaultVisualChoice(XConnection& connection);
// The first 32-bit TrueColor visual with an alpha channel, or the default visual when there is none.
XVisualChoice ArgbVisualChoice(XConnection& connection);

}  // namespace win::x11
