/*
 * Paints on its own canvas when WM_PAINT brings a context in WParam; without a context the message
 * takes the ordinary TControl route.
 */
#include "classlib/controls/GraphicControl.h"

namespace cl {

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner), m_canvas(std::make_unique<TControlCanvas>(this)) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::WndProc(TMessage& message) {
  if (message.Msg == win::WM_PAINT && message.WParam) {
    TCanvasPaintScope scope(*m_canvas, reinterpret_cast<win::HDC>(message.WParam));
    Paint();
    return;
  }
  TControl::WndProc(message);
}

}  // namespace cl
