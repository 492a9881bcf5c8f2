/*
 * Checks how messages travel: sent ones run at once inside the call, posted ones, timers and input
 * wait for the loop, and hooks see them on the way. Time is virtual, so a wait for a timer jumps
 * to its deadline, and a wait that nothing can end throws instead of hanging. Hook and timer
 * callbacks are plain functions that cannot capture, so they share their handles and records with
 * the tests through globals, which a test sets or clears before use. Session-end signals are
 * raised in forked children to keep their handlers out of the test process.
 */
#include <algorithm>
#include <csignal>
#include <stdexcept>

#include "platform/clock/Sleep.h"
#include "platform/system/SessionEnd.h"
#include "tests/platform/system/ChildProcess.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

using Seq = std::vector<std::pair<HWND, UINT>>;

class Loop : public WindowTest {};

TEST_F(Loop, SendIsSynchronousAndReentrant) {
  const HWND a = MakeTop();
  const HWND b = MakeTop();
  // Each call sends the next one before it returns. wParam runs 0, 1, 2, 3; the innermost call
  // answers 1 and the three around it add 10 each, which makes 31. All but the first go to b, so b
  // is entered again while it is still handling a message.
  log.handler = [b](HWND hwnd, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_USER) return std::nullopt;
    if (wp < 3) return SendMessageW(hwnd == b ? hwnd : b, WM_USER, wp + 1, 0) + 10;
    return 1;
  };
  log.Clear();
  EXPECT_EQ(SendMessageW(a, WM_USER, 0, 0), 31);
  const Seq expected = {{a, WM_USER}, {b, WM_USER}, {b, WM_USER}, {b, WM_USER}};
  EXPECT_EQ(log.Sequence(), expected);
}

TEST_F(Loop, PostedMessagesWaitForTheLoopInOrderAndQuitEndsIt) {
  const HWND hwnd = MakeTop();
  log.Clear();
  PostMessageW(hwnd, WM_USER + 1, 0, 0);
  PostMessageA(hwnd, WM_USER + 2, 0, 0);
  EXPECT_TRUE(log.Sequence().empty());
  MSG msg;
  // PM_NOREMOVE leaves the message in the queue, so the loop below still gets both in their posted
  // order.
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER + 2, WM_USER + 2, PM_NOREMOVE)) << "a filter skips earlier messages";
  EXPECT_EQ(msg.message, WM_USER + 2u);
  // Asked for while two messages are still waiting. The quit must not overtake them, and
  // GetMessageW returns false only when it reaches it.
  PostQuitMessage(3);
  std::vector<UINT> got;
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    got.push_back(msg.message);
    DispatchMessageW(&msg);
  }
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_EQ(got, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
  EXPECT_EQ(log.Sequence(), (Seq{{hwnd, WM_USER + 1}, {hwnd, WM_USER + 2}}));
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) << "the quit is taken once";
}

// Signals end the session in child processes: the handlers they install stay for a process's life.
TEST_F(Loop, ASessionEndSignalBecomesEndSessionForEveryTopLevelWindowAndASecondOneEndsAtOnce) {
  const HWND a = MakeTop();
  const HWND b = MakeTop();
  MakeChild(a, {0, 0, 10, 10});  // gets none
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    // The child process starts with a copy of the windows made above, so the handles can be
    // compared inside it. Its exit code tells the failures apart: 1 for the wrong set of windows,
    // 2 for a message left in the queue.
    ForkedChild first([&] {
      CatchSessionEndSignals();
      log.Clear();
      raise(signal);
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
      std::vector<HWND> ended;
      for (const Entry& e : log.Entries())
        if (e.msg == WM_ENDSESSION && e.wp == TRUE) ended.push_back(e.hwnd);
      // Only the set of windows counts, not the order in which they were told, so both lists are
      // sorted.
      std::sort(ended.begin(), ended.end());
      std::vector<HWND> tops{a, b};
      std::sort(tops.begin(), tops.end());
      if (ended != tops) return 1;
      return PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) ? 2 : 0;
    });
    EXPECT_EQ(first.Wait(), 0);
    // No message is taken between the two signals, so the first is still pending when the second
    // arrives. That one must end the process by the signal itself, which Wait reports as the
    // negative signal number.
    ForkedChild twice([&] {
      CatchSessionEndSignals();
      raise(signal);
      raise(signal);
      return 0;
    });
    EXPECT_EQ(twice.Wait(), -signal);
  }
}

