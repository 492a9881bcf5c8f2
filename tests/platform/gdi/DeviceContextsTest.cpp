/*
 * Checks the DC layer through the GDI calls themselves: saved state, selection of objects,
 * origins, clipping and calls on dead handles. The tests change a DC and then read back handles,
 * rectangles or pixels. Two rules run through them. Drawing coordinates are logical and shift with
 * the window and viewport origins, while a clip is fixed in device pixels once set. A pen, brush
 * or bitmap cannot be deleted while a DC has it selected, so it has to be replaced before the
 * clean-up.
 */
#include <gtest/gtest.h>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win {
namespace {

using test::TestCanvas;

TEST(DeviceContexts, SaveAndRestoreBringBackEveryAttributeAndObject) {
  TestCanvas canvas(8, 8);
  HDC dc = canvas.Dc();
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
  // SaveDC answers the depth of the saved stack, starting at 1, and this number later names the
  // level to go back to.
  const int first = SaveDC(dc);
  EXPECT_EQ(first, 1);
  SelectObject(dc, red);
  SelectObject(dc, pen);
  SetTextColor(dc, RGB(1, 2, 3));
  SetBkColor(dc, RGB(4, 5, 6));
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, 24);
  SetROP2(dc, R2_NOT);
  SetViewportOrgEx(dc, 3, 4, nullptr);
  SetWindowOrgEx(dc, 1, 1, nullptr);
  IntersectClipRect(dc, 0, 0, 2, 2);
  EXPECT_EQ(SaveDC(dc), 2);
  SetTextColor(dc, RGB(9, 9, 9));
  // A negative number counts back from the newest save, a positive one names a level. So -1 undoes
  // just the text colour set after the second save, and first then undoes the rest.
  EXPECT_TRUE(RestoreDC(dc, -1)) << "back one level";
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
  EXPECT_TRUE(RestoreDC(dc, first));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetTextAlign(dc), 0u);
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
  POINT origin;
  GetViewportOrgEx(dc, &origin);
  EXPECT_EQ(origin, (POINT{0, 0}));
  RECT box;
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 8, 8})) << "the clip went with the restore";
  EXPECT_FALSE(RestoreDC(dc, 1)) << "nothing saved any more";
  EXPECT_FALSE(RestoreDC(dc, 0));
  // Succeeds because the restore put the stock objects back in place of these two.
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_TRUE(DeleteObject(pen));
}

TEST(DeviceContexts, SelectObjectAnswersThePreviousObjectOfThatKind) {
  TestCanvas canvas(4, 4);
  HDC dc = canvas.Dc();
  HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  // Takes the brush out of the DC, which its deletion further down depends on.
  EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_BRUSH)), brush);
  EXPECT_EQ(GetObjectType(brush), OBJ_BRUSH);
  EXPECT_EQ(GetObjectType(pen), OBJ_PEN);
  EXPECT_EQ(GetObjectType(canvas.Bitmap()), OBJ_BITMAP);
  EXPECT_FALSE(DeleteObject(pen)) << "still selected";
  SelectObject(dc, GetStockObject(BLACK_PEN));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_EQ(SelectObject(dc, brush), nullptr) << "dead handle";
  EXPECT_EQ(GetObjectType(brush), 0u);
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH))) << "stock objects ignore deletion";
  EXPECT_EQ(GetObjectType(GetStockObject(BLACK_BRUSH)), OBJ_BRUSH);
  LOGBRUSH lb;
  EXPECT_EQ(GetObject(GetStockObject(GRAY_BRUSH), sizeof lb, &lb), static_cast<int>(sizeof lb));
  EXPECT_EQ(lb.lbColor, RGB(128, 128, 128));
}

TEST(DeviceContexts, ABitmapLivesInOneMemoryDcAtATime) {
  TestCanvas canvas(4, 4);
  HDC other = CreateCompatibleDC(nullptr);
  // The canvas's DC already holds this bitmap, so a second DC is refused it.
  EXPECT_EQ(SelectObject(other, canvas.Bitmap()), nullptr);
  EXPECT_FALSE(DeleteObject(canvas.Bitmap())) << "selected bitmaps are not deleted";
  HBITMAP second = CreateCompatibleBitmap(nullptr, 2, 2);
  // A new memory DC starts with a bitmap of its own, which is what comes back here.
  HGDIOBJ original = SelectObject(other, second);
  EXPECT_EQ(GetObjectType(original), OBJ_BITMAP);
  EXPECT_TRUE(DeleteDC(other));
  EXPECT_TRUE(DeleteObject(second)) << "deleting the DC let go of its bitmap";
  EXPECT_FALSE(DeleteDC(other));
}

