/*
 * Measures, places and paints a hint popup. CalcHintRect yields a size, ActivateHint moves that
 * rectangle onto the screen and shows it, and Paint draws the caption stored there. Measuring and
 * painting share kTextFormat and take the drawing routine as a parameter, so a derived class can
 * replace the routine and still have the lines wrap alike.
 */
#include "classlib/forms/HintWindow.h"

#include <algorithm>

#include "classlib/forms/Screen.h"
#include "platform/Api.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/gdi/text/Text.h"

namespace cl {

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
  SetColor(clInfoBk);
  if (Screen) SetFont(Screen->HintFont());
  Font()->SetColor(clInfoText);
  SetVisible(false);
}

void THintWindow::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  // Assigned rather than added to, which drops the child style and whatever else the base class
  // chose.
  params.Style = win::WS_POPUP | win::WS_BORDER;
  params.ExStyle = win::WS_EX_TOOLWINDOW | win::WS_EX_TOPMOST;
  params.WndParent = nullptr;
  params.WindowClass.style |= win::CS_SAVEBITS;
}

THintWindowClass HintWindowClass = HintWindowClassOf<THintWindow>();

TRect THintWindow::CalcHintRect(int maxWidth, const String& hint, void*) {
  return HintRectOf(maxWidth, [&hint](win::HDC dc, win::RECT& r, win::UINT format) {
    win::DrawTextA(dc, hint.c_str(), -1, &r, format);
  });
}

TRect THintWindow::HintRectOf(int maxWidth, const TDrawHintText& draw) {
  TRect r{0, 0, maxWidth, 0};
  {
    const win::ScreenDC screen;
    // Declared after the DC, so it is destroyed first and the old font is back before the DC is
    // released.
    const win::ObjectSelector selected(screen.Get(), Font()->Handle());
    draw(screen.Get(), r, kTextFormat | win::DT_CALCRECT);
  }
  // Room for the border and a little air around the text.
  r.right += 6;
  // Text measuring 94 by 26 gives 100 by 28 here, and ActivateHint adds 4 for a height of 32. Less
  // a one-pixel border and Paint's inset of 2 per side, 94 by 26 is left again.
  r.bottom += 2;
  return r;
}

void THintWindow::ActivateHint(TRect rect, const String& hint) {
  SetCaption(hint);
  rect.bottom += 4;
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  const int screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
  const int screenHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
  // On a screen 1920 wide, a hint 100 wide asked for at 1900 moves to 1820. One wider than the
  // screen starts at 0, keeping the beginning of its text visible.
  const int left = std::max(0, std::min<int>(rect.left, screenWidth - width));
  const int top = std::max(0, std::min<int>(rect.top, screenHeight - height));
  SetBounds(left, top, width, height);
  // Shows the window directly, although the constructor set Visible to false, and leaves the
  // activation where it is.
  win::SetWindowPos(Handle(), win::HWND_TOPMOST, left, top, width, height, win::SWP_SHOWWINDOW | win::SWP_NOACTIVATE);
  Invalidate();
}

void THintWindow::ReleaseHandle() { DestroyHandle(); }

void THintWindow::Paint() {
  TRect r = ClientRect();
  r.left += 2;
  r.top += 2;
  r.right -= 2;
  r.bottom -= 2;
  const String text = Caption();
  PaintHint(
      r, [&text](win::HDC dc, win::RECT& at, win::UINT format) { win::DrawTextA(dc, text.c_str(), -1, &at, format); });
}

void THintWindow::PaintHint(TRect textRect, const TDrawHintText& draw) {
  Canvas()->Brush()->SetColor(Color());
  Canvas()->FillRect(ClientRect());
  const win::HDC dc = Canvas()->Handle();
  win::SetBkMode(dc, win::TRANSPARENT);
  win::SetTextColor(dc, static_cast<win::COLORREF>(ColorToRGB(Font()->Color())));
  draw(dc, textRect, kTextFormat);
}

void THintWindow::WndProc(TMessage& message) {
  // A hint is looked at, never clicked into or activated.
  if (message.Msg == win::WM_NCHITTEST) {
    // Mouse input goes on to the window of the same thread lying underneath.
    message.Result = win::HTTRANSPARENT;
    return;
  }
  if (message.Msg == win::WM_MOUSEACTIVATE) {
    message.Result = win::MA_NOACTIVATE;
    return;
  }
  TCustomControl::WndProc(message);
}

}  // namespace cl
