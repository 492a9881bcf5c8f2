/*
 * Works out where the parts of a window's frame lie and which part a point hits. Insets built from
 * the styles give the client rectangle, and the scroll bars then take their room from it. Hit
 * testing goes from the outside in, using the same frame width, caption layout and insets, so a
 * change to one of these measures must suit both layout and hit testing. Nothing is cached here.
 */
#include "platform/window/NonClient.h"

#include "platform/menus/MenuBar.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowState.h"

namespace win::wm {
namespace {

// Half-open, so rectangles that share an edge never both claim a point.
bool In(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

int CaptionHeight(DWORD exStyle) {
  return GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

}  // namespace

// The first matching style wins, so a sizing frame replaces a dialog frame or thin border; their
// widths are not added up.
int FrameWidth(DWORD style, DWORD exStyle) {
  if (style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
  if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) return GetSystemMetrics(SM_CXDLGFRAME);
  if (style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
  return 0;
}

// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so a plain non-zero test would take a thin
// border for a caption.
bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

// Outside child windows `id` stands for the menu; in a child it is the control's id and says
// nothing about a menu.
bool HasMenuBar(const Window& w) { return !(w.style & WS_CHILD) && w.id != 0; }

int MenuBarHeightOf(const Window& w, int windowWidth) {
  return HasMenuBar(w) ? menus::MenuBarHeight(w.handle, windowWidth) : 0;
}

// With a frame of 4, a caption of 23, a menu bar of 20 and a client edge of 2, the top inset is 4
// + 23 + 20 + 2 = 49 and the other sides are 6.
RECT NonClientInsets(DWORD style, DWORD exStyle, int menuBarHeight) {
  const int frame = FrameWidth(style, exStyle);
  RECT in{frame, frame, frame, frame};
  if (HasCaption(style)) in.top += CaptionHeight(exStyle);
  if (!(style & WS_CHILD)) in.top += menuBarHeight;
  int edge = 0;
  if (exStyle & WS_EX_CLIENTEDGE) edge += GetSystemMetrics(SM_CXEDGE);
  if (exStyle & WS_EX_STATICEDGE) edge += GetSystemMetrics(SM_CXBORDER);
  in.left += edge;
  in.top += edge;
  in.right += edge;
  in.bottom += edge;
  return in;
}

RECT DefaultClientRect(const Window& w, const RECT& windowRect, DWORD* bars) {
  if (bars) *bars = 0;
  // A minimised window gets an empty client area at its top left corner, and no bars.
  if (w.style & WS_MINIMIZE) return {windowRect.left, windowRect.top, windowRect.left, windowRect.top};
  const RECT in = NonClientInsets(w.style, w.exStyle, MenuBarHeightOf(w, windowRect.right - windowRect.left));
  RECT c{windowRect.left + in.left, windowRect.top + in.top, windowRect.right - in.right,
         windowRect.bottom - in.bottom};
  // The vertical bar still gets room when it takes the whole client width; the horizontal one must
  // leave at least one row of client area.
  if ((w.style & WS_VSCROLL) && c.right - c.left >= GetSystemMetrics(SM_CXVSCROLL)) {
    if (bars) *bars |= WS_VSCROLL;
    if (w.exStyle & WS_EX_LEFTSCROLLBAR)
      c.left += GetSystemMetrics(SM_CXVSCROLL);
    else
      c.right -= GetSystemMetrics(SM_CXVSCROLL);
  }
  if ((w.style & WS_HSCROLL) && c.bottom - c.top > GetSystemMetrics(SM_CYHSCROLL)) {
    if (bars) *bars |= WS_HSCROLL;
    c.bottom -= GetSystemMetrics(SM_CYHSCROLL);
  }
  // In a window smaller than its insets the sides would cross; the client area collapses to empty
  // instead.
  if (c.right < c.left) c.right = c.left;
  if (c.bottom < c.top) c.bottom = c.top;
  return c;
}

CaptionLayout LayoutCaption(const Window& w) {
  CaptionLayout layout{};
  if (!HasCaption(w.style)) return layout;
  const int width = w.window.right - w.window.left;
  const int frame = FrameWidth(w.style, w.exStyle);
  const int height = CaptionHeight(w.exStyle) - 1;
  layout.caption = {frame, frame, width - frame, frame + height};
  if (!(w.style & WS_SYSMENU)) return layout;
  const bool tool = (w.exStyle & WS_EX_TOOLWINDOW) != 0;
  const int bw = GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE) - 2;
  const int bh = GetSystemMetrics(tool ? SM_CYSMSIZE : SM_CYSIZE) - 4;
  const int top = frame + 2;
  // Buttons are placed from the right. With width 200, frame 4 and `bw` 16, close spans 178 to
  // 194, maximise 160 to 176 and minimise 144 to 160.
  int right = width - frame - 2;
  layout.closeButton = {right - bw, top, right, top + bh};
  right -= bw + 2;
  if (!tool && (w.style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) {
    layout.maxButton = {right - bw, top, right, top + bh};
    layout.minButton = {right - 2 * bw, top, right - bw, top + bh};
  }
  // A modal dialog frame shows no icon, so its corner is plain caption.
  if (!tool && !(w.exStyle & WS_EX_DLGMODALFRAME))
    layout.sysMenu = {frame, frame, frame + GetSystemMetrics(SM_CXSIZE), frame + height};
  return layout;
}

bool CaptionButtonEnabled(const Window& w, LRESULT hit) {
  switch (hit) {
    case HTMINBUTTON: return (w.style & WS_MINIMIZEBOX) != 0;
    case HTMAXBUTTON: return (w.style & WS_MAXIMIZEBOX) != 0;
    case HTCLOSE: return !(w.cls && (w.cls->style & CS_NOCLOSE));
  }
  return false;
}

// The order of the tests matters: the region and the client area are settled first, then the
// frame, the caption, the menu bar and the scroll bars, each relying on the earlier ones having
// missed.
LRESULT DefaultHitTest(const Window& w, POINT screen) {
  const RECT wr = ScreenWindowRect(w);
  if (!In(wr, screen)) return HTNOWHERE;
  const POINT p{screen.x - wr.left, screen.y - wr.top};
  if (w.shape && !w.shape->Contains(p.x, p.y)) return HTNOWHERE;
  if (In(ScreenClientRect(w), screen)) return HTCLIENT;
  const int width = wr.right - wr.left, height = wr.bottom - wr.top;
  const int frame = FrameWidth(w.style, w.exStyle);
  if (w.style & WS_MINIMIZE) return HTCAPTION;

  const bool onFrame = p.x < frame || p.y < frame || p.x >= width - frame || p.y >= height - frame;
  if (onFrame) {
    if (!(w.style & WS_THICKFRAME)) return HTBORDER;
    // Corners reach along the edges beyond the frame's thickness. With SM_CYSIZE 18 and a frame of
    // 4, a point on the top edge 20 from the left is still HTTOPLEFT.
    const int corner = GetSystemMetrics(SM_CYSIZE) + frame;
    const bool left = p.x < corner, right = p.x >= width - corner, top = p.y < corner, bottom = p.y >= height - corner;
    if (p.y < frame) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (p.y >= height - frame) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (p.x < frame) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
    return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
  }

  const CaptionLayout caption = LayoutCaption(w);
  int y = frame;
  if (HasCaption(w.style)) {
    y += CaptionHeight(w.exStyle);
    if (p.y < y) {
      if (In(caption.sysMenu, p)) return HTSYSMENU;
      if (In(caption.closeButton, p)) return HTCLOSE;
      if (In(caption.maxButton, p)) return HTMAXBUTTON;
      if (In(caption.minButton, p)) return HTMINBUTTON;
      return HTCAPTION;
    }
  }
  if (HasMenuBar(w)) {
    y += MenuBarHeightOf(w, width);
    if (p.y < y) return HTMENU;
  }
  const RECT client = ScreenClientRect(w);
  // The vertical bar's side of the client area (the left one with WS_EX_LEFTSCROLLBAR).
  const bool besideClient = (w.exStyle & WS_EX_LEFTSCROLLBAR) ? screen.x < client.left : screen.x >= client.right;
  const bool belowClient = screen.y >= client.bottom;
  const RECT in = NonClientInsets(w.style, w.exStyle, MenuBarHeightOf(w, width));
  // Leaves out the client edge, whose points fall through to HTBORDER; what remains around the
  // client area is room for scroll bars and the corner between them.
  const bool insideEdges = p.x >= in.left && p.x < width - in.right && p.y >= in.top && p.y < height - in.bottom;
  if (insideEdges) {
    if ((w.style & WS_VSCROLL) && besideClient && !belowClient) return HTVSCROLL;
    if ((w.style & WS_HSCROLL) && belowClient && !besideClient) return HTHSCROLL;
    if (besideClient && belowClient) return (w.style & WS_THICKFRAME) ? HTSIZE : HTNOWHERE;
  }
  return HTBORDER;
}

}  // namespace win::wm
