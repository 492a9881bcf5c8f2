#pragma once
// The classic caption bar: a gradient in the active or inactive caption colours, the small icon,
// the title in the caption font (cut with "..." when too long) and the caption buttons, all placed
// by LayoutCaption so that the picture and the hit test agree.
#include "platform/Types.h"

namespace win::wm {

struct Window;

// `windowDc` has its origin at the window's corner; `pressed` is the hit-test code of the button
// held down (HTMINBUTTON, HTMAXBUTTON, HTCLOSE) or 0.
void PaintClassicCaption(const Window& w, HDC windowDc, LRESULT pressed);

}  // namespace win::wm
