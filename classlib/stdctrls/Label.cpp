/*
 * Measures and paints a caption straight onto the parent's surface. Painting and sizing share one
 * path: DoDrawText supplies the text and DrawLabelText the font and colours, and DT_CALCRECT in
 * the flags turns drawing into measuring. Setters that affect the measured size call AdjustBounds,
 * and those that change the picture call Invalidate. WndProc does both when the caption or font
 * changes, and handles the accelerator key.
 */
#include "classlib/stdctrls/Label.h"

#include "classlib/SysUtils.h"
#include "classlib/controls/WinControl.h"
#include "classlib/stdctrls/AccelChar.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/gdi/text/TextConstants.h"

namespace cl {
namespace {

// Whether key is the accelerator of caption, in either case.
bool IsAccel(unsigned key, const String& caption) {
  const char accel = AccelCharOf<char>(caption);
  // A caption without an accelerator gives zero, which must not match a key whose low byte is
  // zero.
  return accel && AnsiUpperChar(accel) == AnsiUpperChar(static_cast<char>(key & 0xFF));
}

void Offset(win::RECT& r, int dx, int dy) {
  r.left += dx;
  r.right += dx;
  r.top += dy;
  r.bottom += dy;
}

}  // namespace

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(ControlStyle() | csOpaque | csReplicatable);
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);
}

void TCustomLabel::SetTransparent(bool value) {
  if (value == m_transparent) return;
  m_transparent = value;
  // csOpaque has to stay the opposite of m_transparent, because Paint fills the background only
  // when the label isn't transparent.
  SetControlStyle(value ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
  Invalidate();
}

void TCustomLabel::SetAutoSize(bool value) {
  if (value == m_autoSize) return;
  m_autoSize = value;
  AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool value) {
  if (value == m_wordWrap) return;
  m_wordWrap = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetAlignment(TAlignment value) {
  if (value == m_alignment) return;
  m_alignment = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout value) {
  if (value == m_layout) return;
  // No AdjustBounds here: the layout moves the text inside the label but doesn't alter its
  // measured size.
  m_layout = value;
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
  if (value == m_showAccelChar) return;
  m_showAccelChar = value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* control) {
  m_focusControl = control;
  // Asks to be told when the control is freed, so that Notification can clear the pointer before
  // WndProc would use it.
  if (control) control->FreeNotification(this);
}

void TCustomLabel::Loaded() {
  TGraphicControl::Loaded();
  // AdjustBounds does nothing while csLoading is set, so changes made during loading are measured
  // here.
  AdjustBounds();
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation == opRemove && component == m_focusControl) m_focusControl = nullptr;
}

win::UINT TCustomLabel::TextFormat() const {
  // Indexed by TAlignment, so the order must follow that enum: left, right, centre.
  static constexpr win::UINT kAlignments[] = {win::DT_LEFT, win::DT_RIGHT, win::DT_CENTER};
  win::UINT format = win::DT_EXPANDTABS | kAlignments[m_alignment];
  if (m_wordWrap) format |= win::DT_WORDBREAK;
  if (!m_showAccelChar) format |= win::DT_NOPREFIX;
  return format;
}

void TCustomLabel::DoDrawText(win::HDC dc, win::RECT& r, win::UINT flags) {
  String text = Caption();
  // An empty caption still takes one line's height.
  if ((flags & win::DT_CALCRECT) && (text.empty() || (m_showAccelChar && text == "&"))) text += ' ';
  DrawLabelText(dc, r, flags, [&](win::RECT& at) { win::DrawTextA(dc, text.c_str(), -1, &at, flags); });
}

void TCustomLabel::DrawLabelText(win::HDC dc, win::RECT& r, win::UINT flags,
                                 const std::function<void(win::RECT&)>& draw) {
  const win::ObjectSelector selectedFont(dc, Font()->Handle());
  win::SetBkMode(dc, win::TRANSPARENT);
  // Measuring skips the engraving: r would otherwise be measured twice and shifted in between.
  if (!Enabled() && !(flags & win::DT_CALCRECT)) {
    // Engraved: a highlight one pixel down and right, the shadow on top.
    Offset(r, 1, 1);
    win::SetTextColor(dc, win::GetSysColor(win::COLOR_BTNHIGHLIGHT));
    draw(r);
    // Undoes the first shift, so the shadow is drawn at the caller's position and r comes back
    // unmoved.
    Offset(r, -1, -1);
    win::SetTextColor(dc, win::GetSysColor(win::COLOR_BTNSHADOW));
  } else {
    win::SetTextColor(dc, static_cast<win::COLORREF>(ColorToRGB(Font()->Color())));
  }
  draw(r);
}

void TCustomLabel::Paint() {
  const TRect client = ClientRect();
  if (!m_transparent) {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(client);
  }
  const win::HDC dc = Canvas()->Handle();
  win::RECT r{client.left, client.top, client.right, client.bottom};
  if (m_layout != tlTop) {
    // Measured in a copy, since DT_CALCRECT overwrites the rectangle and r must keep the full
    // client area for the drawing.
    win::RECT measured = r;
    DoDrawText(dc, measured, TextFormat() | win::DT_CALCRECT);
    // The spare height: in a label 40 high with text 13 high it is 27, so the text moves down 27
    // for tlBottom and 13 for tlCenter. Text taller than the label gives a negative offset and
    // moves up.
    const int offset = (r.bottom - r.top) - (measured.bottom - measured.top);
    Offset(r, 0, m_layout == tlBottom ? offset : offset / 2);
  }
  DoDrawText(dc, r, TextFormat());
}

void TCustomLabel::AdjustBounds() {
  if (!m_autoSize || HasState(csLoading)) return;
  // The current width goes in as the wrapping width. With DT_WORDBREAK the text grows downwards
  // within it; without it, r.right becomes the width of the text.
  win::RECT r{0, 0, Width(), 0};
  DoDrawText(win::ScreenDC().Get(), r, TextFormat() | win::DT_CALCRECT);
  int left = Left();
  const int width = m_wordWrap ? Width() : r.right;
  // Right-aligned and centred labels keep their right edge or centre in place.
  if (!m_wordWrap && m_alignment == taRightJustify) left += Width() - width;
  // For a label at 100, 65 wide, whose text measures 45, centring gives left 110, and right
  // alignment gives 120, which keeps the right edge at 165.
  if (!m_wordWrap && m_alignment == taCenter) left += (Width() - width) / 2;
  SetBounds(left, Top(), width, r.bottom);
}

void TCustomLabel::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      AdjustBounds();
      Invalidate();
      break;
    case CM_DIALOGCHAR:
      // The key is taken only if the focus can really move; otherwise the message goes on to the
      // base class.
      if (m_focusControl && Enabled() && m_showAccelChar && IsAccel(static_cast<unsigned>(message.WParam), Caption()) &&
          m_focusControl->CanFocus()) {
        m_focusControl->SetFocus();
        message.Result = 1;
        return;
      }
      break;
    default: break;
  }
  TGraphicControl::WndProc(message);
}

}  // namespace cl
