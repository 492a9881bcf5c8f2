/*
 * Sets and resets the bounding and input shapes of a window through the X Shape extension, and
 * does nothing on a server without it. The functions all write the input shape, so the last call
 * decides: a new region ends an earlier click-through.
 */
#include "platform/display/x11/XWindowShape.h"

#include <vector>

#include "platform/display/x11/XConnection.h"

#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

namespace win::x11 {

void SetWindowShape(XConnection& connection, Window window, std::span<const RECT> rects) {
  if (!connection.HasShape()) return;
  std::vector<XRectangle> xrects;
  xrects.reserve(rects.size());
  for (const RECT& r : rects) {
    // An inverted rectangle must not reach the unsigned casts: a width of -5 would become 65531.
    // If none remain, the empty list still sets an empty shape, and the window shows nothing.
    if (r.right <= r.left || r.bottom <= r.top) continue;
    xrects.push_back({static_cast<short>(r.left), static_cast<short>(r.top),
                      static_cast<unsigned short>(r.right - r.left), static_cast<unsigned short>(r.bottom - r.top)});
  }
  for (int kind : {ShapeBounding, ShapeInput}) {
    XShapeCombineRectangles(connection.Get(), window, kind, 0, 0, xrects.data(), static_cast<int>(xrects.size()),
                            ShapeSet, Unsorted);
  }
}

void ClearWindowShape(XConnection& connection, Window window) {
  if (!connection.HasShape()) return;
  for (int kind : {ShapeBounding, ShapeInput}) {
    // A mask of None removes the shape, which gives back the full rectangle.
    XShapeCombineMask(connection.Get(), window, kind, 0, 0, None, ShapeSet);
  }
}

void SetInputThrough(XConnection& connection, Window window, bool through) {
  if (!connection.HasShape()) return;
  if (through)
    XShapeCombineRectangles(connection.Get(), window, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
  else
    XShapeCombineMask(connection.Get(), window, ShapeInput, 0, 0, None, ShapeSet);
}

}  // namespace win::x11
