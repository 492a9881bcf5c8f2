#pragma once
// The disabled look of a control's picture: greyed, and mixed with what lies behind the control.
#include "classlib/Types.h"
#include "skin/paint/CacheRef.h"

namespace cl {
class TBitmap;
class TControl;
}  // namespace cl

namespace skin {

// Bits of ApplyDisabledEffect's Flags.
inline constexpr int DisabledEffectBlend = 1;  // mix with the parent's background
inline constexpr int DisabledEffectGrey = 2;   // grey the picture first

// With DisabledEffectBlend each channel becomes 0.6 x the parent's pixel behind it (CI's bitmap at
// CI's place plus ControlPos) + 0.4 x the picture's own; without a ready CI the picture fades half
// way to CI.FillColor, or to the parent control's colour when CI has no colour either.
void ApplyDisabledEffect(cl::TBitmap* Bmp, int Flags, cl::TControl* ParentControl, const CacheRef& CI,
                         cl::TPoint ControlPos);

}  // namespace skin
