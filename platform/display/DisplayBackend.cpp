#include "platform/display/DisplayBackend.h"

#include "platform/display/headless/HeadlessDisplay.h"

namespace win {
namespace {

std::unique_ptr<DisplayBackend>& Installed() {
  static std::unique_ptr<DisplayBackend> backend;
  return backend;
}

}  // namespace

DisplayBackend& CurrentDisplay() {
  auto& backend = Installed();
  if (!backend) backend = std::make_unique<HeadlessDisplay>();
  return *backend;
}

void SetDisplayBackend(std::unique_ptr<DisplayBackend> backend) { Installed() = std::move(backend); }

}  // namespace win
