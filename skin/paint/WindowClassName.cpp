/*
 * Reads a window's class name through a fixed 128-byte buffer; a failed call gives an empty
 * string.
 */
#include "skin/paint/WindowClassName.h"

#include "platform/window/WindowClass.h"

namespace skin {

std::string GetWindowClassName(win::HWND Wnd) {
  char name[128] = {};
  const int length = win::GetClassNameA(Wnd, name, sizeof name);
  return std::string(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace skin
