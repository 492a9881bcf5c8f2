/*
 * Answers platform questions from flags that are worked out on the first call and then kept, and
 * wraps the wide text calls so that callers pass strings. Width and height both come from
 * WideTextExtent.
 */
#include "unicode/UniPlatform.h"

#include <cstdint>

#include "classlib/SysUtils.h"
#include "classlib/Win32Version.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/text/Text.h"
#include "platform/system/Version.h"
#include "platform/window/WindowLong.h"

namespace uni {

bool IsUnicodePlatform() {
  static const bool flag = cl::Win32Platform() == win::VER_PLATFORM_WIN32_NT;
  return flag;
}

bool IsWindowsXPOrLater() {
  static const bool flag = cl::CheckWin32Version(5, 1);
  return flag;
}

win::UINT_PTR CheckOSResult(win::UINT_PTR value) {
  // Call this directly after the function whose result it checks, since another system call in
  // between may replace the last error.
  if (value == 0) cl::RaiseLastOSError();
  return value;
}

win::BOOL WideSetWindowText(win::HWND window, const cl::WideString& text) {
  return win::SetWindowTextW(window, text.c_str());
}

// For a text of five units a count of 10 becomes 5, while -1 passes through unchanged.
int WideDrawText(win::HDC dc, const cl::WideString& text, int count, win::RECT* rect, win::UINT format) {
  // DrawTextW reads a NUL-terminated text for count -1; a count beyond the text stops at its end.
  if (count > static_cast<int>(text.size())) count = static_cast<int>(text.size());
  return win::DrawTextW(dc, text.c_str(), count, rect, format);
}

win::SIZE WideTextExtent(cl::TCanvas* canvas, const cl::WideString& text) {
  win::SIZE size{0, 0};
  win::GetTextExtentPoint32W(canvas->Handle(), text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

int WideTextWidth(cl::TCanvas* canvas, const cl::WideString& text) { return WideTextExtent(canvas, text).cx; }

int WideTextHeight(cl::TCanvas* canvas, const cl::WideString& text) { return WideTextExtent(canvas, text).cy; }

// 0xFFFF is still an identifier; 0x10000 is already a pointer.
bool IsResourceIdentifier(const void* name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }

}  // namespace uni
