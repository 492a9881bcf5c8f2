#pragma once
// A canvas on the screen's device context, for measuring text as it will be drawn; the context goes
// back to the screen when the canvas goes.
#include "classlib/graphics/CanvasDCScope.h"
#include "platform/gdi/ScreenDC.h"

namespace cl {

class TScreenCanvas {
 public:
  TScreenCanvas() = default;
  TScreenCanvas(const TScreenCanvas&) = delete;
  TScreenCanvas& operator=(const TScreenCanvas&) = delete;

  TCanvas& Canvas() { return m_canvas; }

 private:
  // In this order, so that the canvas lets go of the context before the screen gets it back.
  win::ScreenDC m_screen;
  TCanvas m_canvas;
  TCanvasDCScope m_onScreen{m_canvas, m_screen.Get()};
};

}  // namespace cl
