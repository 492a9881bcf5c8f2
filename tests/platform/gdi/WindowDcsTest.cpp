/*
 * Checks where drawing through the different window DCs lands and what clips it. A test makes
 * windows, pumps messages so that pending work is done, fills through a DC and releases it, then
 * reads the top-level window's surface, which also holds what its children draw. Release comes
 * before the read because it is what presents the drawing. Fills are mostly larger than the area
 * allowed, so the clip alone decides the edge. Two tests read through the screen DC instead.
 */
#include <utility>

#include "platform/display/Surface.h"
#include "platform/gdi/Gdi.h"
#include "tests/platform/window/MessageLog.h"
#include "tests/support/SurfacePixel.h"

namespace win::test {
namespace {

// A COLORREF keeps red in its lowest byte and blue in its third.
constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000;

class WindowDcs : public WindowTest {
 protected:
  // What the top-level window's surface holds at a point of its window rectangle.
  COLORREF SurfacePixel(HWND top, int x, int y) { return vesp::test::SurfacePixel(*screen->GetSurface(top), x, y); }
  // Where a client point of `hwnd` lies in its top-level window's surface.
  POINT InSurface(HWND hwnd, POINT client) {
    ClientToScreen(hwnd, &client);
    RECT top{};
    GetWindowRect(GetAncestor(hwnd, GA_ROOT), &top);
    return {client.x - top.left, client.y - top.top};
  }
  void Fill(HDC dc, RECT r, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
};

// The count is read after Pump, so that presents caused by showing the window are not charged to
// the drawing below.
TEST_F(WindowDcs, ClientAndWindowDcsDrawAtTheirOriginsAndReleasingPresentsTheDrawing) {
  const HWND top = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Pump();
  const int presents = screen->PresentCount(top);

  HDC dc = GetDC(top);
  EXPECT_EQ(WindowFromDC(dc), top);
  Fill(dc, {0, 0, 3, 3}, kRed);
  EXPECT_EQ(screen->PresentCount(top), presents) << "nothing reaches the screen before the release";
  EXPECT_EQ(ReleaseDC(top, dc), 1);
  EXPECT_EQ(screen->PresentCount(top), presents + 1);
  const POINT clientCorner = InSurface(top, {0, 0});
  ASSERT_GT(clientCorner.x, 0) << "the window needs a frame for this test";
  EXPECT_EQ(SurfacePixel(top, clientCorner.x, clientCorner.y), kRed);
  // The fill covers client pixels 0 to 2. The background colour is not fixed here, so pixel 3 is
  // only required to equal its neighbour 4, which the fill did not reach either.
  EXPECT_EQ(SurfacePixel(top, clientCorner.x + 3, clientCorner.y),
            SurfacePixel(top, clientCorner.x + 4, clientCorner.y));

  dc = GetWindowDC(top);
  Fill(dc, {0, 0, 1, 1}, kBlue);
  ReleaseDC(top, dc);
  EXPECT_EQ(SurfacePixel(top, 0, 0), kBlue) << "a window DC starts at the frame's corner";
  EXPECT_EQ(ReleaseDC(top, dc), 0) << "a DC is released once";
}

// Neither window has a frame to shift the coordinates, so the child's rectangle {10, 10, 30, 30}
// is also its place in the surface: pixels 10 to 29 belong to it and 30 is the first outside.
TEST_F(WindowDcs, ChildDcsStayInsideTheChildAndParentsClipChildrenWhenAsked) {
  const HWND top = MakeTop(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {0, 0, 100, 100});
  const HWND child = MakeChild(top, {10, 10, 30, 30});
  Pump();
  HDC dc = GetDC(child);
  // Overshoots the child on all four sides, so its own edges have to cut the fill.
  Fill(dc, {-5, -5, 100, 100}, kRed);
  ReleaseDC(child, dc);
  EXPECT_EQ(SurfacePixel(top, 10, 10), kRed);
  EXPECT_EQ(SurfacePixel(top, 29, 29), kRed);
  EXPECT_NE(SurfacePixel(top, 30, 30), kRed) << "the child's DC ends at its edge";
  EXPECT_NE(SurfacePixel(top, 9, 9), kRed);

  dc = GetDC(top);
  // Covers the child's area too, where the red from above must survive.
  Fill(dc, {0, 0, 100, 100}, kBlue);
  ReleaseDC(top, dc);
  EXPECT_EQ(SurfacePixel(top, 5, 5), kBlue);
  EXPECT_EQ(SurfacePixel(top, 20, 20), kRed) << "WS_CLIPCHILDREN keeps the parent off its children";
}

// The whole window is blue first and the paint handler fills all of it red, so the red that
// remains visible is exactly what BeginPaint let through. The right and bottom edges are
// exclusive: pixel 39 changes and 40 does not.
TEST_F(WindowDcs, BeginPaintDrawsOnlyTheUpdateRegion) {
  const HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  Pump();
  HDC dc = GetDC(top);
  Fill(dc, {0, 0, 100, 100}, kBlue);
  ReleaseDC(top, dc);

  // Installed after the blue fill. Messages other than WM_PAINT get nullopt, which leaves them
  // unhandled here. The BeginPaint and EndPaint pair also clears the update region, without which
  // Win32 keeps sending WM_PAINT.
  log.handler = [&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    const HDC paint = BeginPaint(hwnd, &ps);
    Fill(paint, {0, 0, 100, 100}, kRed);
    EndPaint(hwnd, &ps);
    return 0;
  };
  const RECT dirty{20, 20, 40, 40};
  InvalidateRect(top, &dirty, FALSE);
  Pump();
  EXPECT_EQ(SurfacePixel(top, 20, 20), kRed);
  EXPECT_EQ(SurfacePixel(top, 39, 39), kRed);
  EXPECT_EQ(SurfacePixel(top, 40, 40), kBlue);
  EXPECT_EQ(SurfacePixel(top, 19, 30), kBlue);
}

// The region is in screen coordinates and the window starts at (50, 50), so 60 to 70 becomes 10 to
// 20 in the surface. Point 12 lies inside it and 25 outside.
TEST_F(WindowDcs, ExtendedDcsNarrowByAScreenRegion) {
  const HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {50, 50, 150, 150});
  Pump();
  struct Case {
    DWORD flags;
    COLORREF inside, outside;  // after blue everywhere, then red through the narrowed DC
  };
  for (const Case& c : {Case{DCX_INTERSECTRGN, kRed, kBlue}, Case{DCX_EXCLUDERGN, kBlue, kRed}}) {
    HDC dc = GetDC(top);
    // Painted blue again for the second case, because the first one leaves red behind.
    Fill(dc, {0, 0, 100, 100}, kBlue);
    ReleaseDC(top, dc);
    const HRGN region = CreateRectRgn(60, 60, 70, 70);  // screen coordinates
    dc = GetDCEx(top, region, c.flags);
    Fill(dc, {0, 0, 100, 100}, kRed);
    ReleaseDC(top, dc);
    DeleteObject(region);
    EXPECT_EQ(SurfacePixel(top, 12, 12), c.inside) << c.flags;
    EXPECT_EQ(SurfacePixel(top, 25, 25), c.outside) << c.flags;
  }
}

// The screen DC uses screen coordinates, so the window's first pixel is (50, 60), its last (149,
// 159), and (150, 160) is already outside.
TEST_F(WindowDcs, TheScreenDcShowsTheVisibleWindows) {
  const HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {50, 60, 150, 160});
  Pump();
  HDC dc = GetDC(top);
  Fill(dc, {0, 0, 100, 100}, kRed);
  ReleaseDC(top, dc);
  const HDC screenDc = GetDC(nullptr);
  EXPECT_EQ(GetPixel(screenDc, 50, 60), kRed);
  EXPECT_EQ(GetPixel(screenDc, 149, 159), kRed);
  EXPECT_NE(GetPixel(screenDc, 150, 160), kRed);
  ReleaseDC(nullptr, screenDc);
  EXPECT_EQ(GetDC(reinterpret_cast<HWND>(0x7777)), nullptr) << "no DC for a dead window";
}

TEST_F(WindowDcs, ABlitFromTheScreenReadsThePartItCopiesAndLaterReadsReachFurther) {
  const HWND red = MakeTop(WS_POPUP | WS_VISIBLE, {50, 60, 150, 160});
  const HWND other = MakeTop(WS_POPUP | WS_VISIBLE, {300, 300, 340, 340});
  Pump();
  for (const auto& [hwnd, colour] : {std::pair{red, kRed}, std::pair{other, kBlue}}) {
    HDC dc = GetDC(hwnd);
    // The rectangle is larger than the second window, which is 40 pixels square; its DC cuts the
    // rest.
    Fill(dc, {0, 0, 100, 100}, colour);
    ReleaseDC(hwnd, dc);
  }
  const HDC screenDc = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screenDc);
  // Made from the screen DC because a new memory DC holds a monochrome bitmap, and one compatible
  // with that could not keep the colours.
  const HBITMAP bitmap = CreateCompatibleBitmap(screenDc, 20, 20);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  // Across the red window's bottom-right corner.
  BitBlt(memory, 0, 0, 20, 20, screenDc, 140, 150, SRCCOPY);
  // Memory pixel (0, 0) is screen (140, 150), so (9, 9) is the red window's last pixel at (149,
  // 159) and (10, 10) is just past it.
  EXPECT_EQ(GetPixel(memory, 0, 0), kRed);
  EXPECT_EQ(GetPixel(memory, 9, 9), kRed);
  EXPECT_NE(GetPixel(memory, 10, 10), kRed);
  EXPECT_NE(GetPixel(memory, 10, 9), kRed);

