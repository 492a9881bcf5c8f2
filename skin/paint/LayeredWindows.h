#pragma once
// Windows whose look comes from the skin: whether per-pixel alpha windows are available, and the
// see-through runs of a border mask's corners that callers cut out of a window's region.
#include "platform/gdi/LayeredWindows.h"
#include "skin/data/sMaskData.h"

namespace skin {

using TUpdateLayeredWindow = decltype(&win::UpdateLayeredWindow);

// Bound by InitLayeredWindows from "USER32"; nil when the system has no such entry point.
extern TUpdateLayeredWindow UpdateLayeredWindowProc;
void InitLayeredWindows();
void DoneLayeredWindows();
bool LayeredWindowsAvailable();

// Appends the one-pixel-high runs of fuchsia pixels in the top (Bottom false) or bottom corners of
// the mask's first image, in the coordinates of a window Width wide; RowOffset is added to every
// row. The right corner is placed on the window's right edge. Corners are cut to the image and pixels
// outside the picture count as opaque; a mask without images or source adds nothing.
void CollectMaskCornerRuns(TAOR& Runs, int Width, const TsMaskData& Mask, int RowOffset, bool Bottom);

}  // namespace skin
