#pragma once
// Putting a control's cache on the screen while leaving out the children that paint themselves, so
// that they do not flicker under it.
#include "classlib/Types.h"
#include "platform/gdi/GdiTypes.h"

namespace cl {
class TWinControl;
}

namespace skin {

class TsCommonData;

// R of DC from (Src.left, Src.top) of the cache, without the visible windowless, opaque or designed
// children of Parent that overlap R (placed by OffsetX, OffsetY). With UpdateBorder the border's
// see-through corners are refreshed from the parent's background first.
void BlitCacheExcludingControls(cl::TWinControl* Parent, TsCommonData& SkinData, const cl::TRect& Src,
                                const cl::TRect& R, win::HDC DC, bool UpdateBorder, int OffsetX, int OffsetY);
// The same for the child windows of Wnd: each visible one is left out whole, except a group box
// without client edge, of which only the frame is left out while there is a default manager.
void BlitCacheExcludingWindows(win::HWND Wnd, TsCommonData& SkinData, const cl::TRect& Src, const cl::TRect& R,
                               win::HDC DC, bool UpdateBorder, int OffsetX, int OffsetY);

}  // namespace skin
