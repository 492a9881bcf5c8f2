#pragma once
// The disabled look of a skinned button or check box, laid over its finished picture.
#include "classlib/Types.h"
#include "skin/paint/CacheRef.h"

namespace cl {
class TBitmap;
}

namespace skin {

// Each channel becomes 0.6 x the parent's background behind the control (Parent's bitmap at
// ControlPos plus Parent's offset) + 0.4 x the control's own. Without a parent picture the pixels
// move the same way towards Parent's colour, key-coloured pixels staying as they are.
void ApplyDisabledLook(cl::TBitmap& Picture, const CacheRef& Parent, cl::TPoint ControlPos);

}  // namespace skin
