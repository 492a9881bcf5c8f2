/*
 * Supplies the defaults for a back end with one monitor, no panels and no per-pixel alpha, and
 * holds the single back end in force.
 */
#include "platform/display/DisplayBackend.h"

#include "platform/display/Surface.h"
#include "platform/display/headless/HeadlessDisplay.h"

namespace win {
namespace {

std::unique_ptr<DisplayBackend>& Installed() {
  static std::unique_ptr<DisplayBackend> backend;
  return backend;
}

}  // namespace

RECT DisplayBackend::WorkArea() const {
  const SIZE screen = ScreenSize();
  return {0, 0, screen.cx, screen.cy};
}

std::vector<RECT> DisplayBackend::Monitors() const {
  const SIZE screen = ScreenSize();
  return {RECT{0, 0, screen.cx, screen.cy}};
}

void DisplayBackend::PresentLayered(HWND hwnd, const Surface& picture) {
  Surface* surface = GetSurface(hwnd);
  // A picture of another size is dropped, which keeps the surface at its window's size.
  if (!surface || surface->width != picture.width || surface->height != picture.height) return;
  surface->pixels = picture.pixels;
  Present(hwnd, RECT{0, 0, picture.width, picture.height});
}

DisplayBackend& CurrentDisplay() {
  auto& backend = Installed();
  if (!backend) backend = std::make_unique<HeadlessDisplay>();
  return *backend;
}

// Destroys the previous back end, so references from CurrentDisplay must not be kept across this
// call.
void SetDisplayBackend(std::unique_ptr<DisplayBackend> backend) { Installed() = std::move(backend); }

}  // namespace win
