#pragma once
// The classic look of a scroll bar: raised arrow buttons with dark triangles (grey and embossed when
// disabled), a flat track that turns dark where it is held, and a raised thumb. Reads, never changes.
#include "platform/controls/ScrollBarLayout.h"

namespace win::controls {

enum class ArrowDirection { Up, Down, Left, Right };

// One raised arrow button (flat and dark-framed while pressed); other controls use it too.
void PaintArrowButton(HDC dc, const RECT& r, ArrowDirection dir, bool pressed, bool disabled);

void PaintScrollBar(HDC dc, const ScrollBarLayout& layout, UINT disabledArrows, bool enabled, int pressedPart);

}  // namespace win::controls
