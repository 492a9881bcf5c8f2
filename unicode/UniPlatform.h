#pragma once
// Platform flags of the Unicode layer and the wide text calls it makes. Our platform is NT
// throughout, so the wide calls are made directly; the flags stay for the code that asks.
#include "classlib/Types.h"

namespace cl {
class TCanvas;
}

namespace uni {

// The platform offers the wide window functions (the class library reports an NT platform). Read
// through functions so that no start-up code sees them before they are set.
bool IsUnicodePlatform();
// Version 5.1 or later.
bool IsWindowsXPOrLater();

// value itself; zero raises the class library's operating-system error for the last error.
win::UINT_PTR CheckOSResult(win::UINT_PTR value);

win::BOOL WideSetWindowText(win::HWND window, const cl::WideString& text);
// count -1 draws the whole text, otherwise its first count code units.
int WideDrawText(win::HDC dc, const cl::WideString& text, int count, win::RECT* rect, win::UINT format);

// The whole text in the canvas's font; (0, 0) when it cannot be measured.
win::SIZE WideTextExtent(cl::TCanvas* canvas, const cl::WideString& text);
int WideTextWidth(cl::TCanvas* canvas, const cl::WideString& text);
int WideTextHeight(cl::TCanvas* canvas, const cl::WideString& text);

// A resource or class name pointer whose high 16 bits are zero is a numeric identifier or atom.
bool IsResourceIdentifier(const void* name);

}  // namespace uni
