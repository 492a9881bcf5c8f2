#pragma once
// Painting a parent's windowless children over the parent's skinned background, for parents that
// paint themselves off-screen and so never let the class library paint those children.
#include <memory>

#include "classlib/Types.h"
#include "platform/Types.h"
#include "skin/paint/CacheRef.h"

namespace cl {
class TBitmap;
class TControl;
class TWinControl;
}  // namespace cl

namespace skin {

// Paints Parent's visible windowless children into DC, Offset being Parent's client origin in DC.
// Each child is painted off-screen over its own part of the parent's background; a child that left
// its top-left pixel $FF00FF painted nothing and is not copied. A DC with an empty clip box paints
// nothing: Parent is told CmdSetChildPaintPending instead.
void PaintGraphicChildren(win::HDC DC, cl::TWinControl* Parent, const cl::TPoint& Offset);

// What lies behind Control on its parent: the parent's background (Behind) at Control's place with the
// parent's windowless children that Control covers painted over it, as a bitmap of Control's size;
// nil when no such child lies under Control, Behind being all there is. A see-through control over
// a picture shows the picture, not the parent's face.
std::unique_ptr<cl::TBitmap> PaintedBehind(const cl::TControl& Control, const CacheRef& Behind);

}  // namespace skin
