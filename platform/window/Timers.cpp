/*
 * Keeps a list of timers and turns those that are due into queued ticks. NextTimerDue tells when
 * the next one falls due and QueueDueTimers queues it; both pass over a timer whose last tick is
 * still waiting. A timer is known by its window and id together.
 */
#include "platform/window/Timers.h"

#include <algorithm>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Window.h"

namespace win {
namespace wm {
namespace {

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT interval;
  TIMERPROC proc;
  std::uint64_t due;
  std::uint64_t order;
};

struct Timers {
  std::vector<Timer> list;
  std::uint64_t created = 0;
  UINT_PTR nextThreadId = 1;
};

Timers& State() {
  static Timers timers;
  return timers;
}

auto Locate(HWND hwnd, UINT_PTR id) {
  auto& list = State().list;
  return std::find_if(list.begin(), list.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

}  // namespace

std::optional<std::uint64_t> NextTimerDue() {
  std::optional<std::uint64_t> next;
  for (const Timer& t : State().list)
    if (!HasQueuedTick(t.hwnd, t.id) && (!next || t.due < *next)) next = t.due;
  return next;
}

void QueueDueTimers() {
  const std::uint64_t now = CurrentClock().NowMs();
  // These pointers into the list hold as long as no timer is added or removed before the loop
  // below ends.
  std::vector<Timer*> due;
  for (Timer& t : State().list)
    if (t.due <= now && !HasQueuedTick(t.hwnd, t.id)) due.push_back(&t);
  // Earliest first; timers due at the same millisecond go in order of creation.
  std::sort(due.begin(), due.end(),
            [](const Timer* a, const Timer* b) { return a->due != b->due ? a->due < b->due : a->order < b->order; });
  for (Timer* t : due) {
    QueueTimerTick(t->hwnd, t->id, t->proc);
    // A late loop gets one tick, not a burst.
    t->due += t->interval;
    // With an interval of 50, a tick due at 1000 and handled at 1030 is next due at 1050; handled
    // at 1120, it is next due at 1170.
    if (t->due <= now) t->due = now + t->interval;
  }
}

bool IsTimerAlive(HWND hwnd, UINT_PTR id) { return Locate(hwnd, id) != State().list.end(); }

void KillWindowTimers(HWND hwnd) {
  std::erase_if(State().list, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

}  // namespace wm

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (hwnd && !IsWindow(hwnd)) return 0;
  auto& s = wm::State();
  // Without a window the given id is ignored and a fresh one assigned, so each such call makes a
  // new timer.
  if (!hwnd) id = s.nextThreadId++;
  const UINT interval = std::max<UINT>(elapse, 10);
  const std::uint64_t due = CurrentClock().NowMs() + interval;
  auto found = wm::Locate(hwnd, id);
  // Setting an existing timer again restarts its wait from now but keeps its creation number.
  if (found != s.list.end()) {
    found->interval = interval;
    found->proc = proc;
    found->due = due;
  } else {
    s.list.push_back({hwnd, id, interval, proc, due, s.created++});
  }
  return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto& s = wm::State();
  auto found = wm::Locate(hwnd, id);
  if (found == s.list.end()) return FALSE;
  s.list.erase(found);
  wm::DropTimerTick(hwnd, id);
  return TRUE;
}

// The cast makes the count wrap to 0 after 2^32 ms, about 49.7 days.
DWORD GetTickCount() { return static_cast<DWORD>(CurrentClock().NowMs()); }

}  // namespace win
