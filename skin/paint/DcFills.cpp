/*
 * Fills, copies and outlines rectangles directly on a device context, or on a canvas for the
 * dotted frame, and cuts areas out of a context's clip region. The routines keep no state between
 * calls and do not call one another. Brushes and pens are created and deleted within one call.
 */
#include "skin/paint/DcFills.h"

#include "classlib/Exceptions.h"
#include "classlib/controls/GraphicControl.h"
#include "classlib/controls/WinControl.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Colors.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelector.h"

namespace skin {

void FillRectColor(win::HDC DC, const cl::TRect& R, cl::TColor Colour) {
  const win::DcStateSaver saved(DC);
  const win::HBRUSH brush = win::CreateSolidBrush(static_cast<win::COLORREF>(cl::ColorToRGB(Colour)));
  win::FillRect(DC, &R, brush);
  win::DeleteObject(brush);
}

void FillFrameColor(win::HDC DC, const cl::TRect& R, int LeftW, int TopW, int RightW, int BottomW, cl::TColor Colour) {
  const win::DcStateSaver saved(DC);
  const win::HBRUSH brush = win::CreateSolidBrush(static_cast<win::COLORREF>(cl::ColorToRGB(Colour)));
  // For R = (0, 0, 10, 8) and four widths of 2 the strips are (0, 0, 10, 2), (0, 2, 2, 8), (2, 6,
  // 10, 8) and (8, 2, 10, 6).
  const cl::TRect strips[] = {
      {R.left, R.top, R.right, R.top + TopW},
      {R.left, R.top + TopW, R.left + LeftW, R.bottom},
      {R.left + LeftW, R.bottom - BottomW, R.right, R.bottom},
      {R.right - RightW, R.top + TopW, R.right, R.bottom - BottomW},
  };
  for (const cl::TRect& strip : strips) win::FillRect(DC, &strip, brush);
  win::DeleteObject(brush);
}

void BlitFrameStrips(win::HDC DC, int X, int Y, int W, int H, win::HDC SrcDC, int SrcX, int SrcY, int BW) {
  const auto copy = [&](int i, int j, int w, int h) {
    // Strips without area are skipped: with W equal to 2 * BW the side strips meet and nothing is
    // left for the bottom one.
    if (w > 0 && h > 0) win::BitBlt(DC, X + i, Y + j, w, h, SrcDC, SrcX + i, SrcY + j, win::SRCCOPY);
  };
  copy(0, 0, BW, H);
  copy(0, 0, W, BW);
  copy(W - BW, BW, BW, H - BW);
  copy(BW, H - BW, W - 2 * BW, BW);
}

void DrawBevelFrame(win::HDC DC, cl::TRect& R, cl::TColor FirstColour, cl::TColor SecondColour, int& Width) {
  // Checked before the pens are created, so the exception leaves no GDI object behind.
  if (SecondColour < 0) throw cl::ERangeError();
  const win::HPEN first = win::CreatePen(win::PS_SOLID, 1, static_cast<win::COLORREF>(cl::ColorToRGB(FirstColour)));
  const win::HPEN second = win::CreatePen(win::PS_SOLID, 1, static_cast<win::COLORREF>(SecondColour));
  {
    // The selectors live in an inner block that ends before the pens are deleted, since a pen must
    // not be deleted while it is selected into a context.
    const win::ObjectSelector selectedPen(DC, first);
    const win::ObjectSelector selectedBrush(DC, win::GetStockObject(win::NULL_BRUSH));
    R.right -= 1;
    R.bottom -= 1;
    while (Width > 0) {
      --Width;
      // Polyline leaves out its last point. The corner at the top right is therefore left to the
      // second line, which runs on to R.left - 1 so that the pixel at R.left is still painted.
      const win::POINT topLeft[] = {{R.left, R.bottom}, {R.left, R.top}, {R.right, R.top}};
      const win::POINT bottomRight[] = {{R.right, R.top}, {R.right, R.bottom}, {R.left - 1, R.bottom}};
      win::SelectObject(DC, first);
      win::Polyline(DC, topLeft, 3);
      win::SelectObject(DC, second);
      win::Polyline(DC, bottomRight, 3);
      R = {R.left + 1, R.top + 1, R.right - 1, R.bottom - 1};
    }
    // Undoes the step from half-open to inclusive edges. R = (0, 0, 10, 10) with Width 2 goes
    // through (0, 0, 9, 9), (1, 1, 8, 8) and (2, 2, 7, 7) to (2, 2, 8, 8).
    R.right += 1;
    R.bottom += 1;
  }
  win::DeleteObject(first);
  win::DeleteObject(second);
}

void DrawDottedFrame(cl::TCanvas* Canvas, const cl::TRect& R) {
  const int w = R.right - R.left, h = R.bottom - R.top;
  // A width of 10 gives dots at offsets 0, 3, 6 and 9. The far edges are drawn at R.right and
  // R.bottom themselves, and the white dots reach one pixel left of and above R.
  for (int i = 0; i <= w / 3; ++i) {
    const int x = R.left + 3 * i;
    Canvas->SetPixel(x, R.top, cl::clBlack);
    Canvas->SetPixel(x - 1, R.top - 1, cl::clWhite);
    Canvas->SetPixel(x, R.bottom, cl::clBlack);
    Canvas->SetPixel(x - 1, R.bottom - 1, cl::clWhite);
  }
  for (int j = 0; j <= h / 3; ++j) {
    const int y = R.top + 3 * j;
    Canvas->SetPixel(R.left, y, cl::clBlack);
    Canvas->SetPixel(R.left - 1, y - 1, cl::clWhite);
    Canvas->SetPixel(R.right, y, cl::clBlack);
    Canvas->SetPixel(R.right - 1, y - 1, cl::clWhite);
  }
}

void ClipOutGraphicChildren(win::HDC DC, cl::TWinControl* Parent, int /*Unused*/, int OffsetX, int OffsetY) {
  if (!Parent) return;
  // The clip region stays reduced after the return; a caller that needs the old one saves and
  // restores it.
  for (int i = 0; i < Parent->ControlCount(); ++i) {
    const cl::TControl* child = Parent->Controls(i);
    if (!child->Visible() || !dynamic_cast<const cl::TGraphicControl*>(child)) continue;
    win::ExcludeClipRect(DC, child->Left() + OffsetX, child->Top() + OffsetY, child->Left() + child->Width() + OffsetX,
                         child->Top() + child->Height() + OffsetY);
  }
}

}  // namespace skin