TEST(DeviceContexts, OriginsMoveDrawingAndClipBoxesReportLogicalCoordinates) {
  TestCanvas canvas(10, 10, 32, true, RGB(0, 0, 0));
  HDC dc = canvas.Dc();
  SetViewportOrgEx(dc, 5, 5, nullptr);
  SetWindowOrgEx(dc, 2, 1, nullptr);
  // Device is logical less window origin plus viewport origin: x is 2 - 2 + 5 = 5 and y is 1 - 1 +
  // 5 = 5.
  SetPixel(dc, 2, 1, RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(5, 5), RGB(255, 0, 0));
  RECT box;
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  // The bitmap's (0, 0)-(10, 10) in logical terms: x less 3 and y less 4.
  EXPECT_EQ(box, (RECT{-3, -4, 7, 6}));
  POINT p{2, 1};
  LPtoDP(dc, &p, 1);
  EXPECT_EQ(p, (POINT{5, 5}));
  DPtoLP(dc, &p, 1);
  EXPECT_EQ(p, (POINT{2, 1}));
  POINT old;
  OffsetViewportOrgEx(dc, 1, 1, &old);
  EXPECT_EQ(old, (POINT{5, 5}));
  // The viewport origin is now (6, 6), so the same device pixel (5, 5) is logical (1, 0).
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 0, 0));
}

TEST(DeviceContexts, ClipRectanglesAreFixedInDeviceSpaceWhenSet) {
  TestCanvas canvas(10, 10);
  HDC dc = canvas.Dc();
  SetViewportOrgEx(dc, 2, 0, nullptr);
  EXPECT_EQ(IntersectClipRect(dc, 0, 0, 4, 4), SIMPLEREGION);  // device (2, 0, 6, 4)
  SetViewportOrgEx(dc, 0, 0, nullptr);
  RECT box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box, (RECT{2, 0, 6, 4}));
  // Cutting (3, 1)-(5, 3) from (2, 0)-(6, 4) leaves a ring, which no single rectangle can
  // describe.
  EXPECT_EQ(ExcludeClipRect(dc, 3, 1, 5, 3), COMPLEXREGION);
  EXPECT_TRUE(PtVisible(dc, 2, 2));
  EXPECT_FALSE(PtVisible(dc, 3, 2)) << "excluded";
  EXPECT_FALSE(PtVisible(dc, 6, 0)) << "outside the intersected rectangle";
  const RECT hole{3, 1, 5, 3};
  EXPECT_FALSE(RectVisible(dc, &hole));
  // Reaches one column past the hole, x = 5, and a partly visible rectangle counts as visible.
  const RECT acrossHole{3, 1, 6, 3};
  EXPECT_TRUE(RectVisible(dc, &acrossHole));
  EXPECT_EQ(IntersectClipRect(dc, 3, 1, 5, 3), NULLREGION);
  EXPECT_EQ(GetClipBox(dc, &box), NULLREGION);
  EXPECT_EQ(box, (RECT{0, 0, 0, 0}));
}

TEST(DeviceContexts, ExcludingFromAnUnclippedDcStartsFromTheWholeBitmap) {
  TestCanvas canvas(6, 6, 24, false, RGB(0, 0, 0));
  HDC dc = canvas.Dc();
  // With no clip set, the cut is made from the full 6 x 6 bitmap and leaves a frame one pixel
  // wide.
  EXPECT_EQ(ExcludeClipRect(dc, 1, 1, 5, 5), COMPLEXREGION);
  canvas.Fill(RECT{0, 0, 6, 6}, RGB(0, 255, 0));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      const bool hole = x >= 1 && x < 5 && y >= 1 && y < 5;
      EXPECT_EQ(canvas.At(x, y), hole ? RGB(0, 0, 0) : RGB(0, 255, 0)) << x << "," << y;
    }
  // Reversed corners describe the same rectangle.
  EXPECT_EQ(IntersectClipRect(dc, 6, 6, 0, 0), COMPLEXREGION);
}

