/*
 * Keeps one plain pointer to the registered hook; it is not owned, so it must be withdrawn before
 * the hook is destroyed.
 */
#include "skin/data/WindowHook.h"

namespace skin {

namespace {
TsWindowHook* g_windowHook = nullptr;
}

TsWindowHook* WindowHook() { return g_windowHook; }

void SetWindowHook(TsWindowHook* Hook) { g_windowHook = Hook; }

std::vector<win::HWND> VisibleHookedDialogs() {
  return g_windowHook ? g_windowHook->VisibleDialogs() : std::vector<win::HWND>{};
}

}  // namespace skin
