/*
 * Paints a small display control and answers the messages that change what it shows. Messages
 * reach Dispatch through RunWithState together with the window's StaticData; what Dispatch does
 * not answer goes to DefWindowProcW. The setters store a handle and ask for a repaint, and Paint
 * then reads the window style afresh to choose between shape, owner drawing, image and text.
 * WM_PAINT and WM_PRINTCLIENT share Paint, so it has to work with a DC it did not open.
 * WM_ERASEBKGND reports the background as done, which leaves Paint to fill it behind images and
 * text.
 */
#include "platform/controls/Static.h"

#include "platform/ScopeGuard.h"
#include "platform/controls/ControlCaption.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/SysColors.h"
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

// Plain handles with no clean-up: nothing here deletes them, so whoever set one still has to free
// it. A null icon or bitmap paints as bare background.
struct StaticData {
  HFONT font = nullptr;
  HICON icon = nullptr;
  HBITMAP bitmap = nullptr;
};

DWORD Type(HWND hwnd) { return Style(hwnd) & SS_TYPEMASK; }

// SS_SIMPLE assigns instead of adding, so it also drops tab expansion. SS_CENTERIMAGE must come
// after the switch because it takes word wrap away again: DT_VCENTER works only on a single line.
// SS_CENTER with SS_CENTERIMAGE thus ends as DT_EXPANDTABS, DT_CENTER, DT_SINGLELINE and
// DT_VCENTER.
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

// The system colour of a rectangle or frame type; -1 for the other types.
int ShapeColour(DWORD type) {
  switch (type) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME: return COLOR_WINDOWFRAME;
    case SS_GRAYRECT:
    case SS_GRAYFRAME: return COLOR_BACKGROUND;
    case SS_WHITERECT:
    case SS_WHITEFRAME: return COLOR_WINDOW;
  }
  return -1;
}

// A frame draws only its outline: what lies inside stays as the parent painted it.
void PaintShape(HDC dc, DWORD type, const RECT& client) {
  const HBRUSH brush = GetSysColorBrush(ShapeColour(type));
  // Relies on the numbering of the types: the filled rectangles are 4 to 6, the frames 7 to 9. The
  // caller has already ruled out types without a shape colour.
  if (type >= SS_BLACKFRAME)
    FrameRect(dc, &client, brush);
  else
    FillRect(dc, &client, brush);
}

void PaintBitmap(HDC dc, HBITMAP bitmap) {
  BITMAP info{};
  // GetObject fills in the size used by the copy below; a null or unusable handle leaves just the
  // background.
  if (!bitmap || !GetObject(bitmap, sizeof info, &info)) return;
  const HDC source = CreateCompatibleDC(dc);
  const ScopeGuard deleteSource([source] { DeleteDC(source); });
  // Declared after the guard so that it is destroyed first: the selection ends before the memory
  // DC is deleted.
  const ObjectSelector selected(source, bitmap);
  BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);  // its own size, top left
}

void Paint(HWND hwnd, const StaticData& data, HDC dc) {
  if (!dc) return;
  const DWORD style = Style(hwnd), type = style & SS_TYPEMASK;
  RECT client;
  GetClientRect(hwnd, &client);
  // Shapes and owner-drawn statics leave before the parent is asked for colours and before the
  // background is filled.
  if (ShapeColour(type) >= 0) return PaintShape(dc, type, client);
  // The parent draws the whole static, in the colours it answers for it.
  if (type == SS_OWNERDRAW)
    return DrawByOwner(hwnd, dc, ODT_STATIC, WM_CTLCOLORSTATIC, IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
  const HBRUSH background = AskColours(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_3DFACE);
  FillRect(dc, &client, background);
  if (type == SS_ICON) {
    if (data.icon) DrawIconEx(dc, 0, 0, data.icon, 0, 0, 0, nullptr, DI_NORMAL);  // its own size, top left
    return;
  }
  if (type == SS_BITMAP) return PaintBitmap(dc, data.bitmap);
  // Selected before the caption is drawn, since measuring and wrapping text depend on the font in
  // the DC.
  const ObjectSelector selectedFont(dc, ControlFont(data.font));
  DrawCaption(dc, CaptionOf(hwnd), client, TextFormat(style), IsWindowEnabled(hwnd) != FALSE);
}

LRESULT OnNcHitTest(HWND hwnd, WPARAM wp, LPARAM lp) {
  // HTTRANSPARENT makes the system go on to the window underneath, so without SS_NOTIFY mouse
  // presses do not normally arrive here at all.
  if (!(Style(hwnd) & SS_NOTIFY)) return HTTRANSPARENT;
  return DefWindowProcW(hwnd, WM_NCHITTEST, wp, lp);
}

LRESULT OnButton(HWND hwnd, WORD code) {
  if (Style(hwnd) & SS_NOTIFY) NotifyParent(hwnd, code);
  return 0;
}

// An image is kept only by the type that shows it; the one it replaces comes back.
template <typename Handle>
LRESULT SetImage(HWND hwnd, Handle& slot, Handle image, DWORD wantedType) {
  // A mismatch returns 0 and leaves the slot alone, so the caller still holds the image it
  // offered. An empty slot also gives 0. Passing a null image to the right type clears the slot
  // and hands back the old one.
  if (Type(hwnd) != wantedType) return 0;
  const Handle old = slot;
  slot = image;
  Repaint(hwnd);
  return reinterpret_cast<LRESULT>(old);
}

// Here the image kind is in the WPARAM and the handle in the LPARAM, whereas STM_SETICON carries
// the handle in its WPARAM. Both routes end in the same icon slot.
LRESULT OnSetImage(HWND hwnd, StaticData& data, WPARAM type, LPARAM lp) {
  if (type == IMAGE_ICON) return SetImage(hwnd, data.icon, reinterpret_cast<HICON>(lp), SS_ICON);
  if (type == IMAGE_BITMAP) return SetImage(hwnd, data.bitmap, reinterpret_cast<HBITMAP>(lp), SS_BITMAP);
  return 0;
}

LRESULT OnGetImage(const StaticData& data, WPARAM type) {
  if (type == IMAGE_ICON) return reinterpret_cast<LRESULT>(data.icon);
  if (type == IMAGE_BITMAP) return reinterpret_cast<LRESULT>(data.bitmap);
  return 0;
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
    case STM_SETICON: return SetImage(hwnd, data.icon, reinterpret_cast<HICON>(wp), SS_ICON);
    case STM_GETICON: return reinterpret_cast<LRESULT>(data.icon);
    case STM_SETIMAGE: return OnSetImage(hwnd, data, wp, lp);
    case STM_GETIMAGE: return OnGetImage(data, wp);
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return RunWithState<StaticData>(hwnd, msg, wp, lp, Dispatch);
}

}  // namespace win::controls
