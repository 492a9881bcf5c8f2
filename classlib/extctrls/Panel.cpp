/*
 * Paints a container's face, bevels and caption, and reports a client area without the bevels.
 * ClientRect and DrawBevel each work from the bevel fields and must take off the same widths, so a
 * bevel change realigns the children as well as repainting.
 */
#include "classlib/extctrls/Panel.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/text/Text.h"
#include "platform/gdi/text/TextConstants.h"

namespace cl {

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csOpaque | csDoubleClicks |
                  csReplicatable);
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

void TPanel::SetBevelInner(TPanelBevel value) {
  if (value == m_bevelInner) return;
  m_bevelInner = value;
  Realign();
  Invalidate();
}

void TPanel::SetBevelOuter(TPanelBevel value) {
  if (value == m_bevelOuter) return;
  m_bevelOuter = value;
  Realign();
  Invalidate();
}

void TPanel::SetBevelWidth(int value) {
  if (value == m_bevelWidth) return;
  m_bevelWidth = value;
  Realign();
  Invalidate();
}

TRect TPanel::ClientRect() {
  // Aligned children stay inside the bevels.
  TRect r = TCustomControl::ClientRect();
  // With both bevels on and a width of 2 the inset is 4, so 185 by 41 becomes 4, 4, 181, 37.
  // bvSpace counts too.
  int inset = 0;
  if (m_bevelOuter != bvNone) inset += m_bevelWidth;
  if (m_bevelInner != bvNone) inset += m_bevelWidth;
  return {r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
}

void TPanel::DrawBevel(TRect& r, TPanelBevel bevel) {
  if (bevel == bvNone) return;
  for (int i = 0; i < m_bevelWidth; ++i) {
    if (bevel != bvSpace) {
      const TColor topLeft = bevel == bvLowered ? clBtnShadow : clBtnHighlight;
      const TColor bottomRight = bevel == bvLowered ? clBtnHighlight : clBtnShadow;
      Canvas()->Pen()->SetColor(topLeft);
      Canvas()->MoveTo(r.left, r.bottom - 1);
      Canvas()->LineTo(r.left, r.top);
      Canvas()->LineTo(r.right - 1, r.top);
      Canvas()->Pen()->SetColor(bottomRight);
      Canvas()->LineTo(r.right - 1, r.bottom - 1);
      // LineTo leaves out its end point, so the line aims one pixel past the left edge to colour
      // the corner.
      Canvas()->LineTo(r.left - 1, r.bottom - 1);
    }
    r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
}

void TPanel::Paint() {
  // The inherited rectangle is needed here: the panel's own is already inset, and the bevels would
  // be drawn inside their own margin.
  TRect r = TCustomControl::ClientRect();
  Canvas()->Brush()->SetColor(Color());
  Canvas()->FillRect(r);
  DrawBevel(r, m_bevelOuter);
  DrawBevel(r, m_bevelInner);
  const String caption = Caption();
  if (caption.empty()) return;
  Canvas()->SetFont(Font());
  const win::HDC dc = Canvas()->Handle();
  win::SetBkMode(dc, win::TRANSPARENT);
  win::DrawTextA(dc, caption.c_str(), -1, &r,
                 win::DT_SINGLELINE | win::DT_CENTER | win::DT_VCENTER | win::DT_EXPANDTABS);
}

}  // namespace cl
