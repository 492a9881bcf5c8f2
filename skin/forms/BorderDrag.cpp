#include "skin/forms/BorderDrag.h"

#include <algorithm>

#include "classlib/forms/Form.h"
#include "platform/gdi/Gdi.h"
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
bool OutsideEdgeCodes(int HitCode) { return HitCode < win::HTLEFT || HitCode > win::HTBOTTOMLEFT; }
bool MovesRightEdge(int HitCode) {
  return HitCode == win::HTRIGHT || HitCode == win::HTTOPRIGHT || OutsideEdgeCodes(HitCode);
}
bool MovesBottomEdge(int HitCode) {
  return HitCode == win::HTBOTTOM || HitCode == win::HTBOTTOMLEFT || OutsideEdgeCodes(HitCode);
}

// One axis of a sized frame: the low or else the high edge moves by Delta, held at the minimum size.
void SizeEdges(win::LONG& Low, win::LONG& High, int Delta, int Min, bool MovesLow, bool MovesHigh) {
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
  if (!IsMove) drag.HitCode = 0;
  drag.WaitFirstMove = true;
  drag.IsMove = IsMove;
}

void BeginBorderDrag(cl::TCustomForm& Form, int X, int Y, int MinWidth, int MinHeight, win::POINT Offset) {
  TBorderDrag& drag = BorderDrag();
  drag.Dragging = true;
  drag.Offset = Offset;
  drag.DesktopWnd = win::GetDesktopWindow();
  drag.DesktopDC = win::GetWindowDC(drag.DesktopWnd);
  drag.SavedDC = win::SaveDC(drag.DesktopDC);
  drag.Top = Form.Top();
  drag.Left = Form.Left();
  win::SetROP2(drag.DesktopDC, win::R2_NOT);
  if (drag.IsMove) {
    drag.LastX = X;
    drag.LastY = Y;
  } else {
    drag.MinHeight = MinHeight;
    drag.MinWidth = MinWidth;
    drag.Bottom = Form.Top() + Form.Height();
    drag.Right = Form.Left() + Form.Width();
  }
  DrawBorderDragFrame(Form, drag.Left, drag.Top);
}

void FollowBorderDrag(cl::TCustomForm& Form, win::POINT P) {
  TBorderDrag& drag = BorderDrag();
  if (drag.IsMove) {
    drag.WaitFirstMove = false;
    if (!drag.Dragging) return;
    DrawBorderDragFrame(Form, drag.Left, drag.Top);
    drag.Left += P.x - drag.LastX;
    drag.Top += P.y - drag.LastY;
    drag.LastX = P.x;
    drag.LastY = P.y;
    DrawBorderDragFrame(Form, drag.Left, drag.Top);
    return;
  }
  // The point of reference stays where the mouse first moved for the whole drag.
  if (drag.WaitFirstMove) {
    drag.LastX = P.x;
    drag.LastY = P.y;
    drag.WaitFirstMove = false;
  }
  if (!drag.Dragging) return;
  DrawBorderDragFrame(Form, drag.Left, drag.Top);
  const win::RECT start{Form.Left(), Form.Top(), Form.Left() + Form.Width(), Form.Top() + Form.Height()};
  const win::RECT frame =
      SizedFrame(start, drag.HitCode, P.x - drag.LastX, P.y - drag.LastY, drag.MinWidth, drag.MinHeight);
  drag.Left = frame.left;
  drag.Top = frame.top;
  drag.Right = frame.right;
  drag.Bottom = frame.bottom;
  DrawBorderDragFrame(Form, drag.Left, drag.Top);
}

void EndBorderDrag(cl::TCustomForm& Form) {
  TBorderDrag& drag = BorderDrag();
  win::ReleaseCapture();
  drag.Dragging = false;
  DrawBorderDragFrame(Form, drag.Left, drag.Top);
  win::RestoreDC(drag.DesktopDC, drag.SavedDC);
  win::ReleaseDC(drag.DesktopWnd, drag.DesktopDC);
  drag.DesktopDC = nullptr;
  if (drag.IsMove)
    win::MoveWindow(Form.Handle(), drag.Left, drag.Top, Form.Width(), Form.Height(), win::TRUE);
  else if (!drag.WaitFirstMove)
    win::MoveWindow(Form.Handle(), drag.Left, drag.Top, drag.Right - drag.Left, drag.Bottom - drag.Top, win::TRUE);
  drag.WaitFirstMove = false;
}

void DrawBorderDragFrame(const cl::TCustomForm& Form, int X, int Y) {
  const TBorderDrag& drag = BorderDrag();
  const int ox = drag.Offset.x, oy = drag.Offset.y;
  const win::RECT r = drag.IsMove ? win::RECT{X, Y, X + Form.Width(), Y + Form.Height()}
                                  : win::RECT{drag.Left, drag.Top, drag.Right, drag.Bottom};
  const win::POINT points[5] = {{r.left + ox, r.top + oy},
                                {r.left + ox, r.bottom + oy},
                                {r.right + ox, r.bottom + oy},
                                {r.right + ox, r.top + oy},
                                {r.left + ox, r.top + oy}};
  win::Polyline(drag.DesktopDC, points, 5);
}

}  // namespace skin
