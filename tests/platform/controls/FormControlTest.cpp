/*
 * Drives standard controls on a form through scripted mouse and keyboard input, then filters what
 * the form's window received out of the message log. The click, type and key helpers here pump
 * messages before they return, so a test can check the log or the control's state at once. SetUp
 * has to run before Make, because form becomes the parent of each new control.
 */
#include "tests/platform/controls/FormControlTest.h"

namespace win::test {

void FormControlTest::SetUp() {
  WindowTest::SetUp();
  form = MakeTop(WS_POPUP | WS_VISIBLE, {50, 50, 450, 350});
  Pump();
  // Drops what creating and showing the form logged, so that tests see their own messages.
  log.Clear();
}

HWND FormControlTest::Make(const char16_t* cls, DWORD style, RECT r, int id, const char16_t* text) {
  return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

std::vector<WORD> FormControlTest::Notifications(HWND control) const {
  std::vector<WORD> out;
  for (const Entry& e : log.Entries())
    if (e.hwnd == form && e.msg == WM_COMMAND && reinterpret_cast<HWND>(e.lp) == control) out.push_back(HIWORD(e.wp));
  return out;
}

std::vector<Entry> FormControlTest::FormMessages(UINT msg) const {
  std::vector<Entry> out;
  for (const Entry& e : log.Entries())
    if (e.hwnd == form && e.msg == msg) out.push_back(e);
  return out;
}

POINT FormControlTest::ScreenPoint(HWND hwnd, int x, int y) const {
  POINT p{x, y};
  ClientToScreen(hwnd, &p);
  return p;
}

void FormControlTest::ClickAt(HWND hwnd, int x, int y) {
  const POINT p = ScreenPoint(hwnd, x, y);
  screen->MoveMouse(p.x, p.y);
  screen->Click(InputEvent::Button::Left, p.x, p.y);
  Pump();
}

void FormControlTest::DoubleClickAt(HWND hwnd, int x, int y) {
  ClickAt(hwnd, x, y);
  // A small step of the test clock, so that the second click still falls within the double-click
  // time.
  clock.Advance(50);
  ClickAt(hwnd, x, y);
}

void FormControlTest::Type(std::u16string_view text) {
  for (char16_t ch : text) screen->TypeChar(ch);
  Pump();
}

void FormControlTest::Key(UINT vk, char16_t ch) {
  screen->KeyDown(vk, ch);
  screen->KeyUp(vk);
  Pump();
}

std::u16string FormControlTest::TextOf(HWND hwnd) const {
  std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, u'\0');
  // The buffer had one extra unit for the terminator; resizing to the copied count drops it again.
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace win::test
