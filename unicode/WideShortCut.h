#pragma once
// Shortcut texts in the keyboard's own key names ("Ctrl+S" on a US keyboard).
#include "classlib/menus/ShortCuts.h"

namespace uni {

// The key's name as the keyboard layout spells it; empty for a key without one.
cl::WideString WideKeyName(unsigned virtualKey);
// The modifier names, each followed by "+", then the key's name; empty when the key has no name.
cl::WideString WideShortCutToText(cl::TShortCut shortCut);

}  // namespace uni
