/*
 * Draws on a Windows device context and records in the bits of m_state which of the canvas's own
 * font, pen and brush are selected into it. A drawing method typically calls Changing, then
 * RequiredState for the bits it needs, then the GDI function, then Changed. RequiredState does
 * only the missing work, so a run of lines with one pen selects it once. When an object reports a
 * change, ObjectChanged clears its bit and puts a stock object in its place, and the next call
 * that needs it selects the new handle. SetHandle moves the canvas between contexts.
 */
#include "classlib/graphics/Canvas.h"

#include "classlib/Exceptions.h"
#include "classlib/graphics/Graphic.h"
#include "platform/gdi/text/Text.h"

namespace cl {

TCanvas::TCanvas()
    : m_font(std::make_unique<TFont>()), m_pen(std::make_unique<TPen>()), m_brush(std::make_unique<TBrush>()) {
  // These handlers are how the canvas hears of a change: replacing OnChange on one of its objects
  // would leave the old handle selected with its bit still set.
  m_font->OnChange = [this](TObject*) { ObjectChanged(csFontValid); };
  m_pen->OnChange = [this](TObject*) { ObjectChanged(csPenValid); };
  m_brush->OnChange = [this](TObject*) { ObjectChanged(csBrushValid); };
}

// Runs before the members are destroyed, so the context holds stock objects again by the time the
// font, pen and brush delete their handles.
TCanvas::~TCanvas() { SetHandle(nullptr); }

win::HDC TCanvas::Handle() {
  // Callers draw on the context themselves: it holds the canvas's font, pen and brush.
  RequiredState(csHandleValid | csFontValid | csPenValid | csBrushValid);
  return m_handle;
}

void TCanvas::SetHandle(win::HDC handle) {
  if (handle == m_handle) return;
  if (m_handle) {
    // Needs the old context, so it must come before m_handle is cleared.
    DeselectHandles();
    win::POINT position;
    // The pen position lives in the context. Saved here, a pen at (10, 20) is put back at (10, 20)
    // in the next context.
    if (win::GetCurrentPositionEx(m_handle, &position)) m_penPos = position;
    m_handle = nullptr;
    m_state &= ~csHandleValid;
  }
  if (handle) {
    m_state |= csHandleValid;
    m_handle = handle;
    win::MoveToEx(m_handle, m_penPos.x, m_penPos.y, nullptr);
  }
}

void TCanvas::RequiredState(TCanvasState state) {
  // With handle, font and pen valid (7) and handle, pen and brush asked for (13), needed is 8:
  // only the brush is selected.
  const TCanvasState needed = state & ~m_state;
  if (!needed) return;
  if (needed & csHandleValid) {
    CreateHandle();
    // The base CreateHandle does nothing, so a plain canvas that was given no context ends here.
    if (!m_handle) throw EInvalidOperation(SNoCanvasHandle);
  }
  if (needed & csFontValid) SelectFont();
  if (needed & csPenValid) SelectPen();
  if (needed & csBrushValid) SelectBrush();
  // Set last, so that an exception on the way leaves the bits clear and the next call tries again.
  m_state |= needed;
}

void TCanvas::SelectFont() {
  win::SelectObject(m_handle, m_font->Handle());
  // The text colour belongs to the context, not to the font handle, so a mere colour change must
  // also clear csFontValid to take effect.
  win::SetTextColor(m_handle, static_cast<win::COLORREF>(ColorToRGB(m_font->Color())));
}

void TCanvas::SelectPen() {
  win::SelectObject(m_handle, m_pen->Handle());
  win::SetROP2(m_handle, PenModeRop2(m_pen->Mode()));
}

void TCanvas::SelectBrush() {
  win::SelectObject(m_handle, m_brush->Handle());
  const auto colour = static_cast<win::COLORREF>(ColorToRGB(m_brush->Color()));
  if (m_brush->Style() == bsSolid) {
    win::SetBkColor(m_handle, colour);
    win::SetBkMode(m_handle, win::OPAQUE);
  } else {
    // The mask keeps the complement a plain RGB value: 0x0000FF gives 0xFFFF00, not 0xFFFFFF00.
    win::SetBkColor(m_handle, ~colour & 0x00FFFFFF);
    win::SetBkMode(m_handle, win::TRANSPARENT);
  }
}

void TCanvas::DeselectHandles() {
  if (!m_handle || !(m_state & (csFontValid | csPenValid | csBrushValid))) return;
  // GDI does not delete an object properly while it is selected, so stock objects, which need no
  // deleting, take the places.
  win::SelectObject(m_handle, win::GetStockObject(win::BLACK_PEN));
  win::SelectObject(m_handle, win::GetStockObject(win::HOLLOW_BRUSH));
  win::SelectObject(m_handle, win::GetStockObject(win::SYSTEM_FONT));
  m_state &= ~(csFontValid | csPenValid | csBrushValid);
}

void TCanvas::ObjectChanged(TCanvasStateFlag flag) {
  // A clear bit means the object is not in the context. A set one implies a live m_handle, since
  // SetHandle clears the bits before dropping it.
  if (!(m_state & flag)) return;
  m_state &= ~flag;
  switch (flag) {
    case csFontValid: win::SelectObject(m_handle, win::GetStockObject(win::SYSTEM_FONT)); break;
    case csPenValid: win::SelectObject(m_handle, win::GetStockObject(win::BLACK_PEN)); break;
    case csBrushValid: win::SelectObject(m_handle, win::GetStockObject(win::HOLLOW_BRUSH)); break;
    case csHandleValid: break;
  }
}

void TCanvas::Changing() { CallEvent(OnChanging, this); }

void TCanvas::Changed() { CallEvent(OnChange, this); }

TPoint TCanvas::PenPos() {
  // The position is read from the context because m_penPos is refreshed only when SetHandle drops
  // one.
  RequiredState(csHandleValid);
  win::POINT position;
  win::GetCurrentPositionEx(m_handle, &position);
  return position;
}

void TCanvas::MoveTo(int x, int y) {
  RequiredState(csHandleValid);
  win::MoveToEx(m_handle, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
  Changing();
  // The brush counts for lines too: SelectBrush sets the background colour and mode that govern
  // the gaps of a dashed pen.
  RequiredState(csHandleValid | csPenValid | csBrushValid);
  win::LineTo(m_handle, x, y);
  Changed();
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  Changing();
  RequiredState(csHandleValid | csPenValid | csBrushValid);
  win::Polyline(m_handle, points.data(), static_cast<int>(points.size()));
  Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Changing();
  RequiredState(csHandleValid | csPenValid | csBrushValid);
  // GDI leaves out the right and bottom edges: (0, 0, 10, 10) covers pixels 0 to 9 each way.
  win::Rectangle(m_handle, x1, y1, x2, y2);
  Changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
  Changing();
  RequiredState(csHandleValid | csPenValid | csBrushValid);
  // x3 and y3 are the width and height of the corner ellipse, not its radii.
  win::RoundRect(m_handle, x1, y1, x2, y2, x3, y3);
  Changed();
}

void TCanvas::FillRect(const TRect& r) {
  Changing();
  RequiredState(csHandleValid | csBrushValid);
  win::FillRect(m_handle, &r, m_brush->Handle());
  Changed();
}

void TCanvas::FrameRect(const TRect& r) {
  Changing();
  RequiredState(csHandleValid | csBrushValid);
  win::FrameRect(m_handle, &r, m_brush->Handle());
  Changed();
}

void TCanvas::TextOut(int x, int y, const String& text) {
  Changing();
  RequiredState(csHandleValid | csFontValid | csBrushValid);
  win::ExtTextOutA(m_handle, x, y, 0, nullptr, text.data(), static_cast<win::UINT>(text.size()), nullptr);
  win::SIZE extent{};
  win::GetTextExtentPoint32A(m_handle, text.data(), static_cast<int>(text.size()), &extent);
  // With default alignment ExtTextOutA leaves the position alone, so it is moved here: text 35
  // wide drawn at x = 10 ends at 45.
  win::MoveToEx(m_handle, x + extent.cx, y, nullptr);
  Changed();
}

void TCanvas::TextRect(const TRect& r, int x, int y, const String& text) {
  Changing();
  RequiredState(csHandleValid | csFontValid | csBrushValid);
  win::UINT options = win::ETO_CLIPPED;
  // ETO_OPAQUE fills the whole of r with the background colour, whatever the background mode.
  if (m_brush->Style() != bsClear) options |= win::ETO_OPAQUE;
  win::ExtTextOutA(m_handle, x, y, options, &r, text.data(), static_cast<win::UINT>(text.size()), nullptr);
  Changed();
}

win::SIZE TCanvas::TextExtent(const String& text) {
  RequiredState(csHandleValid | csFontValid);
  win::SIZE extent{};
  win::GetTextExtentPoint32A(m_handle, text.data(), static_cast<int>(text.size()), &extent);
  return extent;
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  StretchDraw(TRect{x, y, x + graphic->Width(), y + graphic->Height()}, graphic);
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  // Tested before Changing, so a null or empty graphic fires no events and needs no context.
  if (!graphic || graphic->Empty()) return;
  Changing();
  RequiredState(csHandleValid);
  // Monochrome pictures take their zero bits from the background colour.
  win::SetBkColor(m_handle, static_cast<win::COLORREF>(ColorToRGB(m_brush->Color())));
  graphic->Draw(this, r);
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source) {
  if (!canvas) return;
  Changing();
  RequiredState(csHandleValid | csFontValid | csBrushValid);
  // Copies between monochrome and colour use the text and background colours: the target's when
  // the source is monochrome, the source's background when the target is.
  canvas->RequiredState(csHandleValid | csBrushValid);
  win::StretchBlt(m_handle, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, canvas->m_handle,
                  source.left, source.top, source.right - source.left, source.bottom - source.top, m_copyMode);
  Changed();
}

TColor TCanvas::Pixels(int x, int y) {
  RequiredState(csHandleValid);
  // Outside the clipping region GetPixel returns CLR_INVALID, which arrives here as -1.
  return static_cast<TColor>(win::GetPixel(m_handle, x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  Changing();
  RequiredState(csHandleValid | csPenValid);
  win::SetPixel(m_handle, x, y, static_cast<win::COLORREF>(ColorToRGB(color)));
  Changed();
}

TRect TCanvas::ClipRect() {
  RequiredState(csHandleValid);
  TRect box;
  win::GetClipBox(m_handle, &box);
  return box;
}

void TCanvas::Lock() {
  // Taken before the count changes, and Unlock lowers the count before releasing, so only the
  // owning thread writes it. The drawing methods here take no lock themselves.
  m_lock.lock();
  ++m_lockCount;
}

void TCanvas::Unlock() {
  --m_lockCount;
  m_lock.unlock();
}

bool TCanvas::TryLock() {
  if (!m_lock.try_lock()) return false;
  ++m_lockCount;
  return true;
}

}  // namespace cl
