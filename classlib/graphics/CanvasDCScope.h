#pragma once
// Hands a canvas a device context for the length of a scope and takes it back at the scope's end,
// even on errors, so the context keeps none of the canvas's objects once its owner has it back.
#include "classlib/graphics/Canvas.h"

namespace cl {

class TCanvasDCScope {
 public:
  TCanvasDCScope(TCanvas& canvas, win::HDC dc) : m_canvas(canvas) { m_canvas.SetHandle(dc); }
  ~TCanvasDCScope() { m_canvas.SetHandle(nullptr); }
  TCanvasDCScope(const TCanvasDCScope&) = delete;
  TCanvasDCScope& operator=(const TCanvasDCScope&) = delete;

 private:
  TCanvas& m_canvas;
};

}  // namespace cl
