/*
 * Picks the visual, depth and colormap for a new window, either the screen's default or a 32-bit
 * one with room for alpha.
 */
#include "platform/display/x11/XVisuals.h"

#include "platform/display/x11/XConnection.h"

#include <X11/Xutil.h>

namespace win::x11 {

XVisualChoice DefaultVisualChoice(XConnection& connection) {
  Display* display = connection.Get();
  const int screen = connection.Screen();
  return {DefaultVisual(display, screen), DefaultDepth(display, screen), DefaultColormap(display, screen), false};
}

XVisualChoice ArgbVisualChoice(XConnection& connection) {
  Display* display = connection.Get();
  XVisualInfo wanted{};
  wanted.screen = connection.Screen();
  wanted.depth = 32;
  wanted.c_class = TrueColor;
  int count = 0;
  XVisualInfo* infos = XGetVisualInfo(display, VisualScreenMask | VisualDepthMask | VisualClassMask, &wanted, &count);
  // The default choice stands unless a match below overwrites it.
  XVisualChoice choice = DefaultVisualChoice(connection);
  for (int i = 0; i < count; ++i) {
    const unsigned long colours = infos[i].red_mask | infos[i].green_mask | infos[i].blue_mask;
    // Colour masks that fill exactly the low 24 bits leave the top 8 of the 32 for alpha. The
    // colormap is made for this visual because a window can't use one of another visual.
    if (colours == 0xFFFFFF) {
      choice.visual = infos[i].visual;
      choice.depth = 32;
      choice.colormap = XCreateColormap(display, connection.Root(), infos[i].visual, AllocNone);
      choice.argb = true;
      break;
    }
  }
  if (infos) XFree(infos);
  return choice;
}

}  // namespace win::x11
