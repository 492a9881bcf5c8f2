#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/controls/ScrollInfo.h"
#include "platform/gdi/Gdi.h"
#include "platform/region/RegionApi.h"
#include "platform/window/Metrics.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

// A subclass that draws a window's scroll bars itself, the way a skinning layer does: in
// WM_NCCALCSIZE the original procedure computes the frame with the scroll styles taken off, and the
// subclass then takes a bar's room (of its own thickness) out of the client area; the bars are
// painted through the window DC in WM_NCPAINT, which goes no further.
constexpr int kBar = 20;
constexpr COLORREF kBarColor = RGB(0, 0x80, 0x40);

// What the subclass saw of a press on its bar, with the virtual time since the press began.
struct PressEvent {
  UINT msg;
  WPARAM wp;
  std::uint64_t at;
  bool buttonDown;   // GetKeyState(VK_LBUTTON) while handling it
  POINT messagePos;  // GetMessagePos
  bool operator==(const PressEvent& o) const {
    return msg == o.msg && wp == o.wp && at == o.at && buttonDown == o.buttonDown && messagePos.x == o.messagePos.x &&
           messagePos.y == o.messagePos.y;
  }
};
void PrintTo(const PressEvent& e, std::ostream* out) {
  *out << "{msg 0x" << std::hex << e.msg << std::dec << ", wp " << e.wp << ", at " << e.at << ", down " << e.buttonDown
       << ", pos " << e.messagePos.x << "," << e.messagePos.y << "}";
}

constexpr UINT_PTR kFirstDelay = 65533;
constexpr UINT_PTR kRepeat = 65534;

struct OwnBars {
  WNDPROC previous = nullptr;
  std::vector<PressEvent> press;
  std::uint64_t pressStart = 0;
  bool restyling = false;
  std::vector<SCROLLINFO> infoWhileRestyled;  // GetScrollInfo(SB_VERT) asked with the styles off
  int framePaints = 0;
  RECT paintedBox{};           // the last WM_NCPAINT's update box (screen), the whole window for 1
  bool paintPassesOn = false;  // WM_NCPAINT goes on to the original procedure after the bars
};
OwnBars g_own;

RECT ClientInWindow(HWND hwnd) {
  RECT window, client;
  GetWindowRect(hwnd, &window);
  GetClientRect(hwnd, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  const int dx = origin.x - window.left, dy = origin.y - window.top;
  return {client.left + dx, client.top + dy, client.right + dx, client.bottom + dy};
}

bool LeftBar(HWND hwnd) { return (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0; }

// The bars' room in window coordinates, beside and below the client area.
RECT VertBarRoom(HWND hwnd) {
  const RECT c = ClientInWindow(hwnd);
  return LeftBar(hwnd) ? RECT{c.left - kBar, c.top, c.left, c.bottom} : RECT{c.right, c.top, c.right + kBar, c.bottom};
}
RECT HorzBarRoom(HWND hwnd) {
  const RECT c = ClientInWindow(hwnd);
  return {c.left, c.bottom, c.right, c.bottom + kBar};
}

LRESULT TakeBarRoom(HWND hwnd, WPARAM wp, LPARAM lp) {
  RECT& r = wp ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0] : *reinterpret_cast<RECT*>(lp);
  const DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  const DWORD bars = style & (WS_HSCROLL | WS_VSCROLL);
  g_own.restyling = true;
  if (bars) SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(style & ~bars));
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  if (GetScrollInfo(hwnd, SB_VERT, &info)) g_own.infoWhileRestyled.push_back(info);
  const LRESULT result = CallWindowProcA(g_own.previous, hwnd, WM_NCCALCSIZE, wp, lp);
  if (bars) SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(style));
  g_own.restyling = false;
  if (bars & WS_HSCROLL) r.bottom -= kBar;
  if ((bars & WS_VSCROLL) && LeftBar(hwnd))
    r.left += kBar;
  else if (bars & WS_VSCROLL)
    r.right -= kBar;
  return result;
}

void PaintBars(HWND hwnd, WPARAM update) {
  ++g_own.framePaints;
  if (update > 1)
    GetRgnBox(reinterpret_cast<HRGN>(update), &g_own.paintedBox);
  else
    GetWindowRect(hwnd, &g_own.paintedBox);
  const HDC dc = GetWindowDC(hwnd);
  const HBRUSH brush = CreateSolidBrush(kBarColor);
  const DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  const RECT vert = VertBarRoom(hwnd), horz = HorzBarRoom(hwnd);
  if (style & WS_VSCROLL) FillRect(dc, &vert, brush);
  if (style & WS_HSCROLL) FillRect(dc, &horz, brush);
  DeleteObject(brush);
  ReleaseDC(hwnd, dc);
}