TEST_F(Loop, ADestroyedWindowLosesItsPostedMessages) {
  const HWND hwnd = MakeTop();
  PostMessageW(hwnd, WM_USER, 0, 0);
  DestroyWindow(hwnd);
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Loop, RegisteredMessagesAreStableAndCaseBlind) {
  const UINT a = RegisterWindowMessageA("TaskbarCreated");
  // Registered messages live from 0xC000 to 0xFFFF, clear of the numbers that programs choose from
  // WM_USER and WM_APP.
  EXPECT_GE(a, 0xC000u);
  EXPECT_LE(a, 0xFFFFu);
  EXPECT_EQ(RegisterWindowMessageW(u"TaskbarCreated"), a);
  EXPECT_EQ(RegisterWindowMessageA("TASKBARCREATED"), a);
  EXPECT_NE(RegisterWindowMessageA("SM_ALPHACMD"), a);
  EXPECT_EQ(RegisterWindowMessageA(""), 0u);
}

// Shared by all uses of TimerCallback, so a test that counts ticks clears it first.
std::vector<std::pair<UINT_PTR, std::uint64_t>> g_ticks;
void TimerCallback(HWND, UINT, UINT_PTR id, DWORD) { g_ticks.emplace_back(id, GetTickCount()); }

TEST_F(Loop, TimersTickInOrderOnTheVirtualClock) {
  const HWND hwnd = MakeTop();
  const std::uint64_t start = clock.NowMs();
  SetTimer(hwnd, 1, 30, nullptr);
  SetTimer(hwnd, 2, 50, nullptr);
  log.Clear();
  RunFor(100);
  std::vector<std::pair<WPARAM, std::uint64_t>> ticks;
  for (const Entry& e : log.Entries())
    if (e.msg == WM_TIMER) ticks.emplace_back(e.wp, 0);
  const std::vector<WPARAM> order = [&] {
    std::vector<WPARAM> o;
    for (auto& t : ticks) o.push_back(t.first);
    return o;
  }();
  EXPECT_EQ(order, (std::vector<WPARAM>{1, 2, 1, 1, 2}));  // at 30, 50, 60, 90, 100
  EXPECT_EQ(clock.NowMs(), start + 100);
  EXPECT_TRUE(KillTimer(hwnd, 1));
  EXPECT_FALSE(KillTimer(hwnd, 1));
  log.Clear();
  // Timer 2 last ticked at 100 and is due again at 150, exactly where this run ends. The end
  // counts, so one tick comes.
  RunFor(50);
  EXPECT_EQ(log.MessagesOf(hwnd), (std::vector<UINT>{WM_TIMER}));
}

TEST_F(Loop, ALateLoopGetsOneTickNotABurst) {
  const HWND hwnd = MakeTop();
  SetTimer(hwnd, 9, 10, nullptr);
  log.Clear();
  // Nine deadlines pass, from 10 to 90 ms, before the loop looks again.
  clock.Advance(95);
  Pump();
  EXPECT_EQ(log.MessagesOf(hwnd), (std::vector<UINT>{WM_TIMER}));
}

TEST_F(Loop, CallbacksRunOnlyFromTheLoopAndAKilledTimersQueuedTickIsDropped) {
  g_ticks.clear();
  // Without a window the requested number does not count; the returned id is the one to kill.
  const UINT_PTR id = SetTimer(nullptr, 0, 20, TimerCallback);
  ASSERT_NE(id, 0u);
  clock.Advance(25);
  EXPECT_TRUE(g_ticks.empty()) << "time passing alone calls nothing";
  MSG msg;
  // Only looks at the tick. It stays pending, so KillTimer has something to take back.
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_TIMER);
  EXPECT_TRUE(KillTimer(nullptr, id));
  Pump();
  EXPECT_TRUE(g_ticks.empty()) << "the tick queued before KillTimer is gone";
  const UINT_PTR second = SetTimer(nullptr, 0, 20, TimerCallback);
  EXPECT_NE(second, id);
  // Deadlines at 20 and 40 ms fall within the 45, the next at 60 does not.
  RunFor(45);
  EXPECT_EQ(g_ticks.size(), 2u);
  KillTimer(nullptr, second);
  // A tick already taken from the queue but dispatched after KillTimer does not run either.
  const UINT_PTR third = SetTimer(nullptr, 0, 20, TimerCallback);
  clock.Advance(20);
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  KillTimer(nullptr, third);
  // The message is already in the test's hands, so KillTimer could not remove it. Dispatching it
  // must find the timer gone, and the count stays at two.
  DispatchMessageW(&msg);
  EXPECT_EQ(g_ticks.size(), 2u);
}

