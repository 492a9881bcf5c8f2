#include "platform/controls/Static.h"

#include "platform/controls/ControlCaption.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/DialogCodes.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::controls {
namespace {

struct StaticData {
  HFONT font = nullptr;
  HICON icon = nullptr;
};

UINT TextFormat(DWORD style) {
  UINT format = DT_EXPANDTABS;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_SIMPLE: format = DT_LEFT | DT_SINGLELINE; break;
    case SS_LEFTNOWORDWRAP: format |= DT_LEFT; break;
    default: format |= DT_LEFT | DT_WORDBREAK; break;
  }
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
  if (style & SS_ENDELLIPSIS) format |= DT_END_ELLIPSIS;
  return format;
}

void Paint(HWND hwnd, const StaticData& data, HDC dc) {
  if (!dc) return;
  const DWORD style = Style(hwnd);
  RECT client;
  GetClientRect(hwnd, &client);
  const HBRUSH background = AskColours(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_3DFACE);
  FillRect(dc, &client, background);
  if ((style & SS_TYPEMASK) == SS_ICON) {
    if (data.icon) DrawIconEx(dc, 0, 0, data.icon, 0, 0, 0, nullptr, DI_NORMAL);  // its own size, top left
    return;
  }
  const ObjectSelector selectedFont(dc, ControlFont(data.font));
  DrawCaption(dc, CaptionOf(hwnd), client, TextFormat(style), IsWindowEnabled(hwnd) != FALSE);
}

LRESULT OnNcHitTest(HWND hwnd, WPARAM wp, LPARAM lp) {
  if (!(Style(hwnd) & SS_NOTIFY)) return HTTRANSPARENT;
  return DefWindowProcW(hwnd, WM_NCHITTEST, wp, lp);
}

LRESULT OnButton(HWND hwnd, WORD code) {
  if (Style(hwnd) & SS_NOTIFY) NotifyParent(hwnd, code);
  return 0;
}

LRESULT OnSetIcon(HWND hwnd, StaticData& data, HICON icon) {
  if ((Style(hwnd) & SS_TYPEMASK) != SS_ICON) return 0;
  const HICON old = data.icon;
  data.icon = icon;
  Repaint(hwnd);
  return reinterpret_cast<LRESULT>(old);
}

LRESULT Dispatch(HWND hwnd, StaticData& data, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: return PaintGivenDcOrBeginPaint(hwnd, wp, [&](HDC dc) { Paint(hwnd, data, dc); });
    case WM_PRINTCLIENT: Paint(hwnd, data, reinterpret_cast<HDC>(wp)); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: return OnNcHitTest(hwnd, wp, lp);
    case WM_LBUTTONDOWN: return OnButton(hwnd, STN_CLICKED);
    case WM_LBUTTONDBLCLK: return OnButton(hwnd, STN_DBLCLK);
    case WM_ENABLE: Repaint(hwnd); return 0;
    case WM_SETTEXT: return SetTextAndRepaint(hwnd, wp, lp);
    case WM_SETFONT: return SetFontAndRepaint(hwnd, data.font, wp, lp);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(data.font);
    case WM_GETDLGCODE: return DLGC_STATIC;
    case STM_SETICON: return OnSetIcon(hwnd, data, reinterpret_cast<HICON>(wp));
    case STM_GETICON: return reinterpret_cast<LRESULT>(data.icon);
    case STM_SETIMAGE: return wp == IMAGE_ICON ? OnSetIcon(hwnd, data, reinterpret_cast<HICON>(lp)) : 0;
    case STM_GETIMAGE: return wp == IMAGE_ICON ? reinterpret_cast<LRESULT>(data.icon) : 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return RunWithState<StaticData>(hwnd, msg, wp, lp, Dispatch);
}

}  // namespace win::controls