void Note(UINT msg, WPARAM wp) {
  const DWORD pos = GetMessagePos();
  g_own.press.push_back({msg,
                         wp,
                         GetTickCount() - g_own.pressStart,
                         GetKeyState(VK_LBUTTON) < 0,
                         {static_cast<SHORT>(LOWORD(pos)), static_cast<SHORT>(HIWORD(pos))}});
}

bool InRoom(HWND hwnd, RECT room, LPARAM screenPoint) {
  RECT w;
  GetWindowRect(hwnd, &w);
  const int x = GET_X_LPARAM(screenPoint) - w.left, y = GET_Y_LPARAM(screenPoint) - w.top;
  return x >= room.left && x < room.right && y >= room.top && y < room.bottom;
}

// A press on the vertical bar repeats as a held scroll arrow does: a first delay, then a faster
// repeat, both on the window's own timers, until the button comes up or the capture goes.
LRESULT OnBarMouse(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_NCHITTEST:
      if (InRoom(hwnd, VertBarRoom(hwnd), lp)) return HTVSCROLL;
      break;
    case WM_NCMOUSEMOVE: Note(msg, wp); break;
    case WM_NCLBUTTONDOWN:
      if (wp != HTVSCROLL) break;
      g_own.pressStart = GetTickCount();
      Note(msg, wp);
      SetCapture(hwnd);
      SetTimer(hwnd, kFirstDelay, 300, nullptr);
      return 0;
    case WM_TIMER:
      Note(msg, wp);
      if (wp == kFirstDelay) {
        KillTimer(hwnd, kFirstDelay);
        SetTimer(hwnd, kRepeat, 55, nullptr);
      }
      return 0;
    case WM_MOUSEMOVE: Note(msg, wp & MK_LBUTTON); return 0;
    case WM_LBUTTONUP:
      Note(msg, 0);
      ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED:
      Note(msg, static_cast<WPARAM>(lp));
      KillTimer(hwnd, kFirstDelay);
      KillTimer(hwnd, kRepeat);
      return 0;
  }
  return CallWindowProcA(g_own.previous, hwnd, msg, wp, lp);
}

LRESULT OwnBarsProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_NCHITTEST:
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_TIMER:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: return OnBarMouse(hwnd, msg, wp, lp);
    case WM_STYLECHANGED:
      if (g_own.restyling) return 0;
      break;
    case WM_NCCALCSIZE: return TakeBarRoom(hwnd, wp, lp);
    case WM_NCPAINT:
      PaintBars(hwnd, wp);
      if (!g_own.paintPassesOn) return 0;
      break;
  }
  return CallWindowProcA(g_own.previous, hwnd, msg, wp, lp);
}

struct SideCase {
  const char* name;
  DWORD exStyle;
  std::vector<UINT> frameChange;  // what the original procedure gets when the bar appears
};
void PrintTo(const SideCase& c, std::ostream* out) { *out << c.name; }

constexpr RECT kWindow{100, 100, 400, 300};
constexpr int kBorder = 1;

class SubclassedBars : public WindowTest, public ::testing::WithParamInterface<SideCase> {
 protected:
  HWND MakeSubclassed(DWORD exStyle) {
    g_own = OwnBars{};
    const HWND hwnd = MakeTop(WS_POPUP | WS_VISIBLE | WS_BORDER, kWindow, exStyle);
    g_own.previous =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(OwnBarsProc)));
    Pump();
    log.Clear();
    return hwnd;
  }
  static void SetRange(HWND hwnd, int bar, BOOL redraw = TRUE) {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMax = 99;
    info.nPage = 10;
    info.nPos = 30;
    SetScrollInfo(hwnd, bar, &info, redraw);
  }
  static POINT Center(HWND hwnd, RECT inWindow) {
    RECT w;
    GetWindowRect(hwnd, &w);
    return {w.left + (inWindow.left + inWindow.right) / 2, w.top + (inWindow.top + inWindow.bottom) / 2};
  }
};

