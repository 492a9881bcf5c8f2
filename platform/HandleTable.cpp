#include "platform/HandleTable.h"

#include <atomic>

namespace win {

std::uintptr_t NextHandleValue() {
  // Starts high and steps by 4 so that handles never look like small integers or resource ids.
  static std::atomic<std::uintptr_t> next{0x10000};
  return next.fetch_add(4);
}

}  // namespace win
