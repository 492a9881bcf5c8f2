#include "unicode/UniCustomHintWindow.h"

#include "classlib/graphics/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/Text.h"
#include "platform/system/CodePage.h"
#include "platform/window/Metrics.h"
#include "platform/window/Window.h"
#include "unicode/UniPlatform.h"
#include "unicode/UnicodeWindow.h"
#include "unicode/WideHint.h"

namespace vesp {
namespace {

constexpr win::UINT kHintTextFormat = win::DT_LEFT | win::DT_WORDBREAK | win::DT_NOPREFIX;

// The wide text measured in the hint font, wrapped at maxWidth.
cl::TRect MeasureText(cl::TFont* font, const cl::WideString& text, int maxWidth) {
  cl::TRect r{0, 0, maxWidth, 0};
  const win::HDC dc = win::GetDC(nullptr);
  const win::HGDIOBJ old = win::SelectObject(dc, font->Handle());
  WideDrawText(dc, text, -1, &r, kHintTextFormat | win::DT_CALCRECT);
  win::SelectObject(dc, old);
  win::ReleaseDC(nullptr, dc);
  return r;
}

}  // namespace

TUniCustomHintWindow::TUniCustomHintWindow(cl::TComponent* owner) : cl::THintWindow(owner) {}

void TUniCustomHintWindow::CreateWnd() {
  cl::THintWindow::CreateWnd();
  MakeUnicodeWindow(Handle());
  if (!m_caption.empty()) WideSetWindowText(Handle(), m_caption);
}

cl::WideString TUniCustomHintWindow::TextOf(const cl::String& hint, void* data) const {
  if (data == &WideHintRecord()) return WideHintRecord().WideHint;
  return win::AnsiToWide(hint);
}

void TUniCustomHintWindow::SetCaption(const cl::WideString& caption) {
  m_caption = caption;
  cl::THintWindow::SetCaption(win::WideToAnsi(caption));
  if (HandleAllocated()) WideSetWindowText(Handle(), caption);
  if (!m_activating) {
    const cl::TRect r = MeasureText(Font(), caption, win::GetSystemMetrics(win::SM_CXSCREEN));
    SetBounds(Left(), Top(), r.right + 6, r.bottom + 6);
  }
  Invalidate();
}

cl::TRect TUniCustomHintWindow::CalcHintRect(int maxWidth, const cl::String& hint, void* data) {
  cl::TRect r = MeasureText(Font(), TextOf(hint, data), maxWidth);
  // Room for the border and a little air around the text.
  r.right += 6;
  r.bottom += 2;
  return r;
}

void TUniCustomHintWindow::ActivateHintData(cl::TRect rect, const cl::String& hint, void* data) {
  m_activating = true;
  SetCaption(TextOf(hint, data));
  cl::THintWindow::ActivateHint(rect, win::WideToAnsi(m_caption));
  m_activating = false;
  // The base took the 8-bit text; the window keeps the wide one.
  WideSetWindowText(Handle(), m_caption);
}

void TUniCustomHintWindow::Paint() {
  cl::TRect r = ClientRect();
  Canvas()->Brush()->SetColor(Color());
  Canvas()->FillRect(r);
  r.left += 2;
  r.top += 2;
  const win::HDC dc = Canvas()->Handle();
  win::SetBkMode(dc, win::TRANSPARENT);
  win::SetTextColor(dc, static_cast<win::COLORREF>(cl::ColorToRGB(Font()->Color())));
  WideDrawText(dc, m_caption, -1, &r, kHintTextFormat);
}

}  // namespace vesp
