#pragma once
// TControlCanvas: the canvas of a control. It draws on the context its control's painting hands
// it; outside painting it has no context, so drawing there raises the canvas's error.
#include "classlib/graphics/CanvasDCScope.h"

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

// Hands a control's canvas the paint context for the length of a scope, locked while it has it, and
// takes it back even on errors.
class TCanvasPaintScope {
 public:
  TCanvasPaintScope(TCanvas& canvas, win::HDC dc) : m_locked(canvas), m_painting(canvas, dc) {}

 private:
  struct Locked {
    explicit Locked(TCanvas& canvas) : canvas(canvas) { canvas.Lock(); }
    ~Locked() { canvas.Unlock(); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    TCanvas& canvas;
  };
  // In this order: the context goes back before the lock.
  Locked m_locked;
  TCanvasDCScope m_painting;
};

}  // namespace cl
