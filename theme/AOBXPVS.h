#pragma once
// One of the two twin units that bind the visual-styles library for the life of the program.
#include "theme/ThemeApiBinding.h"

namespace theme::AOBXPVS {

// The unit's start and end.
void BindThemeApi();
void UnbindThemeApi();

const TThemeApiBinding& Binding();

}  // namespace theme::AOBXPVS
