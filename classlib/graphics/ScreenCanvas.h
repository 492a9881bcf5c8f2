#pragma once
// A canvas on the screen's device context, for measuring text as it will be drawn; the context goes
// back to the screen when the canvas goes.
#include "classlib/graphics/CanvasDCScope.h"
#include "platform/gdi/Gdi.h"

namespace cl {

class TScreenCanvas {
 public:
  TScreenCanvas() = default;
  TScreenCanvas(const TScreenCanvas&) = delete;
  TScreenCanvas& operator=(const TScreenCanvas&) = delete;

  TCanvas& Canvas() { return m_canvas; }

 private:
  struct ScreenDC {
    ScreenDC() = default;
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    ~ScreenDC() { win::ReleaseDC(nullptr, dc); }
    win::HDC dc = win::GetDC(nullptr);
  };
  // In this order, so that the canvas lets go of the context before the screen gets it back.
  ScreenDC m_screen;
  TCanvas m_canvas;
  TCanvasDCScope m_onScreen{m_canvas, m_screen.dc};
};

}  // namespace cl
