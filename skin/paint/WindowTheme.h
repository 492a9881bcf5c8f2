#pragma once
// The visual-styles call that window adapters use to switch a window's own theme off. Bound at
// start-up from "UXTHEME"; nil where the system has no such library or entry point, and callers
// then leave the window as it is.
#include "classlib/Themes.h"

namespace skin {

extern cl::TSetWindowTheme SetWindowThemeProc;
void InitWindowTheme();
void DoneWindowTheme();

}  // namespace skin
