/*
 * Reads a window's text into a buffer with one spare unit for the terminator, then trims it to the
 * count copied.
 */
#include "skin/adapters/WindowCaption.h"

#include "platform/window/WindowLong.h"

namespace skin {

cl::WideString GetWindowCaption(win::HWND Wnd) {
  const int length = win::GetWindowTextLengthW(Wnd);
  if (length <= 0) return {};
  cl::WideString text(static_cast<std::size_t>(length) + 1, u'\0');
  text.resize(static_cast<std::size_t>(win::GetWindowTextW(Wnd, text.data(), length + 1)));
  return text;
}

}  // namespace skin
