#pragma once
// TControlCanvas: the canvas of a control. It draws on the context its control's painting hands
// it; outside painting it has no context, so drawing there raises the canvas's error.
#include "classlib/graphics/Canvas.h"

namespace cl {

class TControl;

class TControlCanvas : public TCanvas {
  CL_CLASS(TControlCanvas, TCanvas)
 public:
  explicit TControlCanvas(TControl* control) : m_control(control) {}
  TControl* Control() const { return m_control; }

 private:
  TControl* m_control;
};

// Hands a canvas the paint context for the length of a scope, and takes it back even on errors.
class TCanvasPaintScope {
 public:
  TCanvasPaintScope(TCanvas& canvas, win::HDC dc) : m_canvas(canvas) {
    m_canvas.Lock();
    m_canvas.SetHandle(dc);
  }
  ~TCanvasPaintScope() {
    m_canvas.SetHandle(nullptr);
    m_canvas.Unlock();
  }
  TCanvasPaintScope(const TCanvasPaintScope&) = delete;
  TCanvasPaintScope& operator=(const TCanvasPaintScope&) = delete;

 private:
  TCanvas& m_canvas;
};

}  // namespace cl
