#pragma once
// Snapping a moved window to the edges of the screen's work area.
#include "platform/window/WindowTypes.h"

namespace skin {

// When the far side of a span Size long starting at Pos lies less than Buffer away from Edge, the
// span is moved to end exactly on Edge.
void SnapEdge(int& Pos, int Edge, int Buffer, int Size);

// Snaps the place of a Width x Height window on its way to Pos to the edges of WorkArea. The right
// and bottom edges are tried first, so the left and top ones win for a window near both; a place
// at (0, 0) stays as it is.
void SnapToWorkArea(win::WINDOWPOS& Pos, const win::RECT& WorkArea, int Width, int Height, int Buffer);

}  // namespace skin