TEST_F(Loop, SleepLetsTheClockRunWithoutHandlingMessages) {
  const HWND hwnd = MakeTop();
  const std::uint64_t start = clock.NowMs();
  SetTimer(hwnd, 3, 10, nullptr);
  log.Clear();
  // The two sleeps pass the deadline at 10 ms, but the tick has to wait until the loop runs.
  Sleep(8);
  Sleep(8);
  EXPECT_EQ(clock.NowMs(), start + 16);
  EXPECT_TRUE(log.MessagesOf(hwnd).empty());
  Pump();
  EXPECT_EQ(log.MessagesOf(hwnd), (std::vector<UINT>{WM_TIMER}));
}

TEST_F(Loop, TimersOfADestroyedWindowStop) {
  const HWND hwnd = MakeTop();
  SetTimer(hwnd, 1, 10, nullptr);
  DestroyWindow(hwnd);
  // With no timer left there is no deadline either, so a loop has nothing to wait for.
  EXPECT_FALSE(wm::NextTimerDue().has_value());
}

TEST_F(Loop, GetMessageWaitsForTheNextTimerWithoutSpinning) {
  const HWND hwnd = MakeTop();
  const std::uint64_t start = clock.NowMs();
  SetTimer(hwnd, 4, 250, nullptr);
  MSG msg;
  ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_TIMER);
  EXPECT_EQ(clock.NowMs(), start + 250) << "the virtual clock jumped straight to the deadline";
  KillTimer(hwnd, 4);
  // The queue is empty and no timer is left. On a virtual clock no outside event can end the wait,
  // so it throws.
  EXPECT_THROW(GetMessageW(&msg, nullptr, 0, 0), std::logic_error) << "nothing can ever come";
}

// Passes the test's virtual clock through and stops a loop that reads it without end, so that a
// loop that spins fails its test instead of hanging it.
class GuardedClock final : public Clock {
 public:
  explicit GuardedClock(VirtualClock& inner) : m_inner(inner) {}
  // Counts every read, which is why the counter is mutable in a const method. Time itself comes
  // from the fixture's clock, so Advance and RunFor still work through the guard.
  std::uint64_t NowMs() const override {
    if (++m_reads > kMostReads) throw std::runtime_error("the message loop spins");
    return m_inner.NowMs();
  }
  void SleepUntil(std::uint64_t deadline) override { m_inner.SleepUntil(deadline); }
  bool IsVirtual() const override { return true; }

 private:
  static constexpr int kMostReads = 10000;
  VirtualClock& m_inner;
  mutable int m_reads = 0;
};

class FilteredLoop : public Loop {
 protected:
  void SetUp() override {
    // The base installs the plain virtual clock, so the guard must be set after it. TearDown of
    // the base detaches whichever clock is in place, before the guard is destroyed.
    Loop::SetUp();
    SetClock(&guard);
  }
  GuardedClock guard{clock};
};

TEST_F(FilteredLoop, GetMessageForOneWindowReadsPastInputForAnother) {
  const HWND a = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND b = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {500, 100, 700, 300});
  Pump();
  // The first point lies in a, the second in b, so the message wanted by the filter waits behind
  // one that it does not want.
  screen->MoveMouse(200, 200);
  screen->MoveMouse(600, 200);
  MSG msg;
  ASSERT_TRUE(GetMessageW(&msg, b, 0, 0));
  EXPECT_EQ(msg.hwnd, b);
  EXPECT_EQ(msg.message, WM_MOUSEMOVE);
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, a) << "the input passed over is kept";
  EXPECT_EQ(msg.message, WM_MOUSEMOVE);
}

TEST_F(FilteredLoop, GetMessageForOneWindowFindsThePaintOfItsChildBehindAnotherWindow) {
  const HWND lower = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND child = MakeChild(lower, {10, 10, 60, 40});
  const HWND upper = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {500, 100, 700, 300});
  Pump();
  InvalidateRect(child, nullptr, TRUE);
  InvalidateRect(upper, nullptr, TRUE);
  MSG msg;
  // Makes sure that the upper window comes first without a filter, so the call for lower really
  // has to look past it.
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  ASSERT_EQ(msg.hwnd, upper) << "without a filter the upper window paints first";
  // A window filter takes in the children of that window, so lower gets the paint of its child.
  ASSERT_TRUE(GetMessageW(&msg, lower, 0, 0));
  EXPECT_EQ(msg.hwnd, child);
  EXPECT_EQ(msg.message, WM_PAINT);
}

