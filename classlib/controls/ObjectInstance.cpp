/*
 * Turns a window method into a plain window procedure address, which the system needs and which
 * has no room for an object pointer. Each of the 1024 compiled procedures knows only its own slot
 * number; MakeObjectInstance fills a free slot and returns the procedure of the same index, and
 * CallSlot looks the method up at each message. AllocateHWnd joins such a procedure to a hidden
 * window, and DeallocateHWnd undoes both.
 */
#include "classlib/controls/ObjectInstance.h"

#include <array>
#include <memory>
#include <utility>

#include "classlib/Exceptions.h"
#include "classlib/controls/Control.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"

namespace cl {

namespace {

// Procedures are functions made at compile time, one per slot; a slot holds the method.
constexpr std::size_t kInstanceCount = 1024;

std::array<std::shared_ptr<const TWndMethod>, kInstanceCount>& Slots() {
  static std::array<std::shared_ptr<const TWndMethod>, kInstanceCount> slots;
  return slots;
}

// Kept out of line: the procedures only pass their slot on, so the 1024 of them stay cheap to compile.
[[gnu::noinline]] win::LRESULT CallSlot(std::size_t index, win::HWND hwnd, win::UINT msg, win::WPARAM wp,
                                        win::LPARAM lp) {
  // Held for the call: the method may free its own instance while it runs.
  const std::shared_ptr<const TWndMethod> method = Slots()[index];
  // The procedure of a freed slot may still be set on a window, whose messages then get the
  // default handling.
  if (!method) return win::DefWindowProcA(hwnd, msg, wp, lp);
  TMessage message{msg, wp, lp, 0};
  try {
    (*method)(message);
  } catch (...) {
    // Exceptions must not pass through the system's code that called the procedure; the result
    // stays whatever the method had set, at first 0.
    HandleWindowProcException(nullptr);
  }
  return message.Result;
}

template <std::size_t Index>
win::LRESULT InstanceProc(win::HWND hwnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  return CallSlot(Index, hwnd, msg, wp, lp);
}

template <std::size_t... Index>
constexpr std::array<win::WNDPROC, sizeof...(Index)> MakeProcedures(std::index_sequence<Index...>) {
  return {&InstanceProc<Index>...};
}

constexpr std::array<win::WNDPROC, kInstanceCount> kProcedures =
    MakeProcedures(std::make_index_sequence<kInstanceCount>());

constexpr const char* kUtilityClassName = "TPUtilWindow";

}  // namespace

win::WNDPROC MakeObjectInstance(TWndMethod method) {
  auto& slots = Slots();
  for (std::size_t i = 0; i < kInstanceCount; ++i) {
    if (slots[i]) continue;
    slots[i] = std::make_shared<const TWndMethod>(std::move(method));
    return kProcedures[i];
  }
  throw EOutOfResources();
}

void FreeObjectInstance(win::WNDPROC instance) {
  for (std::size_t i = 0; i < kInstanceCount; ++i)
    if (kProcedures[i] == instance) Slots()[i].reset();
}

win::HWND AllocateHWnd(TWndMethod method) {
  win::WNDCLASSA wc;
  if (!win::GetClassInfoA(nullptr, kUtilityClassName, &wc)) {
    wc.lpfnWndProc = win::DefWindowProcA;
    wc.lpszClassName = kUtilityClassName;
    win::RegisterClassA(&wc);
  }
  const win::HWND wnd = win::CreateWindowExA(win::WS_EX_TOOLWINDOW, kUtilityClassName, "", win::WS_POPUP, 0, 0, 0, 0,
                                             nullptr, nullptr, nullptr, nullptr);
  if (!wnd) throw EOutOfResources();
  // MakeObjectInstance throws when no slot is free; the guard then destroys the window that was
  // just made.
  win::DismissableScopeGuard destroy([wnd] { win::DestroyWindow(wnd); });
  win::SetWindowLongPtrA(wnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(MakeObjectInstance(std::move(method))));
  destroy.Dismiss();
  return wnd;
}

void DeallocateHWnd(win::HWND wnd) {
  // Read before the window goes, since it cannot be asked for afterwards. The slot is freed last
  // so that the messages sent during destruction still reach the method.
  const auto instance = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(wnd, win::GWL_WNDPROC));
  win::DestroyWindow(wnd);
  FreeObjectInstance(instance);
}

}  // namespace cl
