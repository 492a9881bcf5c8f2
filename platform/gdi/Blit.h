#pragma once
// Helpers shared by the blits: colour rules for monochrome bitmaps and the walk over the parts of
// a destination rectangle that both the destination's and the source's clips let through.
#include <functional>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Raster.h"

namespace win::gdi {

struct BlitColours {
  MonoColours source;
  MonoColours destination;
  bool hasSource = false;
  bool hasDestination = false;
};

bool IsMonochrome(const DrawTarget& target);
BlitColours MonoRules(const DeviceContext& dst, const DrawTarget& dstTarget, const DeviceContext& src,
                      const DrawTarget& srcTarget);

// Calls fn for every piece of dstRect (pixels of dst) whose source, at the same offset from
// srcTopLeft (pixels of src), lies inside the source clip.
void ForEachBlitPart(const DrawTarget& dst, const RECT& dstRect, const DrawTarget& src, POINT srcTopLeft,
                     const std::function<void(const RECT& dstPart, POINT srcPart)>& fn);

}  // namespace win::gdi