TEST_P(SubclassedBars, TheClientAreaIsWhatTheSubclassLeavesAndTheBarsKeepTheirState) {
  const SideCase& c = GetParam();
  const HWND hwnd = MakeSubclassed(c.exStyle);
  SetRange(hwnd, SB_VERT);  // something to scroll: the bar appears and the frame is computed again
  EXPECT_EQ(log.MessagesOf(hwnd), c.frameChange)
      << "the frame is computed between the two style changes, and their WM_STYLECHANGED stays with the subclass";
  ASSERT_EQ(g_own.infoWhileRestyled.size(), 1u);
  EXPECT_EQ(g_own.infoWhileRestyled[0].nMax, 99) << "range and position stay while the style is off";
  EXPECT_EQ(g_own.infoWhileRestyled[0].nPos, 30);
  EXPECT_TRUE(GetWindowLongA(hwnd, GWL_STYLE) & WS_VSCROLL);

  const auto size = log.Last(hwnd, WM_SIZE);
  ASSERT_TRUE(size);
  const int width = kWindow.right - kWindow.left - 2 * kBorder - kBar,
            height = kWindow.bottom - kWindow.top - 2 * kBorder;
  EXPECT_EQ(size->lp, MAKELPARAM(width, height));
  SetRange(hwnd, SB_HORZ);
  RECT client;
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, width);
  EXPECT_EQ(client.bottom, height - kBar);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  EXPECT_EQ(origin.x, kWindow.left + kBorder + (c.exStyle ? kBar : 0)) << "the bar's room lies on its side";

  // The system still knows the bars: beside the client area, active until disabled.
  SCROLLBARINFO sbi;
  ASSERT_TRUE(GetScrollBarInfo(hwnd, OBJID_VSCROLL, &sbi));
  EXPECT_EQ(sbi.rgstate[0], 0u);
  EXPECT_EQ(c.exStyle ? sbi.rcScrollBar.right : sbi.rcScrollBar.left, c.exStyle ? origin.x : origin.x + width);
  EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_BOTH);
  ASSERT_TRUE(GetScrollBarInfo(hwnd, OBJID_VSCROLL, &sbi));
  EXPECT_EQ(sbi.rgstate[0], STATE_SYSTEM_UNAVAILABLE);
  ASSERT_TRUE(GetScrollBarInfo(hwnd, OBJID_HSCROLL, &sbi));
  EXPECT_EQ(sbi.rgstate[0], 0u);

  // What the subclass passes on is hit-tested by the default procedure on the same places.
  const POINT vert = Center(hwnd, VertBarRoom(hwnd)), horz = Center(hwnd, HorzBarRoom(hwnd));
  EXPECT_EQ(SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(vert.x, vert.y)), HTVSCROLL);
  EXPECT_EQ(SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(horz.x, horz.y)), HTHSCROLL);
}

INSTANTIATE_TEST_SUITE_P(Sides, SubclassedBars,
                         ::testing::Values(SideCase{"Right",
                                                    0,
                                                    {WM_WINDOWPOSCHANGING, WM_STYLECHANGING, WM_NCCALCSIZE,
                                                     WM_STYLECHANGING, WM_WINDOWPOSCHANGED, WM_SIZE}},
                                           SideCase{"LeftWithWsExLeftScrollBar",
                                                    WS_EX_LEFTSCROLLBAR,
                                                    {WM_WINDOWPOSCHANGING, WM_STYLECHANGING, WM_NCCALCSIZE,
                                                     WM_STYLECHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}}),
                         [](const auto& info) { return std::string(info.param.name); });

class SubclassedBarsInUse : public SubclassedBars {};

COLORREF FramePixel(HWND hwnd, POINT inWindow) {
  const HDC dc = GetWindowDC(hwnd);
  const COLORREF c = GetPixel(dc, inWindow.x, inWindow.y);
  ReleaseDC(hwnd, dc);
  return c;
}

