/*
 * Tracks one drag at a time in a single shared record, changing the window itself only at the end.
 * PrepareBorderDrag comes first because it sets the kind of drag that the other steps branch on.
 * BeginBorderDrag then shows the frame, FollowBorderDrag updates it for each mouse position, and
 * EndBorderDrag removes it and applies the result. A move adds up small steps, whereas a size drag
 * is worked out afresh from the form's unchanged bounds.
 */
#include "skin/forms/BorderDrag.h"

#include <algorithm>

#include "classlib/forms/Form.h"
#include "platform/window/Activation.h"
#include "platform/window/Messages.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"

namespace skin {

namespace {

bool MovesLeftEdge(int HitCode) {
  return HitCode == win::HTLEFT || HitCode == win::HTTOPLEFT || HitCode == win::HTBOTTOMLEFT;
}
bool MovesTopEdge(int HitCode) {
  return HitCode == win::HTTOP || HitCode == win::HTTOPLEFT || HitCode == win::HTTOPRIGHT;
}
// HTBOTTOMRIGHT lies just above HTBOTTOMLEFT, so it counts as outside and moves both the right and
// bottom edges. So does 0, the code of a size drag with no edge yet.
bool OutsideEdgeCodes(int HitCode) { return HitCode < win::HTLEFT || HitCode > win::HTBOTTOMLEFT; }
bool MovesRightEdge(int HitCode) {
  return HitCode == win::HTRIGHT || HitCode == win::HTTOPRIGHT || OutsideEdgeCodes(HitCode);
}
bool MovesBottomEdge(int HitCode) {
  return HitCode == win::HTBOTTOM || HitCode == win::HTBOTTOMLEFT || OutsideEdgeCodes(HitCode);
}

// One axis of a sized frame: the low or else the high edge moves by Delta, held at the minimum size.
void SizeEdges(win::LONG& Low, win::LONG& High, int Delta, int Min, bool MovesLow, bool MovesHigh) {
  // With edges 100 and 300 and a minimum of 120, moving the low edge by 150 gives min(250, 180) =
  // 180, leaving exactly 120.
  if (MovesLow)
    Low = std::min<win::LONG>(Low + Delta, High - Min);
  else if (MovesHigh)
    High = std::max<win::LONG>(High + Delta, Low + Min);
}

}  // namespace

TBorderDrag& BorderDrag() {
  static TBorderDrag drag;
  return drag;
}

win::RECT SizedFrame(const win::RECT& Bounds, int HitCode, int Dx, int Dy, int MinWidth, int MinHeight) {
  win::RECT r = Bounds;
  SizeEdges(r.left, r.right, Dx, MinWidth, MovesLeftEdge(HitCode), MovesRightEdge(HitCode));
  SizeEdges(r.top, r.bottom, Dy, MinHeight, MovesTopEdge(HitCode), MovesBottomEdge(HitCode));
  return r;
}

void PrepareBorderDrag(cl::TCustomForm& Form, bool IsMove) {
  TBorderDrag& drag = BorderDrag();
  win::SetCapture(Form.Handle());
  // A size drag must not inherit the edge of the previous one; a move never reads the code.
  if (!IsMove) drag.HitCode = 0;
  drag.WaitFirstMove = true;
  drag.IsMove = IsMove;
}

void BeginBorderDrag(cl::TCustomForm& Form, int X, int Y, int MinWidth, int MinHeight, win::POINT Offset) {
  TBorderDrag& drag = BorderDrag();
  drag.Dragging = true;
  drag.Offset = Offset;
  drag.Top = Form.Top();
  drag.Left = Form.Left();
  if (drag.IsMove) {
    drag.LastX = X;
    drag.LastY = Y;
  } else {
    drag.MinHeight = MinHeight;
    drag.MinWidth = MinWidth;
    drag.Bottom = Form.Top() + Form.Height();
    drag.Right = Form.Left() + Form.Width();
  }
  PlaceBorderDragFrame(Form);
}

void FollowBorderDrag(cl::TCustomForm& Form, win::POINT P) {
  TBorderDrag& drag = BorderDrag();
  if (drag.IsMove) {
    drag.WaitFirstMove = false;
    // Before the frame is shown there is nothing to shift, and BeginBorderDrag records the cursor
    // for a move itself.
    if (!drag.Dragging) return;
    drag.Left += P.x - drag.LastX;
    drag.Top += P.y - drag.LastY;
    drag.LastX = P.x;
    drag.LastY = P.y;
    PlaceBorderDragFrame(Form);
    return;
  }
  // The point of reference stays where the mouse first moved for the whole drag.
  if (drag.WaitFirstMove) {
    drag.LastX = P.x;
    drag.LastY = P.y;
    drag.WaitFirstMove = false;
  }
  if (!drag.Dragging) return;
  // The form has not moved yet, so the whole distance is applied to its original bounds. Overshoot
  // past the minimum size is therefore not accumulated, and the edge follows again when the mouse
  // returns.
  const win::RECT start{Form.Left(), Form.Top(), Form.Left() + Form.Width(), Form.Top() + Form.Height()};
  const win::RECT frame =
      SizedFrame(start, drag.HitCode, P.x - drag.LastX, P.y - drag.LastY, drag.MinWidth, drag.MinHeight);
  drag.Left = frame.left;
  drag.Top = frame.top;
  drag.Right = frame.right;
  drag.Bottom = frame.bottom;
  PlaceBorderDragFrame(Form);
}

void EndBorderDrag(cl::TCustomForm& Form) {
  TBorderDrag& drag = BorderDrag();
  win::ReleaseCapture();
  drag.Dragging = false;
  drag.Frame.reset();
  if (drag.IsMove)
    win::MoveWindow(Form.Handle(), drag.Left, drag.Top, Form.Width(), Form.Height(), win::TRUE);
  else if (!drag.WaitFirstMove)
    win::MoveWindow(Form.Handle(), drag.Left, drag.Top, drag.Right - drag.Left, drag.Bottom - drag.Top, win::TRUE);
  drag.WaitFirstMove = false;
}

void PlaceBorderDragFrame(const cl::TCustomForm& Form) {
  TBorderDrag& drag = BorderDrag();
  const int ox = drag.Offset.x, oy = drag.Offset.y;
  const win::RECT r = drag.IsMove ? win::RECT{drag.Left, drag.Top, drag.Left + Form.Width(), drag.Top + Form.Height()}
                                  : win::RECT{drag.Left, drag.Top, drag.Right, drag.Bottom};
  if (!drag.Frame) drag.Frame = std::make_unique<TDragFrameWindow>();
  // The offset is added only for display; the record stays in the form's own coordinates, which
  // EndBorderDrag passes to MoveWindow.
  drag.Frame->Place({r.left + ox, r.top + oy, r.right + ox, r.bottom + oy});
}

}  // namespace skin
