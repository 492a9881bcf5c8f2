/*
 * Keeps the three records in one array attached to the window, so a lookup without `create` can
 * tell an unused window from one with state.
 */
#include "platform/controls/ScrollBarState.h"

#include <array>

#include "platform/controls/ScrollInfo.h"
#include "platform/window/WindowOwned.h"

namespace win::controls {
namespace {

struct WindowBars {
  // Indexed by bar number, SB_HORZ to SB_CTL.
  std::array<ScrollBarState, 3> bars;
};

}  // namespace

ScrollBarState* FindScrollBarState(HWND hwnd, int bar, bool create) {
  if (bar < SB_HORZ || bar > SB_CTL) return nullptr;  // a dead handle finds and keeps nothing
  const auto found = create ? FindOrAttachToWindow<WindowBars>(hwnd) : FindWindowOwned<WindowBars>(hwnd);
  return found ? &found->bars[static_cast<std::size_t>(bar)] : nullptr;
}

}  // namespace win::controls