TEST_F(SubclassedBarsInUse, BarsRepaintThroughTheFrameOnlyWhenAskedAndKeepWhatTheSubclassPainted) {
  const HWND hwnd = MakeSubclassed(0);
  SetRange(hwnd, SB_VERT);
  Pump();
  const RECT bar = VertBarRoom(hwnd);
  const POINT middle{(bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2};
  ASSERT_GT(g_own.framePaints, 0);
  EXPECT_EQ(FramePixel(hwnd, middle), kBarColor);
  EXPECT_NE(FramePixel(hwnd, {kBorder + 5, kBorder + 5}), kBarColor) << "the window DC painted only the bar";

  // A position set without redraw is kept and repaints nothing.
  g_own.framePaints = 0;
  SCROLLINFO info;
  info.fMask = SIF_POS;
  info.nPos = 50;
  SetScrollInfo(hwnd, SB_VERT, &info, FALSE);
  Pump();
  EXPECT_EQ(g_own.framePaints, 0);
  info.fMask = SIF_ALL;
  GetScrollInfo(hwnd, SB_VERT, &info);
  EXPECT_EQ(info.nPos, 50);
  EXPECT_EQ(info.nMax, 99);

  // With redraw the bar's part of the frame is painted again, by the subclass alone.
  SetScrollPos(hwnd, SB_VERT, 60, TRUE);
  EXPECT_EQ(g_own.framePaints, 0) << "the repaint waits for the loop";
  Pump();
  EXPECT_EQ(g_own.framePaints, 1);
  RECT window;
  GetWindowRect(hwnd, &window);
  const POINT screenMiddle{window.left + middle.x, window.top + middle.y};
  EXPECT_TRUE(screenMiddle.x >= g_own.paintedBox.left && screenMiddle.x < g_own.paintedBox.right &&
              screenMiddle.y >= g_own.paintedBox.top && screenMiddle.y < g_own.paintedBox.bottom)
      << "the update region covers the bar";
  EXPECT_EQ(FramePixel(hwnd, middle), kBarColor) << "nothing painted the system's bar over it";
}

// The frame the original procedure paints after the subclass leaves out the bars it kept no room for.
TEST_F(SubclassedBarsInUse, TheOriginalFramePaintsNoSystemBarOverTheSubclasssBar) {
  const HWND hwnd = MakeSubclassed(0);
  g_own.paintPassesOn = true;
  SetRange(hwnd, SB_VERT);
  SetRange(hwnd, SB_HORZ);
  Pump();
  ASSERT_GT(g_own.framePaints, 0);
  for (const RECT& room : {VertBarRoom(hwnd), HorzBarRoom(hwnd)}) {
    EXPECT_EQ(FramePixel(hwnd, {room.left + 2, room.top + 2}), kBarColor);
    EXPECT_EQ(FramePixel(hwnd, {(room.left + room.right) / 2, (room.top + room.bottom) / 2}), kBarColor);
  }

  // Without the subclass the original procedure keeps the room again and paints its own bars there.
  SetWindowLongPtrA(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_own.previous));
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  const RECT c = ClientInWindow(hwnd);
  EXPECT_NE(FramePixel(hwnd, {c.right + kBar / 2 - 2, (c.top + c.bottom) / 2}), kBarColor);
}

TEST_F(SubclassedBarsInUse, APressOnTheBarRepeatsOnTheWindowsTimersAndEndsWithTheCapture) {
  const HWND hwnd = MakeSubclassed(0);
  SetRange(hwnd, SB_VERT);
  Pump();
  RECT w;
  GetWindowRect(hwnd, &w);
  const RECT room = VertBarRoom(hwnd);
  const POINT bar{w.left + (room.left + room.right) / 2, w.top + room.bottom - 10};
  const POINT lower{bar.x, bar.y - 40}, away{w.right + 50, bar.y};
  screen->MoveMouse(bar.x, bar.y);
  Pump();
  g_own.press.clear();
  screen->Press(InputEvent::Button::Left, bar.x, bar.y);
  RunFor(299);
  RunFor(56);  // the first delay and the first repeat
  screen->MoveMouse(lower.x, lower.y);
  RunFor(55);
  screen->MoveMouse(away.x, away.y);
  screen->Release(InputEvent::Button::Left, away.x, away.y);
  RunFor(500);
  const std::vector<PressEvent> want = {
      {WM_NCLBUTTONDOWN, HTVSCROLL, 0, true, bar},
      {WM_TIMER, kFirstDelay, 300, true, bar},
      {WM_TIMER, kRepeat, 355, true, bar},
      {WM_MOUSEMOVE, MK_LBUTTON, 355, true, lower},  // captured: a client message off the client area
      {WM_TIMER, kRepeat, 410, true, lower},         // a tick carries where the cursor is
      {WM_MOUSEMOVE, MK_LBUTTON, 410, true, away},
      {WM_LBUTTONUP, 0, 410, false, away},
      {WM_CAPTURECHANGED, 0, 410, false, away},  // nothing ticks after the capture went
  };
  EXPECT_EQ(g_own.press, want);
}

}  // namespace
}  // namespace win::test