TEST_F(FilteredLoop, AFilterThatLeavesOutWmTimerIsNotWokenByADueTimer) {
  const HWND hwnd = MakeTop();
  SetTimer(hwnd, 1, 10, nullptr);
  clock.Advance(20);
  MSG msg;
  // The timer is overdue and stays so, since this filter cannot take its tick. A loop that kept
  // waking for it would run into the guard's runtime_error instead of this logic_error.
  EXPECT_THROW(GetMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST), std::logic_error) << "only input could come";
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_TIMER) << "the timer still ticks for a loop that takes it";
}

HHOOK g_getMessage = nullptr;
LRESULT GetMessageHook(int code, WPARAM wp, LPARAM lp) {
  auto* msg = reinterpret_cast<MSG*>(lp);
  // lParam points to the very message that the caller will get, so a change here reaches the
  // dispatch. Checking for PM_REMOVE leaves messages alone that are only looked at.
  if (wp == PM_REMOVE && msg->message == WM_USER) msg->message = WM_USER + 5;  // hooks may rewrite
  return CallNextHookEx(g_getMessage, code, wp, lp);
}

TEST_F(Loop, GetMessageHookSeesAndMayChangeEveryRetrievedMessage) {
  const HWND hwnd = MakeTop();
  g_getMessage = SetWindowsHookExW(WH_GETMESSAGE, GetMessageHook, nullptr, 0);
  PostMessageW(hwnd, WM_USER, 0, 0);
  log.Clear();
  Pump();
  UnhookWindowsHookEx(g_getMessage);
  EXPECT_EQ(log.MessagesOf(hwnd), (std::vector<UINT>{WM_USER + 5}));
}

// Two CBT hooks; the newer one unhooks itself inside its call and still passes on.
std::vector<std::string> g_hookCalls;
HHOOK g_older = nullptr, g_newer = nullptr;
LRESULT OlderHook(int code, WPARAM wp, LPARAM lp) {
  g_hookCalls.push_back("older");
  return CallNextHookEx(g_older, code, wp, lp);
}
LRESULT NewerHook(int code, WPARAM wp, LPARAM lp) {
  g_hookCalls.push_back("newer");
  // The handle is passed on after its hook was removed, and the chain must still find the older
  // hook from it.
  UnhookWindowsHookEx(g_newer);
  return CallNextHookEx(g_newer, code, wp, lp);
}

TEST_F(Loop, HooksChainNewestFirstAndMayUnhookInsideTheirCall) {
  g_hookCalls.clear();
  g_older = SetWindowsHookExA(WH_CBT, OlderHook, nullptr, 0);
  g_newer = SetWindowsHookExA(WH_CBT, NewerHook, nullptr, 0);
  // The window is not visible, so it is created but not activated, and each hook is called just
  // once.
  const HWND first = MakeTop(WS_POPUP);
  EXPECT_EQ(g_hookCalls, (std::vector<std::string>{"newer", "older"}));
  g_hookCalls.clear();
  MakeTop(WS_POPUP);
  EXPECT_EQ(g_hookCalls, (std::vector<std::string>{"older"}));
  // The hook removed itself during its call, so a second removal has to fail.
  EXPECT_FALSE(UnhookWindowsHookEx(g_newer));
  EXPECT_TRUE(UnhookWindowsHookEx(g_older));
  g_hookCalls.clear();
  DestroyWindow(first);
  EXPECT_TRUE(g_hookCalls.empty());
}

// What a WH_CALLWNDPROCRET hook was shown: window, message and the procedure's answer.
struct Answered {
  HWND hwnd;
  UINT message;
  LRESULT result;
  bool operator==(const Answered&) const = default;
};
std::vector<Answered> g_answered;
HHOOK g_callWndProcRet = nullptr;
LRESULT CallWndProcRetHook(int code, WPARAM wp, LPARAM lp) {
  const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lp);
  // Keeps the program's own messages and one that the system sends; the rest of the traffic would
  // only clutter the comparison.
  if (sent->message >= WM_USER || sent->message == WM_WINDOWPOSCHANGED)
    g_answered.push_back({sent->hwnd, sent->message, sent->lResult});
  return CallNextHookEx(g_callWndProcRet, code, wp, lp);
}

