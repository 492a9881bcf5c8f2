#pragma once
// Painting a parent's windowless children over the parent's skinned background, for parents that
// paint themselves off-screen and so never let the class library paint those children.
#include "classlib/Types.h"
#include "platform/Types.h"

namespace cl {
class TWinControl;
}

namespace skin {

// Paints Parent's visible windowless children into DC, Offset being Parent's client origin in DC.
// Each child is painted off-screen over its own part of the parent's background; a child that left
// its top-left pixel $FF00FF painted nothing and is not copied. A DC with an empty clip box paints
// nothing: Parent is told CmdSetChildPaintPending instead.
void PaintGraphicChildren(win::HDC DC, cl::TWinControl* Parent, const cl::TPoint& Offset);

}  // namespace skin
