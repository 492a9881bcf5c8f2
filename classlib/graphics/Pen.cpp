/*
 * Keeps a pen's attributes and makes the GDI pen from them only when Handle is called. The setters
 * for colour, width and style drop the handle through HandleChanged, so the next Handle call
 * builds a matching one; the mode is no part of the GDI pen, so SetMode only notifies.
 */
#include "classlib/graphics/Pen.h"

#include <array>

namespace cl {

int PenModeRop2(TPenMode mode) {
  // Indexed by TPenMode, so the order must match the enum: pmCopy is 4 and picks R2_COPYPEN.
  static constexpr std::array<int, 16> kRop2 = {
      win::R2_BLACK,       win::R2_WHITE,      win::R2_NOP,         win::R2_NOT,
      win::R2_COPYPEN,     win::R2_NOTCOPYPEN, win::R2_MERGEPENNOT, win::R2_MASKPENNOT,
      win::R2_MERGENOTPEN, win::R2_MASKNOTPEN, win::R2_MERGEPEN,    win::R2_NOTMERGEPEN,
      win::R2_MASKPEN,     win::R2_NOTMASKPEN, win::R2_XORPEN,      win::R2_NOTXORPEN,
  };
  return kRop2[static_cast<std::size_t>(mode)];
}

void TPen::Assign(const TPersistent* source) {
  const auto* pen = dynamic_cast<const TPen*>(source);
  if (!pen) {
    TGraphicsObject::Assign(source);
    return;
  }
  if (pen == this) return;
  m_color = pen->m_color;
  m_width = pen->m_width;
  m_style = pen->m_style;
  m_mode = pen->m_mode;
  HandleChanged();
}

win::HPEN TPen::Handle() {
  if (!m_handle) {
    m_handle = TGdiHandle<win::HPEN>(
        win::CreatePen(static_cast<int>(m_style), m_width, static_cast<win::COLORREF>(ColorToRGB(m_color))), true);
  }
  return m_handle.Get();
}

void TPen::SetHandle(win::HPEN handle) {
  if (handle == m_handle.Get()) return;
  win::LOGPEN lp;
  if (handle && win::GetObjectA(handle, sizeof lp, &lp) == static_cast<int>(sizeof lp)) {
    // Styles past psInsideFrame have no TPenStyle value and become psSolid; a width of 0, GDI's
    // one-pixel pen, becomes 1.
    m_style = lp.lopnStyle <= static_cast<win::UINT>(psInsideFrame) ? static_cast<TPenStyle>(lp.lopnStyle) : psSolid;
    m_width = lp.lopnWidth.x < 1 ? 1 : lp.lopnWidth.x;
    m_color = static_cast<TColor>(lp.lopnColor);
  }
  TGdiHandle<win::HPEN> old = std::move(m_handle);
  m_handle = TGdiHandle<win::HPEN>(handle, true);
  Changed();
}

void TPen::HandleChanged() {
  // The previous pen stays in old until Changed has returned, so listeners run while it still
  // exists.
  TGdiHandle<win::HPEN> old = std::move(m_handle);
  Changed();
}

void TPen::SetColor(TColor color) {
  if (color == m_color) return;
  m_color = color;
  HandleChanged();
}

void TPen::SetWidth(int width) {
  if (width < 1 || width == m_width) return;
  m_width = width;
  HandleChanged();
}

void TPen::SetStyle(TPenStyle style) {
  if (style == m_style) return;
  m_style = style;
  HandleChanged();
}

void TPen::SetMode(TPenMode mode) {
  if (mode == m_mode) return;
  m_mode = mode;
  Changed();
}

}  // namespace cl
