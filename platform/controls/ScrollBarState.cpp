#include "platform/controls/ScrollBarState.h"

#include "platform/controls/ScrollInfo.h"
#include "platform/window/Window.h"

#include <array>
#include <unordered_map>

namespace win::controls {
namespace {

using Bars = std::array<ScrollBarState, 3>;

std::unordered_map<HWND, Bars>& States() {
  static std::unordered_map<HWND, Bars> states;
  return states;
}

}  // namespace

ScrollBarState* FindScrollBarState(HWND hwnd, int bar, bool create) {
  if (bar < SB_HORZ || bar > SB_CTL || !IsWindow(hwnd)) return nullptr;
  auto& states = States();
  auto found = states.find(hwnd);
  if (found == states.end()) {
    if (!create) return nullptr;
    found = states.emplace(hwnd, Bars{}).first;
  }
  return &found->second[static_cast<std::size_t>(bar)];
}

void ForgetScrollBars(HWND hwnd) { States().erase(hwnd); }

}  // namespace win::controls
