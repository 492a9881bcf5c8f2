#include "platform/controls/ScrollBarState.h"

#include <array>

#include "platform/controls/ScrollInfo.h"
#include "platform/window/Window.h"
#include "platform/window/WindowOwned.h"

namespace win::controls {
namespace {

struct WindowBars {
  std::array<ScrollBarState, 3> bars;
};

}  // namespace

ScrollBarState* FindScrollBarState(HWND hwnd, int bar, bool create) {
  if (bar < SB_HORZ || bar > SB_CTL || !IsWindow(hwnd)) return nullptr;
  auto found = FindWindowOwned<WindowBars>(hwnd);
  if (!found && create) found = AttachToWindow(hwnd, std::make_shared<WindowBars>());
  return found ? &found->bars[static_cast<std::size_t>(bar)] : nullptr;
}

}  // namespace win::controls