TEST(DeviceContexts, ClipRegionsAreCopiedCombinedAndReadBack) {
  TestCanvas canvas(10, 10, 24, true, RGB(0, 0, 0));
  HDC dc = canvas.Dc();
  HRGN a = CreateRectRgn(0, 0, 4, 4);
  HRGN b = CreateRectRgn(2, 2, 8, 8);
  EXPECT_EQ(SelectClipRgn(dc, a), SIMPLEREGION);
  EXPECT_TRUE(DeleteObject(a)) << "the DC holds a copy";
  EXPECT_EQ(GetObjectType(b), OBJ_REGION);
  EXPECT_EQ(ExtSelectClipRgn(dc, b, RGN_OR), COMPLEXREGION);
  HRGN out = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetClipRgn(dc, out), 1);
  EXPECT_TRUE(PtInRegion(out, 7, 7));
  // Within the bounding box of the union but in neither rectangle.
  EXPECT_FALSE(PtInRegion(out, 7, 1));
  // Selecting a region through SelectObject answers its kind.
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(SelectObject(dc, b)), SIMPLEREGION);
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  HRGN fill = CreateRectRgn(0, 0, 10, 3);
  SetViewportOrgEx(dc, 0, 1, nullptr);
  EXPECT_TRUE(FillRgn(dc, fill, green)) << "logical (0, 0)-(10, 3) is device (0, 1)-(10, 4)";
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      // The clip is now b alone, (2, 2)-(8, 8). Moving the viewport shifts the fill but not the
      // clip, so their overlap is (2, 2)-(8, 4).
      const bool painted = x >= 2 && x < 8 && y >= 2 && y < 4;
      ASSERT_EQ(canvas.At(x, y), painted ? RGB(0, 255, 0) : RGB(0, 0, 0)) << x << "," << y;
    }
  EXPECT_EQ(SelectClipRgn(dc, nullptr), SIMPLEREGION);
  EXPECT_EQ(GetClipRgn(dc, out), 0) << "no clip region any more";
  // A null region clears the clip in SelectClipRgn, but RGN_AND needs a real region to combine
  // with.
  EXPECT_EQ(ExtSelectClipRgn(dc, nullptr, RGN_AND), ERROR);
  for (HGDIOBJ o :
       {static_cast<HGDIOBJ>(b), static_cast<HGDIOBJ>(out), static_cast<HGDIOBJ>(fill), static_cast<HGDIOBJ>(green)})
    EXPECT_TRUE(DeleteObject(o));
  EXPECT_FALSE(DeleteObject(b)) << "already gone";
}

// Each call has to answer its own failure value, such as 0, null, CLR_INVALID or ERROR.
TEST(DeviceContexts, DeadDcHandlesFailHarmlessly) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_TRUE(DeleteDC(dc));
  RECT r{0, 0, 1, 1};
  EXPECT_EQ(SaveDC(dc), 0);
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_BRUSH)), nullptr);
  EXPECT_EQ(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
  EXPECT_EQ(GetClipBox(dc, &r), ERROR);
  EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
  EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
}

TEST(DeviceContexts, TheDrawTargetCombinesOriginBitmapAndClip) {
  TestCanvas canvas(8, 6);
  HDC dc = canvas.Dc();
  SetViewportOrgEx(dc, 3, 2, nullptr);
  IntersectClipRect(dc, -10, -10, 2, 2);
  const gdi::DrawTarget target = gdi::FindDC(dc)->Target();
  EXPECT_EQ(target.offset, (POINT{3, 2}));
  ASSERT_EQ(target.clip.size(), 1u);
  // The clip is device (-7, -8)-(5, 4), cut at the bitmap's edge.
  EXPECT_EQ(target.clip[0], (RECT{0, 0, 5, 4}));
  // An equal row0 shows that the target refers to the canvas's own pixels, not to a copy.
  EXPECT_EQ(target.view.row0, canvas.View().row0);
}

}  // namespace
}  // namespace win
