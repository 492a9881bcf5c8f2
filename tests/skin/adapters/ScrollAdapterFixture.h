#pragma once
// Scroll adapters under test: raw child windows with standard scroll bars on the Pulsar-skinned form
// of AdapterTest, each of whose own procedure notes the scroll messages it gets with the virtual time.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Api.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/display/InputEvent.h"
#include "platform/gdi/Gdi.h"
#include "skin/adapters/ScrollTrackState.h"
#include "skin/adapters/acScrollWnd.h"
#include "skin/paint/BackgroundQuery.h"
#include "tests/skin/adapters/AdapterFixture.h"

namespace skin::test {

namespace scrolltest {

using Button = win::InputEvent::Button;

constexpr int kArrow = 16;  // the platform's SM_CXHSCROLL

struct ScrollEvent {
  win::UINT msg;
  win::WORD code;
  int pos;
  std::uint64_t at;  // virtual milliseconds since the mark
  bool operator==(const ScrollEvent&) const = default;
};

inline void PrintTo(const ScrollEvent& e, std::ostream* os) {
  *os << (e.msg == win::WM_VSCROLL ? "V" : "H") << "(" << e.code << ", " << e.pos << ") at " << e.at;
}

struct ScrollTarget {
  std::vector<ScrollEvent> events;
  std::vector<win::UINT> seen;  // every message that reached the procedure
  // The scroll messages with the skin commands around them: "before 1", "V 1 lp 0", "after 1".
  std::vector<std::string> order;
  bool takesScrollCommand = false;    // answers CmdBeforeScroll with 1
  cl::TBitmap* background = nullptr;  // answers CmdGetBackground with this picture of the whole window
  std::uint64_t mark = 0;
};

inline ScrollTarget& Target() {
  static ScrollTarget target;
  return target;
}

// Scrolls like a list: the position of a scroll request is taken into the window's scroll state.
inline win::LRESULT TargetProc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  Target().seen.push_back(msg);
  if (IsSkinCommand(msg)) {
    const win::WORD command = SkinCommandCode(wp);
    if (command == CmdBeforeScroll || command == CmdAfterScroll) {
      Target().order.push_back((command == CmdBeforeScroll ? "before " : "after ") +
                               std::to_string(win::LOWORD(static_cast<win::DWORD>(lp))));
      return command == CmdBeforeScroll && Target().takesScrollCommand ? 1 : 0;
    }
    if (command == CmdGetBackground && Target().background && lp) {
      auto& query = *reinterpret_cast<BackgroundQuery*>(lp);
      query.Kind = BackgroundBitmap;
      query.Bitmap = Target().background;
      query.OffsetX = query.OffsetY = 0;
      return 0;
    }
  }
  if (msg == win::WM_VSCROLL || msg == win::WM_HSCROLL) {
    const auto code = win::LOWORD(wp);
    const int bar = msg == win::WM_VSCROLL ? win::SB_VERT : win::SB_HORZ;
    win::SCROLLINFO si;
    si.fMask = win::SIF_ALL;
    win::GetScrollInfo(wnd, bar, &si);
    const int pos = code == win::SB_THUMBTRACK || code == win::SB_THUMBPOSITION || code == win::SB_ENDSCROLL
                        ? static_cast<int>(win::HIWORD(wp))
                        : si.nPos;
    Target().events.push_back({msg, code, pos, win::GetTickCount() - Target().mark});
    Target().order.push_back((msg == win::WM_VSCROLL ? "V " : "H ") + std::to_string(code) + " lp " +
                             std::to_string(lp));
    return 0;
  }
  return win::DefWindowProcA(wnd, msg, wp, lp);
}

inline constexpr const char* TargetClassName = "VespScrollTarget";

class ScrollAdapterTest : public adaptertest::AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    ResetTrackState();
    Target() = {};
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = TargetProc;
    wc.lpszClassName = TargetClassName;
    win::RegisterClassA(&wc);
  }
  void TearDown() override {
    adapter.reset();
    if (win::IsWindow(wnd)) win::DestroyWindow(wnd);
    win::UnregisterClassA(TargetClassName, nullptr);
    ResetTrackState();
    AdapterTest::TearDown();
  }

  // A bordered child of the form at r (form client coordinates) with the scroll styles in Style, 100
  // lines of which 10 show, and its adapter.
  win::HWND MakeScrolled(win::DWORD style, cl::TRect r = {10, 10, 130, 130}, win::DWORD exStyle = 0) {
    wnd = win::CreateWindowExA(exStyle, TargetClassName, "", win::WS_CHILD | win::WS_VISIBLE | win::WS_BORDER | style,
                               r.left, r.top, r.right - r.left, r.bottom - r.top, form->Handle(), nullptr, nullptr,
                               nullptr);
    // A range shows the window's bar: only the bars of the style get one.
    if (style & win::WS_HSCROLL) SetRange(win::SB_HORZ, 0, 99, 10, 0);
    if (style & win::WS_VSCROLL) SetRange(win::SB_VERT, 0, 99, 10, 0);
    adapter = CreateAdapter<TacScrollWnd>({wnd, nullptr, manager, "EDIT", true});
    Pump();
    return wnd;
  }
  void SetRange(int bar, int nMin, int nMax, unsigned page, int pos) {
    win::SCROLLINFO si;
    si.fMask = win::SIF_ALL;
    si.nMin = nMin;
    si.nMax = nMax;
    si.nPage = page;
    si.nPos = pos;
    win::SetScrollInfo(wnd, bar, &si, win::TRUE);
  }
  int Pos(int bar) const { return win::GetScrollPos(wnd, bar); }
  win::RECT WindowRect() const {
    win::RECT r{};
    win::GetWindowRect(wnd, &r);
    return r;
  }
  // The client rectangle in screen coordinates.
  win::RECT ClientRect() const {
    win::RECT r{};
    win::GetClientRect(wnd, &r);
    win::MapWindowPoints(wnd, nullptr, reinterpret_cast<win::POINT*>(&r), 2);
    return r;
  }
  void RunFor(std::uint64_t ms) {
    const std::uint64_t end = clock.NowMs() + ms;
    Pump();
    while (true) {
      const auto due = win::wm::NextTimerDue();
      if (!due || *due > end) break;
      clock.Set(*due);
      Pump();
    }
    clock.Set(end);
    Pump();
  }
  // What the window shows of a screen rectangle, read through its window DC.
  std::vector<win::COLORREF> Pixels(const win::RECT& screenRect) const {
    const win::RECT w = WindowRect();
    const win::HDC dc = win::GetWindowDC(wnd);
    std::vector<win::COLORREF> pixels;
    for (int y = screenRect.top; y < screenRect.bottom; ++y)
      for (int x = screenRect.left; x < screenRect.right; ++x)
        pixels.push_back(win::GetPixel(dc, x - w.left, y - w.top));
    win::ReleaseDC(wnd, dc);
    return pixels;
  }
  void Mark() {
    Target().events.clear();
    Target().seen.clear();
    Target().order.clear();
    Target().mark = win::GetTickCount();
  }

  win::HWND wnd = nullptr;
  TacAdapterPtr<TacScrollWnd> adapter;
};

}  // namespace scrolltest

}  // namespace skin::test
