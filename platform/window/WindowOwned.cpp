/*
 * Looks the window up on each call and hands the request to its set of owned objects, so a dead
 * handle gives null, false or no action.
 */
#include "platform/window/WindowOwned.h"

#include "platform/window/WindowState.h"

namespace win::wm {

std::shared_ptr<void> FindOwned(HWND hwnd, OwnedKind kind) {
  const Window* w = Find(hwnd);
  return w ? w->owned.Find(kind) : nullptr;
}

bool AttachOwned(HWND hwnd, OwnedKind kind, std::shared_ptr<void> object) {
  Window* w = Find(hwnd);
  if (!w) return false;
  w->owned.Attach(kind, std::move(object));
  return true;
}

void DetachOwned(HWND hwnd, OwnedKind kind) {
  if (Window* w = Find(hwnd)) w->owned.Detach(kind);
}

}  // namespace win::wm
