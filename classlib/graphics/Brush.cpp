/*
 * Treats colour and style as the lasting state and the GDI brush as something derived from them:
 * changing either drops the handle, and the next call of Handle makes a matching one.
 */
#include "classlib/graphics/Brush.h"

namespace cl {

void TBrush::Assign(const TPersistent* source) {
  const auto* brush = dynamic_cast<const TBrush*>(source);
  if (!brush) {
    TGraphicsObject::Assign(source);
    return;
  }
  if (brush == this) return;
  m_color = brush->m_color;
  m_style = brush->m_style;
  HandleChanged();
}

win::HBRUSH TBrush::Handle() {
  if (!m_handle) {
    if (m_style == bsClear) {
      // Stock objects belong to the system, so this handle is marked as not owned.
      m_handle = TGdiHandle<win::HBRUSH>(static_cast<win::HBRUSH>(win::GetStockObject(win::NULL_BRUSH)), false);
    } else {
      m_handle = TGdiHandle<win::HBRUSH>(win::CreateSolidBrush(static_cast<win::COLORREF>(ColorToRGB(m_color))), true);
    }
  }
  return m_handle.Get();
}

void TBrush::SetHandle(win::HBRUSH handle) {
  if (handle == m_handle.Get()) return;
  win::LOGBRUSH lb;
  // A handle that cannot be described leaves colour and style as they were.
  if (handle && win::GetObjectA(handle, sizeof lb, &lb) == static_cast<int>(sizeof lb)) {
    m_style = lb.lbStyle == win::BS_NULL ? bsClear : bsSolid;
    m_color = static_cast<TColor>(lb.lbColor);
  }
  TGdiHandle<win::HBRUSH> old = std::move(m_handle);
  m_handle = TGdiHandle<win::HBRUSH>(handle, true);
  Changed();
}

void TBrush::HandleChanged() {
  // The old brush lives in a local until Changed has returned, so that whoever has it selected can
  // let go before it is deleted.
  TGdiHandle<win::HBRUSH> old = std::move(m_handle);
  Changed();
}

void TBrush::SetColor(TColor color) {
  if (color == m_color && m_style == bsSolid) return;
  m_color = color;
  // Choosing a colour makes a clear brush solid again.
  m_style = bsSolid;
  HandleChanged();
}

void TBrush::SetStyle(TBrushStyle style) {
  if (style == m_style) return;
  m_style = style;
  HandleChanged();
}

}  // namespace cl