  // The other window was not read with that part, so the screen DC shows it as it is now, and still
  // what it read before.
  HDC dc = GetDC(other);
  Fill(dc, {0, 0, 40, 40}, kRed);
  ReleaseDC(other, dc);
  EXPECT_EQ(GetPixel(screenDc, 310, 310), kRed);
  EXPECT_EQ(GetPixel(screenDc, 149, 159), kRed);
  EXPECT_NE(GetPixel(screenDc, 150, 160), kRed);
  // Starts 10 pixels before the other window on both axes, so its corner lands on memory pixel
  // (10, 10).
  BitBlt(memory, 0, 0, 20, 20, screenDc, 290, 290, SRCCOPY);
  EXPECT_NE(GetPixel(memory, 9, 9), kRed);
  EXPECT_EQ(GetPixel(memory, 10, 10), kRed);

  // The bitmap is swapped out first, since GDI does not delete one that is still selected into a
  // DC.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screenDc);
}

TEST_F(WindowDcs, WindowRegionClipsEveryDcOfTheWindow) {
  const HWND top = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 300, 200});
  Pump();
  // The window less a 4 x 4 square at its top-left corner, as a skin cuts its corners.
  const HRGN region = CreateRectRgn(0, 0, 200, 100);
  const HRGN corner = CreateRectRgn(0, 0, 4, 4);
  CombineRgn(region, region, corner, RGN_DIFF);
  DeleteObject(corner);
  // Win32 takes over the region handle on success, so only the corner region is deleted here.
  // FALSE asks for no redraw, which could change the pixel sampled next.
  SetWindowRgn(top, region, FALSE);
  const COLORREF before = SurfacePixel(top, 3, 3);
  ASSERT_NE(before, kRed);

  HDC dc = GetWindowDC(top);
  Fill(dc, {0, 0, 200, 100}, kRed);
  ReleaseDC(top, dc);
  EXPECT_EQ(SurfacePixel(top, 3, 3), before) << "the cut corner is not drawn on";
  // These two points touch the cut square at its right and lower sides, so the clip is exact to
  // the pixel.
  EXPECT_EQ(SurfacePixel(top, 4, 3), kRed);
  EXPECT_EQ(SurfacePixel(top, 3, 4), kRed);

  // A client DC of a window whose region cuts into its client area.
  SetWindowRgn(top, CreateRectRgn(0, 0, 100, 100), FALSE);
  // Client x = 120 lies at 120 or more in window coordinates, right of the region's edge at 100.
  // It is sampled before the fill, as its colour is not known beforehand.
  const POINT cut = InSurface(top, {120, 10});
  const COLORREF outside = SurfacePixel(top, cut.x, cut.y);
  dc = GetDC(top);
  Fill(dc, {0, 0, 200, 100}, kBlue);
  ReleaseDC(top, dc);
  EXPECT_EQ(SurfacePixel(top, cut.x, cut.y), outside);
  const POINT kept = InSurface(top, {10, 10});
  EXPECT_EQ(SurfacePixel(top, kept.x, kept.y), kBlue);
}

}  // namespace
}  // namespace win::test
