#pragma once
// What the platform's controls and the class library attach to a window: at most one object of each
// type, owned by the window and released by the window manager once the window's own WM_NCDESTROY
// handling is over. Whoever needs an object for a whole message holds the shared_ptr it gets, so the
// window may be destroyed underneath it.
// Destructors of attached objects must not call the platform: windows still alive at exit go down
// with the handle tables, in no set order.
#include <memory>

#include "platform/window/OwnedObjects.h"
#include "platform/window/WindowTypes.h"

namespace win {
namespace wm {

template <typename T>
inline char g_ownedKindTag = 0;  // only its address is used: one per type

template <typename T>
OwnedKind OwnedKindOf() {
  return &g_ownedKindTag<T>;
}

std::shared_ptr<void> FindOwned(HWND hwnd, OwnedKind kind);
bool AttachOwned(HWND hwnd, OwnedKind kind, std::shared_ptr<void> object);
void DetachOwned(HWND hwnd, OwnedKind kind);

}  // namespace wm

// Null for a dead handle or a window that holds no T.
template <typename T>
std::shared_ptr<T> FindWindowOwned(HWND hwnd) {
  return std::static_pointer_cast<T>(wm::FindOwned(hwnd, wm::OwnedKindOf<T>()));
}

// Replaces the T the window held. A dead handle keeps nothing: the answer is null.
template <typename T>
std::shared_ptr<T> AttachToWindow(HWND hwnd, std::shared_ptr<T> object) {
  return wm::AttachOwned(hwnd, wm::OwnedKindOf<T>(), object) ? object : nullptr;
}

// The T the window holds, attached new (value-initialised) when it has none; null for a dead handle.
template <typename T>
std::shared_ptr<T> FindOrAttachToWindow(HWND hwnd) {
  if (auto found = FindWindowOwned<T>(hwnd)) return found;
  return AttachToWindow(hwnd, std::make_shared<T>());
}

template <typename T>
void DetachFromWindow(HWND hwnd) {
  wm::DetachOwned(hwnd, wm::OwnedKindOf<T>());
}

}  // namespace win
