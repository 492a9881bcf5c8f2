#pragma once
// A window region becomes the X window's shape: the bounding shape (what is drawn) and the input
// shape (what takes clicks) are both the union of the rectangles, in window coordinates.
#include <span>

#include "platform/Types.h"

#include <X11/Xlib.h>

namespace win::x11 {

class XConnection;

void SetWindowShape(XConnection& connection, Window window, std::span<const RECT> rects);
void ClearWindowShape(XConnection& connection, Window window);
// An empty input shape lets every click fall through to what lies below; false gives the window its
// input back (as far as its bounding shape reaches).
void SetInputThrough(XConnection& connection, Window window, bool through);

}  // namespace win::x11
