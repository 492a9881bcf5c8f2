/*
 * Helpers that control procedures call while handling a message. Some send a message to the
 * parent, or another target, and use its answer; others change the window's text or font and
 * invalidate it, and the rest turn message parameters into points, scroll targets and key states.
 * State is kept only in TextMeasure, whose memory DC lives as long as the object, and in the font
 * that SetFontAndRepaint stores for its caller.
 */
#include "platform/controls/ControlSupport.h"

#include "platform/controls/OwnerDraw.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::controls {

void NotifyParent(HWND hwnd, WORD code, HWND target) {
  if (!target) target = GetParent(hwnd);
  // A control without a parent has nobody to tell.
  if (!target) return;
  SendMessageW(target, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(hwnd)), code),
               reinterpret_cast<LPARAM>(hwnd));
}

HBRUSH AskColours(HWND hwnd, HDC dc, UINT message, int backgroundIndex, HWND target) {
  if (!target) target = GetParent(hwnd);
  HBRUSH answer = nullptr;
  if (target)
    answer = reinterpret_cast<HBRUSH>(
        SendMessageW(target, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
  // With a brush in the answer the DC is left as the target set it up; the system colours are
  // filled in only when there is none.
  if (answer) return answer;
  const bool window = backgroundIndex == COLOR_WINDOW;
  SetTextColor(dc, GetSysColor(window ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(backgroundIndex));
  return GetSysColorBrush(backgroundIndex);
}

void DrawByOwner(HWND hwnd, HDC dc, UINT type, UINT colourMessage, UINT state) {
  // Called for the colours the parent sets in the DC before it draws; the returned brush is not
  // used here.
  AskColours(hwnd, dc, colourMessage, COLOR_3DFACE);
  DRAWITEMSTRUCT item;
  item.CtlType = type;
  item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  item.itemAction = ODA_DRAWENTIRE;
  item.itemState = state;
  item.hwndItem = hwnd;
  item.hDC = dc;
  GetClientRect(hwnd, &item.rcItem);
  SendMessageW(GetParent(hwnd), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

void Repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

LRESULT SetTextAndRepaint(HWND hwnd, WPARAM wp, LPARAM lp) {
  // The default procedure stores the text first, so the repaint finds the new one.
  const LRESULT result = DefWindowProcW(hwnd, WM_SETTEXT, wp, lp);
  Repaint(hwnd);
  return result;
}

LRESULT SetFontAndRepaint(HWND hwnd, HFONT& font, WPARAM wp, LPARAM lp) {
  // The font is kept by handle in the caller's own variable, even when no repaint is asked for.
  font = reinterpret_cast<HFONT>(wp);
  if (lp) Repaint(hwnd);
  return 0;
}

HFONT ControlFont(HFONT chosen) { return chosen ? chosen : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

TextMeasure::TextMeasure(HFONT font) {
  m_dc = CreateCompatibleDC(nullptr);
  // The object that was selected is kept because the destructor must put it back before it deletes
  // the DC. If the metrics cannot be read, height and average width stay 0.
  m_old = SelectObject(m_dc, ControlFont(font));
  TEXTMETRICW tm;
  if (GetTextMetricsW(m_dc, &tm)) {
    m_height = tm.tmHeight;
    m_average = tm.tmAveCharWidth;
  }
}

TextMeasure::~TextMeasure() {
  SelectObject(m_dc, m_old);
  DeleteDC(m_dc);
}

int TextMeasure::Width(std::u16string_view text) const {
  if (text.empty()) return 0;
  SIZE size;
  GetTextExtentPoint32W(m_dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

DWORD Style(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }

RECT Client(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  return r;
}

std::optional<int> TopAfterScroll(WORD code, int top, int page, int bottom, int thumb) {
  switch (code) {
    case SB_LINEUP: return top - 1;
    case SB_LINEDOWN: return top + 1;
    case SB_PAGEUP: return top - page;
    case SB_PAGEDOWN: return top + page;
    case SB_TOP: return 0;
    case SB_BOTTOM: return bottom;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return thumb;
    default: return std::nullopt;
  }
}

int ThumbTrackPosition(HWND hwnd, int bar) {
  SCROLLINFO info;
  info.fMask = SIF_TRACKPOS;
  GetScrollInfo(hwnd, bar, &info);
  return info.nTrackPos;
}

// Right and bottom are outside: a rectangle from 0 to 10 holds 9 but not 10, so touching
// rectangles never share a point.
bool PointIn(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The coordinates are read as signed, since a captured mouse can be left of or above the window.
POINT PointFromLParam(LPARAM lp) { return {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}; }

// Keeps the low 16 bits of each coordinate; -5 becomes 0xFFFB, which PointFromLParam reads back as
// -5.
LPARAM LParamFromPoint(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

// GetKeyState sets the top bit for a pressed key, which makes its SHORT negative.
bool KeyIsDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

}  // namespace win::controls
