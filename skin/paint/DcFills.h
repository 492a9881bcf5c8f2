#pragma once
// Small drawing routines on a device context that painters and adapters share. Colours said to be
// RGB have system colours looked up.
#include "classlib/Types.h"
#include "platform/gdi/GdiTypes.h"

namespace cl {
class TCanvas;
class TWinControl;
}  // namespace cl

namespace skin {

// R with a solid brush of Colour; the context's state is as it was afterwards.
void FillRectColor(win::HDC DC, const cl::TRect& R, cl::TColor Colour);
// The four strips of R of the given widths, without overlap: the top over the whole width, the left
// below it, the bottom right of the left strip, the right between top and bottom.
void FillFrameColor(win::HDC DC, const cl::TRect& R, int LeftW, int TopW, int RightW, int BottomW, cl::TColor Colour);
// The frame BW wide around (X, Y, X + W, Y + H) from SrcDC, the source pixel of (X + i, Y + j) being
// (SrcX + i, SrcY + j).
void BlitFrameStrips(win::HDC DC, int X, int Y, int W, int H, win::HDC SrcDC, int SrcX, int SrcY, int BW);
// Width nested one-pixel frames, left and top in FirstColour (RGB), right and bottom in SecondColour
// (ERangeError when negative). R comes back shrunk by Width on every side, Width as 0.
void DrawBevelFrame(win::HDC DC, cl::TRect& R, cl::TColor FirstColour, cl::TColor SecondColour, int& Width);
// Black dots every third pixel along R's edges, each with a white dot one pixel up and left.
void DrawDottedFrame(cl::TCanvas* Canvas, const cl::TRect& R);
// Leaves the visible graphic (windowless) children of Parent out of the DC's clip region, each moved
// by (OffsetX, OffsetY); windowed children paint themselves and stay in. Unused is not read.
void ClipOutGraphicChildren(win::HDC DC, cl::TWinControl* Parent, int Unused, int OffsetX, int OffsetY);

}  // namespace skin
