#pragma once
// The classic look of a scroll bar: raised arrow buttons with dark triangles (grey and embossed when
// disabled), a flat track that turns dark where it is held, and a raised thumb. Reads, never changes.
#include "platform/controls/ScrollBarLayout.h"

namespace win::controls {

void PaintScrollBar(HDC dc, const ScrollBarLayout& layout, UINT disabledArrows, bool enabled, int pressedPart);

}  // namespace win::controls
