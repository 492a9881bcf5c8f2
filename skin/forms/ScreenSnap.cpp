/*
 * Pulls a window's coordinates onto nearby work-area edges, one edge at a time.
 */
#include "skin/forms/ScreenSnap.h"

#include <cstdlib>

namespace skin {

void SnapEdge(int& Pos, int Edge, int Buffer, int Size) {
  // With Edge 1920, Size 800 and Buffer 10, Pos 1115 becomes 1120.
  if (std::abs(Pos + Size - Edge) < Buffer) Pos = Edge - Size;
}

void SnapToWorkArea(win::WINDOWPOS& Pos, const win::RECT& WorkArea, int Width, int Height, int Buffer) {
  if (Pos.x == 0 && Pos.y == 0) return;
  SnapEdge(Pos.x, WorkArea.right, Buffer, Width);
  SnapEdge(Pos.y, WorkArea.bottom, Buffer, Height);
  SnapEdge(Pos.x, WorkArea.left, Buffer, 0);
  SnapEdge(Pos.y, WorkArea.top, Buffer, 0);
}

}  // namespace skin
