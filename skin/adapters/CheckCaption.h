#pragma once
// Where a skinned check box or radio button writes its text beside the glyph.
#include "classlib/Types.h"
#include "platform/Types.h"

namespace skin {

// DrawText flags that measure the text in the room beside the glyph.
unsigned CheckMeasureFlags(win::DWORD Style);
// DrawText flags that write it: multi-line texts wrap centred, others stay on one line.
unsigned CheckCaptionFlags(win::DWORD Style);
// The room the text has: the control less the glyph column and a two-pixel gap.
int CheckTextRoom(int Width, int GlyphWidth);
// The text of Extent centred vertically (never above the top); after the glyph (nudged up one pixel,
// and left one more for multi-line texts), or from x = 2 with BS_LEFTTEXT.
cl::TRect CheckCaptionRect(cl::TPoint Size, int GlyphWidth, win::SIZE Extent, win::DWORD Style);

}  // namespace skin
