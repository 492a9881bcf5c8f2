/*
 * A hint window that measures, stores and paints wide text. The class library passes an 8-bit hint
 * and a data pointer, and TextOf uses the pointer to tell whether the shared wide hint record
 * applies. CalcHintRect and Paint use the same kind of drawer, so measuring and painting agree.
 * The wide text is kept in m_caption and written to the window again after base calls that give it
 * the 8-bit form.
 */
#include "unicode/UniCustomHintWindow.h"

#include "classlib/forms/Application.h"
#include "platform/system/CodePage.h"
#include "platform/window/Metrics.h"
#include "platform/window/Window.h"
#include "unicode/UniPlatform.h"
#include "unicode/WideHint.h"
#include "unicode/WideShortCut.h"
#include "unicode/WinControlTrap.h"

namespace uni {
namespace {

// Draws (or measures) text, which must outlive the drawer.
auto WideTextDrawer(const cl::WideString& text) {
  return [&text](win::HDC dc, win::RECT& r, win::UINT format) { WideDrawText(dc, text, -1, &r, format); };
}

}  // namespace

TUniCustomHintWindow::TUniCustomHintWindow(cl::TComponent* owner) : cl::THintWindow(owner) {}

void TUniCustomHintWindow::CreateWindowHandle(const cl::TCreateParams& params) {
  CreateUnicodeWindowHandle(*this, params, nullptr);
}

void TUniCustomHintWindow::CreateWnd() {
  cl::THintWindow::CreateWnd();
  // A caption set before the handle existed, or kept while the window was recreated, reaches the
  // new window here.
  if (!m_caption.empty()) WideSetWindowText(Handle(), m_caption);
}

cl::WideString TUniCustomHintWindow::TextOf(const cl::String& hint, void* data) const {
  // The address is compared, not the contents: with any other pointer, null included, the 8-bit
  // hint is widened.
  if (data != &WideHintRecord()) return win::AnsiToWide(hint);
  const TWideHintRecord& record = WideHintRecord();
  if (record.ShortCut == cl::scNone) return record.WideHint;
  return cl::HintWithShortCut(record.WideHint, WideShortCutToText(record.ShortCut));
}

void TUniCustomHintWindow::SetCaption(const cl::WideString& caption) {
  m_caption = caption;
  cl::THintWindow::SetCaption(win::WideToAnsi(caption));
  if (HandleAllocated()) WideSetWindowText(Handle(), caption);
  // During activation the caller's rectangle decides the size, so it isn't computed from the text
  // here.
  if (!m_activating) {
    // The text's size and 6 pixels each way.
    const cl::TRect r = HintRectOf(win::GetSystemMetrics(win::SM_CXSCREEN), WideTextDrawer(caption));
    SetBounds(Left(), Top(), r.right, r.bottom + 4);
  }
  Invalidate();
}

cl::TRect TUniCustomHintWindow::CalcHintRect(int maxWidth, const cl::String& hint, void* data) {
  // A named local, because the drawer holds a reference and a temporary would be gone before
  // measuring.
  const cl::WideString text = TextOf(hint, data);
  return HintRectOf(maxWidth, WideTextDrawer(text));
}

void TUniCustomHintWindow::ActivateHintData(cl::TRect rect, const cl::String& hint, void* data) {
  // Raised before SetCaption and kept up through the base call, so a caption set in between
  // doesn't resize the window.
  m_activating = true;
  SetCaption(TextOf(hint, data));
  cl::THintWindow::ActivateHint(rect, win::WideToAnsi(m_caption));
  m_activating = false;
  // The base took the 8-bit text; the window keeps the wide one.
  WideSetWindowText(Handle(), m_caption);
}

void TUniCustomHintWindow::Paint() {
  cl::TRect r = ClientRect();
  r.left += 2;
  r.top += 2;
  PaintHint(r, WideTextDrawer(m_caption));
}

}  // namespace uni
