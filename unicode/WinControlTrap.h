#pragma once
// Windowed controls of the Unicode layer: their windows are of a Unicode window class
// ("<class>.UnicodeClass"), made with the wide functions, and subclassed by a trap that passes
// characters, texts and notifications between the Unicode window and the class library's 8-bit
// message handling, so that what the user types comes back unmangled.
#include "classlib/controls/WinControl.h"

namespace uni {

// "UniVcl.DestroyWindow": a trap that receives it undoes its subclassing, as at WM_DESTROY.
extern win::UINT UniVclDestroyWindowMsg;
void RegisterTrapMessages();

// The wide class of a class library class name.
cl::WideString UnicodeClassName(const cl::String& className);

// In a control's CreateWindowHandle: the control's window made Unicode. subClassName names the
// standard class whose wide procedure gets what the control leaves (nullptr: DefWindowProcW, or
// DefDlgProcW for a dialog-style window, whose class procedure is the class library's dialog
// procedure). EOSError when the window cannot be made.
void CreateUnicodeWindowHandle(cl::TWinControl& control, const cl::TCreateParams& params, const char16_t* subClassName,
                               bool dialogStyle = false);

}  // namespace uni
