/*
 * Gives every thread the same constant layout handle, whatever id is passed.
 */
#include "platform/system/KeyboardLayout.h"

namespace win {

HKL GetKeyboardLayout(DWORD /*threadId*/) {
  return reinterpret_cast<HKL>(static_cast<UINT_PTR>(kDefaultKeyboardLayout));
}

}  // namespace win
