#pragma once
// Moving and sizing a form with a frame over the desktop: the frame follows the mouse and the window
// moves once, when the button is let go. The mouse capture is exclusive, so the process has one such
// drag at most.
#include <memory>

#include "platform/Types.h"
#include "skin/forms/DragFrameWindow.h"

namespace cl {
class TCustomForm;
}

namespace skin {

struct TBorderDrag {
  bool Dragging = false;                         // the frame is on the desktop
  bool WaitFirstMove = false;                    // begun by the system command; the first mouse move is awaited
  bool IsMove = false;                           // the frame moves; else an edge or corner is dragged
  int HitCode = 0;                               // the edge a size drag follows (HTLEFT .. HTBOTTOMRIGHT), 0 = none yet
  int Left = 0, Top = 0, Right = 0, Bottom = 0;  // the frame on the screen
  int LastX = 0, LastY = 0;                      // the cursor at the last step (a size drag: at its start)
  int MinWidth = 0, MinHeight = 0;
  win::POINT Offset{};  // from the form's coordinates to the desktop's
  std::unique_ptr<TDragFrameWindow> Frame;
};

// The drag in progress, if any.
TBorderDrag& BorderDrag();

// Bounds with the edges that HitCode names moved by (Dx, Dy), each held so that the frame keeps the
// minimum size with the opposite edge fixed. Codes other than the left, top and their corners move
// the right and bottom edges.
win::RECT SizedFrame(const win::RECT& Bounds, int HitCode, int Dx, int Dy, int MinWidth, int MinHeight);

// The system command to move or size the form came: the form takes the mouse and awaits its move.
void PrepareBorderDrag(cl::TCustomForm& Form, bool IsMove);
// Puts the frame on the desktop at the form's place; (X, Y) is the cursor on the screen.
void BeginBorderDrag(cl::TCustomForm& Form, int X, int Y, int MinWidth, int MinHeight, win::POINT Offset);
// The cursor moved to P (screen): the frame follows it.
void FollowBorderDrag(cl::TCustomForm& Form, win::POINT P);
// Takes the frame away and moves or sizes the form to it.
void EndBorderDrag(cl::TCustomForm& Form);
// Shows the frame where the drag has it now.
void PlaceBorderDragFrame(const cl::TCustomForm& Form);

}  // namespace skin
