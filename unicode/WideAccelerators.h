#pragma once
// Accelerators of wide captions ("&&" is a literal ampersand); the accelerator character itself is
// AccelCharOf (classlib/stdctrls/AccelChar.h).
#include "classlib/Types.h"

namespace uni {

// The caption as shown: accelerator marks removed, "&&" as "&".
cl::WideString WideStripHotkey(const cl::WideString& caption);
// Equal once both are stripped of their accelerators.
bool WideSameCaption(const cl::WideString& a, const cl::WideString& b);

// The wide caption with its accelerator where the 8-bit caption (the same text in the code page)
// has it: the class library may move or add one on its own. EUniInternalError when the two are not
// the same text apart from their accelerators.
cl::WideString SyncHotKeyPosition(const cl::String& ansiCaption, const cl::WideString& wideCaption);

}  // namespace uni
