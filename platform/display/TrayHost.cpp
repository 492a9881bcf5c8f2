/*
 * Keeps one process-wide set of tray callbacks, both null until SetTrayEvents replaces them.
 */
#include "platform/display/TrayHost.h"

namespace win {
namespace {

TrayEvents& Registered() {
  static TrayEvents events;
  return events;
}

}  // namespace

void SetTrayEvents(const TrayEvents& events) { Registered() = events; }
const TrayEvents& GetTrayEvents() { return Registered(); }

}  // namespace win
