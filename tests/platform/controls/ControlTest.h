#pragma once
// Standard controls on a frameless parent at (100, 100) whose procedure records every message:
// notifications (WM_COMMAND, WM_HSCROLL, WM_VSCROLL, WM_CTLCOLOR*, WM_DRAWITEM) are read back from
// the log. Points given to the helpers are in the parent's client coordinates.
#include <ostream>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/controls/Static.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {

struct Notification {
  int id;
  WORD code;
  bool operator==(const Notification&) const = default;
};

struct ScrollRequest {
  UINT msg;
  WORD code;
  int pos;
  bool operator==(const ScrollRequest&) const = default;
};

inline void PrintTo(const Notification& n, std::ostream* out) { *out << "{id " << n.id << ", code " << n.code << "}"; }
inline void PrintTo(const ScrollRequest& r, std::ostream* out) {
  *out << "{" << (r.msg == WM_VSCROLL ? "WM_VSCROLL" : "WM_HSCROLL") << ", code " << r.code << ", pos " << r.pos << "}";
}

class ControlTest : public WindowTest {
 protected:
  static constexpr POINT kOrigin{100, 100};

  void SetUp() override {
    WindowTest::SetUp();
    parent = MakeTop(WS_POPUP | WS_VISIBLE, {kOrigin.x, kOrigin.y, kOrigin.x + 400, kOrigin.y + 300});
    Pump();
    log.Clear();
  }

  HWND Make(const char16_t* cls, const char16_t* text, DWORD style, RECT r, int id = 0) {
    return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                           nullptr);
  }

  void Click(POINT p) {
    screen->Click(InputEvent::Button::Left, kOrigin.x + p.x, kOrigin.y + p.y);
    Pump();
  }
  void Press(POINT p) {
    screen->Press(InputEvent::Button::Left, kOrigin.x + p.x, kOrigin.y + p.y);
    Pump();
  }
  void MoveTo(POINT p) {
    screen->MoveMouse(kOrigin.x + p.x, kOrigin.y + p.y);
    Pump();
  }
  void Release(POINT p) {
    screen->Release(InputEvent::Button::Left, kOrigin.x + p.x, kOrigin.y + p.y);
    Pump();
  }

  // WM_COMMAND notifications that reached the parent, in order.
  std::vector<Notification> Notifications() const {
    std::vector<Notification> out;
    for (const Entry& e : log.Entries())
      if (e.hwnd == parent && e.msg == WM_COMMAND) out.push_back({LOWORD(e.wp), HIWORD(e.wp)});
    return out;
  }

  // Scroll messages that reached `to`, in order.
  std::vector<ScrollRequest> ScrollRequests(HWND to) const {
    std::vector<ScrollRequest> out;
    for (const Entry& e : log.Entries())
      if (e.hwnd == to && (e.msg == WM_HSCROLL || e.msg == WM_VSCROLL))
        out.push_back({e.msg, LOWORD(e.wp), static_cast<SHORT>(HIWORD(e.wp))});
    return out;
  }

  HWND parent = nullptr;
};

}  // namespace win::test
