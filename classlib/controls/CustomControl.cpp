/*
 * Lends the paint context to the control's own canvas while Paint runs; csCustomPaint makes
 * WM_PAINT reach PaintWindow even without graphic children.
 */
#include "classlib/controls/CustomControl.h"

namespace cl {

TCustomControl::TCustomControl(TComponent* owner)
    : TWinControl(owner), m_canvas(std::make_unique<TControlCanvas>(this)) {
  SetControlState(ControlState() | csCustomPaint);
}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(win::HDC dc) {
  TCanvasPaintScope scope(*m_canvas, dc);
  Paint();
}

}  // namespace cl
