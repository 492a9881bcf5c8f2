#pragma once
// Text on a canvas or a bare DC in the 8-bit string of the class library, and a caption cut to a width.
#include <string_view>

#include "classlib/Types.h"
#include "platform/gdi/GdiTypes.h"

namespace cl {
class TCanvas;
}

namespace skin {

// DrawTextA of the whole of Text with the DC's current font and colours; R itself is not changed.
int DrawTextOnDC(win::HDC DC, std::string_view Text, cl::TRect R, unsigned Flags);
int CanvasTextWidth(cl::TCanvas* Canvas, const cl::String& Text);
win::SIZE CanvasTextExtent(cl::TCanvas* Canvas, const cl::String& Text);

// Text as it is when it fits MaxWidth in the canvas's font; otherwise the longest head of it that
// fits with "..." after it, or empty when not even one character does.
cl::String FitTextWithEllipsis(cl::TCanvas* Canvas, const cl::String& Text, int MaxWidth);

}  // namespace skin
