#pragma once
// The desktop composition of newer systems, which changes how a skinned form is shown, retitled and
// activated, and the layered hiding of a form while it is prepared under composition.
#include "platform/Types.h"

namespace skin {

// False before system version 6 and without the composition library or its query; the library is
// looked for again at each call until found and kept until DoneDesktopComposition.
bool CompositionEnabled();
void DoneDesktopComposition();

// Hide: makes the window layered with an empty picture unless it is layered already, and answers
// whether it did. Otherwise takes the layered style away and answers false.
bool HideWhilePreparing(win::HWND Form, bool Hide);

}  // namespace skin
