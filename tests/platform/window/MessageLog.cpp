/*
 * Records the messages that reach the test windows and gives each test a fresh, repeatable
 * environment. RecorderProc writes to the one shared log, lets the test's handler answer, and
 * otherwise falls through to the default procedure. SetUp installs a virtual clock and a headless
 * display before any window exists; TearDown takes the windows, held keys and queued messages away
 * again, since these outlive a single test.
 */
#include "tests/platform/window/MessageLog.h"

#include <algorithm>
#include <sstream>

namespace win::test {

MessageLog& MessageLog::Instance() {
  static MessageLog log;
  return log;
}

bool MessageLog::IsIgnored(UINT msg) const {
  return std::find(m_ignored.begin(), m_ignored.end(), msg) != m_ignored.end();
}

std::vector<std::pair<HWND, UINT>> MessageLog::Sequence() const {
  std::vector<std::pair<HWND, UINT>> out;
  for (const Entry& e : m_entries)
    if (!IsIgnored(e.msg)) out.emplace_back(e.hwnd, e.msg);
  return out;
}

std::vector<UINT> MessageLog::MessagesOf(HWND hwnd) const {
  std::vector<UINT> out;
  for (const Entry& e : m_entries)
    if (e.hwnd == hwnd && !IsIgnored(e.msg)) out.push_back(e.msg);
  return out;
}

// Searches backwards for the newest match and, unlike Sequence and MessagesOf, pays no heed to the
// ignore list.
std::optional<Entry> MessageLog::Last(HWND hwnd, UINT msg) const {
  for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
    if (it->hwnd == hwnd && it->msg == msg) return *it;
  return std::nullopt;
}

void MessageLog::Reset() {
  m_entries.clear();
  m_ignored.clear();
  m_recording = true;
  handler = nullptr;
}

LRESULT RecorderProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto& log = MessageLog::Instance();
  // Recorded before it is handled, so messages sent from inside the handling come later in the
  // log.
  log.Add({hwnd, msg, wp, lp});
  if (log.handler)
    if (auto answer = log.handler(hwnd, msg, wp, lp)) return *answer;
  return DefWindowProcW(hwnd, msg, wp, lp);
}

void RegisterRecorderClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASSW wc;
  wc.lpfnWndProc = RecorderProc;
  wc.lpszClassName = u"Recorder";
  RegisterClassW(&wc);
  wc.style = CS_DBLCLKS;
  wc.lpszClassName = u"RecorderDbl";
  RegisterClassW(&wc);
  wc.style = CS_NOCLOSE;
  wc.lpszClassName = u"RecorderNoClose";
  RegisterClassW(&wc);
}

std::string Describe(const std::vector<std::pair<HWND, UINT>>& seq) {
  std::ostringstream out;
  for (const auto& [h, m] : seq) out << "(" << h << ", 0x" << std::hex << m << std::dec << ") ";
  return out.str();
}

void WindowTest::SetUp() {
  SetClock(&clock);
  auto display = std::make_unique<HeadlessDisplay>(SIZE{1024, 768});
  // The backend takes ownership, so screen is only a borrowed pointer.
  screen = display.get();
  SetDisplayBackend(std::move(display));
  RegisterRecorderClasses();
  log.Reset();
  // Queries that every mouse event makes; tests that want them take them out of this list.
  log.Ignore(WM_SETCURSOR);
  log.Ignore(WM_NCHITTEST);
  log.Ignore(WM_GETMINMAXINFO);
}

void WindowTest::TearDown() {
  // Destroying the leftover windows sends messages too; they must neither be recorded nor reach
  // the test's handler.
  log.SetRecording(false);
  log.handler = nullptr;
  std::vector<HWND> tops;
  EnumWindows(
      [](HWND h, LPARAM lp) {
        reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&tops));
  for (HWND h : tops) DestroyWindow(h);
  ReleaseHeldInput();
  MSG msg;
  // Discards what is left, including the releases just queued, without dispatching it.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
  log.Reset();
  // The clock is a member of the fixture and must be let go before it dies.
  SetClock(nullptr);
}

// The key and button state outlives the screen; what a test leaves pressed would change the meaning
// of the next test's keys (a held Alt turns Tab into a system key).
void WindowTest::ReleaseHeldInput() {
  POINT at;
  GetCursorPos(&at);
  for (int vk = 1; vk < 256; ++vk) {
    // GetKeyState is negative while a key is down.
    if (GetKeyState(vk) >= 0) continue;
    if (vk == VK_LBUTTON) {
      screen->Release(InputEvent::Button::Left, at.x, at.y);
    } else if (vk == VK_RBUTTON) {
      screen->Release(InputEvent::Button::Right, at.x, at.y);
    } else if (vk == VK_MBUTTON) {
      screen->Release(InputEvent::Button::Middle, at.x, at.y);
    } else {
      screen->KeyUp(static_cast<UINT>(vk));
    }
  }
}

HWND WindowTest::MakeTop(DWORD style, RECT r, DWORD exStyle, const char16_t* cls, HWND owner) {
  return CreateWindowExW(exStyle, cls, u"top", style, r.left, r.top, r.right - r.left, r.bottom - r.top, owner, nullptr,
                         nullptr, nullptr);
}

HWND WindowTest::MakeChild(HWND parent, RECT r, DWORD style, int id) {
  return CreateWindowExW(0, u"Recorder", u"child", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

void WindowTest::Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Stops at each deadline up to and including the end, so timers tick at their own times instead of
// merging. Timers of 30 and 50 ms in RunFor(100) from 1000 stop the clock at 1030, 1050, 1060,
// 1090 and 1100.
void WindowTest::RunFor(std::uint64_t ms) {
  const std::uint64_t end = clock.NowMs() + ms;
  Pump();
  while (true) {
    const auto due = wm::NextTimerDue();
    if (!due || *due > end) break;
    clock.Set(*due);
    Pump();
  }
  clock.Set(end);
  Pump();
}

}  // namespace win::test