TEST_F(Loop, CallWndProcRetHookSeesSentMessagesWithTheirAnswerButNotPostedOnes) {
  const HWND hwnd = MakeTop(WS_POPUP);
  log.handler = [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_USER + 1) return 7;
    return std::nullopt;
  };
  g_answered.clear();
  g_callWndProcRet = SetWindowsHookExW(WH_CALLWNDPROCRET, CallWndProcRetHook, nullptr, 0);
  // Posted, then dispatched by Pump while the hook is in place, so its absence below shows that
  // dispatching does not count as sending.
  PostMessageW(hwnd, WM_USER + 2, 0, 0);
  Pump();
  EXPECT_EQ(SendMessageW(hwnd, WM_USER + 1, 0, 0), 7);
  // Sent by the system as well as by the program.
  SetWindowPos(hwnd, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  UnhookWindowsHookEx(g_callWndProcRet);
  // Sent after the hook is gone and therefore not in the expected list.
  SendMessageW(hwnd, WM_USER + 1, 0, 0);
  EXPECT_EQ(g_answered, (std::vector<Answered>{{hwnd, WM_USER + 1, 7}, {hwnd, WM_WINDOWPOSCHANGED, 0}}));
}

// The CBT hook sees a window that already takes messages and can be subclassed.
WNDPROC g_beforeHook = nullptr;
HHOOK g_cbt = nullptr;
LRESULT HookSubclass(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // Adds its mark before calling the old procedure, so in the log it stands ahead of the
  // WM_NCCREATE that RecorderProc records.
  if (msg == WM_NCCREATE) MessageLog::Instance().Add({hwnd, WM_USER + 100, 0, 0});
  return CallWindowProcW(g_beforeHook, hwnd, msg, wp, lp);
}
LRESULT SubclassingCbt(int code, WPARAM wp, LPARAM lp) {
  const auto hwnd = reinterpret_cast<HWND>(wp);
  // The offset lifts hook codes above real message numbers, so both can share one log without
  // being confused.
  MessageLog::Instance().Add({hwnd, kCbtBase + static_cast<UINT>(code), wp, lp});
  if (code == HCBT_CREATEWND) {
    // Sent before the subclassing, so the original procedure must receive it although WM_NCCREATE
    // has not come yet.
    SendMessageW(hwnd, WM_USER + 7, 0, 0);
    g_beforeHook =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(HookSubclass)));
  }
  return CallNextHookEx(g_cbt, code, wp, lp);
}

TEST_F(Loop, CbtHookComesBeforeCreationDestructionAndActivation) {
  g_cbt = SetWindowsHookExW(WH_CBT, SubclassingCbt, nullptr, 0);
  log.Clear();
  const HWND hwnd = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  EXPECT_EQ(GetActiveWindow(), hwnd);
  DestroyWindow(hwnd);
  UnhookWindowsHookEx(g_cbt);
  const auto seq = log.Sequence();
  // The hook call comes first, then the message that it sends, then the mark of the new procedure,
  // and only then WM_NCCREATE itself. This order proves that the subclass was in place for the
  // first creation message.
  const Seq head = {{hwnd, kCbtBase + HCBT_CREATEWND}, {hwnd, WM_USER + 7}, {hwnd, WM_USER + 100}, {hwnd, WM_NCCREATE}};
  ASSERT_GE(seq.size(), head.size());
  EXPECT_EQ(Seq(seq.begin(), seq.begin() + 4), head) << Describe(seq);
  auto index = [&](UINT m) {
    return std::find_if(seq.begin(), seq.end(), [m](auto& e) { return e.second == m; }) - seq.begin();
  };
  EXPECT_LT(index(kCbtBase + HCBT_ACTIVATE), index(WM_NCACTIVATE));
  EXPECT_LT(index(kCbtBase + HCBT_ACTIVATE), index(WM_ACTIVATE));
  EXPECT_LT(index(kCbtBase + HCBT_DESTROYWND), index(WM_DESTROY));
  EXPECT_EQ(seq.back(), (std::pair<HWND, UINT>{hwnd, WM_NCDESTROY}));
}

LRESULT VetoActivation(int code, WPARAM wp, LPARAM lp) {
  // A nonzero answer refuses the activation, and the chain ends here. Other codes are passed on.
  if (code == HCBT_ACTIVATE) return 1;
  return CallNextHookEx(g_cbt, code, wp, lp);
}

TEST_F(Loop, ACbtHookCanVetoActivation) {
  const HWND a = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND b = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ASSERT_EQ(GetActiveWindow(), b);
  g_cbt = SetWindowsHookExW(WH_CBT, VetoActivation, nullptr, 0);
  log.Clear();
  EXPECT_EQ(SetActiveWindow(a), nullptr);
  UnhookWindowsHookEx(g_cbt);
  EXPECT_EQ(GetActiveWindow(), b);
  // The refusal comes before anything is sent: neither window hears of activation or focus, and a
  // is not even raised.
  EXPECT_TRUE(log.Sequence().empty()) << Describe(log.Sequence());
}

}  // namespace
}  // namespace win::test
