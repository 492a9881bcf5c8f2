/*
 * Checks a canvas class against the platform's own drawing calls by painting on small in-memory
 * 32-bit bitmaps. CanvasOnBitmap lends a bitmap's device context to a canvas. A test sets the
 * font, pen or brush, draws, then reads pixels back or asks the context which objects it holds.
 * RowInk turns a row of pixels into text so shapes can be compared with small pictures. Two
 * derived classes cover the extension points: OnDemandCanvas supplies a context when drawing first
 * asks for one, and SolidGraphic makes visible the rectangle a canvas hands to a picture.
 */
#include <cstring>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/CanvasDCScope.h"
#include "classlib/graphics/Graphic.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

using namespace cl;
using win::RGB;
using win::test::TestCanvas;

namespace {

constexpr win::COLORREF kPaper = RGB(255, 255, 255);

// A canvas over a fresh 32-bit DIB section, handed its context the way a bitmap canvas is.
struct CanvasOnBitmap {
  explicit CanvasOnBitmap(int width = 20, int height = 12, win::COLORREF fill = kPaper)
      : bitmap(width, height, 32, true, fill) {}
  // The order of these members matters. The scope is built last, from the other two, and destroyed
  // first, so the canvas gives the context back while both canvas and bitmap still exist.
  TestCanvas bitmap;
  TCanvas canvas;
  TCanvasDCScope onBitmap{canvas, bitmap.Dc()};
};

// Which pixels of a row differ from the paper, as a string of '#' and '.'.
std::string RowInk(const TestCanvas& bitmap, int y, win::COLORREF paper = kPaper) {
  std::string row;
  // The comparison is exact: a pixel even slightly off the paper colour counts as ink.
  for (int x = 0; x < bitmap.Width(); ++x) row += bitmap.At(x, y) == paper ? '.' : '#';
  return row;
}

TEST(Canvas, DrawingWithoutAContextRaises) {
  TCanvas canvas;
  EXPECT_FALSE(canvas.HandleAllocated());
  // Each lambda holds a single call, so every one of them has to raise by itself and none can hide
  // behind an earlier exception.
  const std::vector<std::function<void()>> calls = {
      [&] { canvas.Handle(); },           [&] { canvas.FillRect(TRect{0, 0, 1, 1}); },
      [&] { canvas.TextOut(0, 0, "x"); }, [&] { canvas.TextExtent("x"); },
      [&] { canvas.Pixels(0, 0); },       [&] { canvas.LineTo(1, 1); },
  };
  for (const auto& call : calls) {
    try {
      call();
      // ADD_FAILURE records the miss and lets the loop go on to the remaining calls, where FAIL
      // would leave the test.
      ADD_FAILURE() << "no exception";
    } catch (const EInvalidOperation& e) {
      EXPECT_EQ(e.Message(), "Canvas does not allow drawing");
    }
  }
}

// A canvas that makes its context on demand, like the bitmap and control canvases.
class OnDemandCanvas : public TCanvas {
 public:
  explicit OnDemandCanvas(win::HDC dc) : m_dc(dc) {}
  // The context belongs to whoever passed it in, so it is only detached here. It must outlive the
  // canvas, which is why the test below declares its bitmap first.
  ~OnDemandCanvas() override { SetHandle(nullptr); }
  int made = 0;

 protected:
  // Runs when drawing needs a context and none is set. SetHandle stores the context, so later
  // calls find it and the counter stays at 1.
  void CreateHandle() override {
    ++made;
    SetHandle(m_dc);
  }

 private:
  win::HDC m_dc;
};

TEST(Canvas, CreateHandleSuppliesTheContextOnFirstUse) {
  TestCanvas bitmap(4, 4, 32);
  OnDemandCanvas canvas(bitmap.Dc());
  EXPECT_FALSE(canvas.HandleAllocated());
  // Changing the brush does not need a context. The first FillRect is what asks for one.
  canvas.Brush()->SetColor(clRed);
  canvas.FillRect(TRect{0, 0, 2, 2});
  canvas.FillRect(TRect{2, 2, 4, 4});
  EXPECT_EQ(canvas.made, 1);
  EXPECT_EQ(bitmap.At(0, 0), RGB(255, 0, 0));
  // Right and bottom edges are excluded, so (3, 3) is the last pixel of the second rectangle.
  EXPECT_EQ(bitmap.At(3, 3), RGB(255, 0, 0));
}

TEST(Canvas, ObjectsAreSelectedOnlyWhenNeededAndDeselectedWhenTheyChange) {
  CanvasOnBitmap f;
  win::HDC dc = f.bitmap.Dc();
  // Noted before the canvas has drawn anything, to prove later that filling leaves the font alone.
  const win::HGDIOBJ stockFont = win::GetCurrentObject(dc, win::OBJ_FONT);
  f.canvas.FillRect(TRect{0, 0, 1, 1});
  EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_BRUSH), f.canvas.Brush()->Handle());
  EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_FONT), stockFont) << "filling needs no font";

  f.canvas.TextExtent("x");
  const win::HFONT oldFont = f.canvas.Font()->Handle();
  EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_FONT), oldFont);

  // The font deletes its old handle on a change, so the canvas must first take that handle out of
  // the context. GetObjectType returns 0 for a handle that no longer names an object.
  f.canvas.Font()->SetHeight(-20);
  EXPECT_EQ(win::GetObjectType(oldFont), 0u) << "the canvas let go of the old font, so it could be deleted";
  EXPECT_NE(win::GetCurrentObject(dc, win::OBJ_FONT), f.canvas.Font()->Handle()) << "not selected until needed";
  f.canvas.TextOut(0, 0, "x");
  EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_FONT), f.canvas.Font()->Handle());

  const win::HBRUSH oldBrush = f.canvas.Brush()->Handle();
  f.canvas.Brush()->SetColor(clNavy);
  EXPECT_EQ(win::GetObjectType(oldBrush), 0u);
  // The comma operator draws first and reads the handle second, so the pen is really selected in
  // the context when the width change below replaces it.
  const win::HPEN oldPen = (f.canvas.LineTo(3, 3), f.canvas.Pen()->Handle());
  f.canvas.Pen()->SetWidth(2);
  EXPECT_EQ(win::GetObjectType(oldPen), 0u);

  // Detaching does not destroy the context, which the bitmap still owns, so it can be asked what
  // it holds now.
  f.canvas.SetHandle(nullptr);
  EXPECT_NE(win::GetCurrentObject(dc, win::OBJ_FONT), f.canvas.Font()->Handle())
      << "a context handed back holds none of the canvas's objects";
  EXPECT_NE(win::GetCurrentObject(dc, win::OBJ_BRUSH), f.canvas.Brush()->Handle());
  EXPECT_NE(win::GetCurrentObject(dc, win::OBJ_PEN), f.canvas.Pen()->Handle());
}

// A context handed to a canvas for a scope comes back when the scope is left by an error, holding
// none of the canvas's objects, and the canvas draws on it no more.
TEST(Canvas, AContextHandedForAScopeComesBackWhenTheScopeThrows) {
  TestCanvas bitmap(8, 8, 32, true, kPaper);
  const win::HDC dc = bitmap.Dc();
  const win::HGDIOBJ stockFont = win::GetCurrentObject(dc, win::OBJ_FONT);
  TCanvas canvas;
  try {
    // The scope object lives inside the try block, so unwinding destroys it before the handler
    // runs and the checks below see the context after its return.
    const TCanvasDCScope onBitmap(canvas, dc);
    canvas.TextOut(0, 0, "x");
    ASSERT_EQ(win::GetCurrentObject(dc, win::OBJ_FONT), canvas.Font()->Handle());
    throw std::runtime_error("drawing failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_NE(win::GetCurrentObject(dc, win::OBJ_FONT), canvas.Font()->Handle());
  EXPECT_NE(win::GetCurrentObject(dc, win::OBJ_BRUSH), canvas.Brush()->Handle());
  EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_FONT), stockFont);
  // With the scope gone the canvas has no context, so it raises just like one that was never given
  // any.
  EXPECT_THROW(canvas.FillRect(TRect{0, 0, 1, 1}), EInvalidOperation);
}

// Code that draws on the handle itself (DrawText on a canvas, say) finds the canvas's objects there.
TEST(Canvas, TheHandleHoldsTheCanvasObjectsForDirectDrawing) {
  CanvasOnBitmap f;
  f.canvas.Font()->SetColor(clNavy);
  f.canvas.Brush()->SetStyle(bsClear);
  f.canvas.Pen()->SetMode(pmXor);
  // Asking for the handle is enough to bring font, pen and brush into the context, together with
  // the text colour, background mode and raster operation that those objects do not carry
  // themselves.
  const win::HDC dc = f.canvas.Handle();
  EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_FONT), f.canvas.Font()->Handle());
  EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_PEN), f.canvas.Pen()->Handle());
  EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_BRUSH), f.canvas.Brush()->Handle());
  EXPECT_EQ(win::GetTextColor(dc), RGB(0, 0, 128));
  EXPECT_EQ(win::GetBkMode(dc), win::TRANSPARENT);
  EXPECT_EQ(win::GetROP2(dc), win::R2_XORPEN);
  // Setting a colour turns the clear brush solid, so the background mode goes from TRANSPARENT to
  // OPAQUE. Handle() is called again below because changes reach the context only when it is asked
  // for.
  f.canvas.Brush()->SetColor(clLime);
  EXPECT_EQ(win::GetBkMode(f.canvas.Handle()), win::OPAQUE);
  EXPECT_EQ(win::GetBkColor(f.canvas.Handle()), RGB(0, 255, 0));
}

TEST(Canvas, FillsAndFramesUseTheBrush) {
  const struct {
    const char* name;
    TBrushStyle style;
    TColor color;
    bool frame;
    std::vector<std::string> rows;
  } cases[] = {
      {"solid fill", bsSolid, clRed, false, {"......", ".###..", ".###..", "......"}},
      {"solid frame", bsSolid, clRed, true, {"......", ".###..", ".###..", "......"}},
      {"clear fill", bsClear, clRed, false, {"......", "......", "......", "......"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CanvasOnBitmap f(6, 4);
    // The colour has to come before the style: setting a colour on a clear brush makes it solid,
    // and the clear case would then paint.
    f.canvas.Brush()->SetColor(c.color);
    f.canvas.Brush()->SetStyle(c.style);
    // The rectangle covers columns 1 to 3 and rows 1 to 2. At two rows high, a frame one pixel
    // thick has no inside, which is why the solid frame and the solid fill expect the same
    // picture.
    const TRect r{1, 1, 4, 3};
    c.frame ? f.canvas.FrameRect(r) : f.canvas.FillRect(r);
    for (int y = 0; y < 4; ++y) EXPECT_EQ(RowInk(f.bitmap, y), c.rows[static_cast<std::size_t>(y)]) << y;
  }
  // Five by five pixels do leave an inside, so here the frame can be told apart from a fill. The
  // system colour must reach the bitmap as its looked-up RGB value.
  CanvasOnBitmap f(6, 5);
  f.canvas.Brush()->SetColor(clBtnFace);
  f.canvas.FrameRect(TRect{0, 0, 5, 5});
  EXPECT_EQ(f.bitmap.At(0, 0), win::GetSysColor(win::COLOR_BTNFACE));
  EXPECT_EQ(f.bitmap.At(2, 2), kPaper) << "a frame leaves the inside";
}

TEST(Canvas, ShapesUsePenAndBrush) {
  CanvasOnBitmap f(8, 6);
  f.canvas.Pen()->SetColor(clBlue);
  f.canvas.Brush()->SetColor(clYellow);
  // Right and bottom are excluded: the outline runs along columns 1 and 5 and rows 1 and 4, so (6,
  // 5) stays paper.
  f.canvas.Rectangle(1, 1, 6, 5);
  EXPECT_EQ(f.bitmap.At(1, 1), RGB(0, 0, 255));
  EXPECT_EQ(f.bitmap.At(5, 4), RGB(0, 0, 255)) << "the outline lies inside the box";
  EXPECT_EQ(f.bitmap.At(6, 5), kPaper);
  EXPECT_EQ(f.bitmap.At(3, 3), RGB(255, 255, 0));

  f.canvas.Brush()->SetStyle(bsClear);
  f.canvas.Pen()->SetColor(clRed);
  // The outline takes columns and rows 2 and 4, which leaves (3, 3) as the only inside pixel. It
  // must keep the yellow of the first rectangle.
  f.canvas.Rectangle(TRect{2, 2, 5, 5});
  EXPECT_EQ(f.bitmap.At(2, 2), RGB(255, 0, 0));
  EXPECT_EQ(f.bitmap.At(3, 3), RGB(255, 255, 0)) << "a clear brush keeps the inside";

  CanvasOnBitmap g(8, 6);
  g.canvas.Pen()->SetStyle(psClear);
  g.canvas.Brush()->SetColor(clLime);
  // The same box as above, but without a pen the fill stops at column 4 and row 3, one pixel short
  // of where the outline ended.
  g.canvas.Rectangle(1, 1, 6, 5);
  EXPECT_EQ(g.bitmap.At(1, 1), RGB(0, 255, 0));
  EXPECT_EQ(g.bitmap.At(4, 3), RGB(0, 255, 0));
  EXPECT_EQ(g.bitmap.At(5, 4), kPaper) << "without a pen a shape is a pixel smaller";
}

TEST(Canvas, LinesLeaveOutTheirEndAndFollowThePenMode) {
  CanvasOnBitmap f(8, 3);
  f.canvas.Pen()->SetColor(clBlack);
  f.canvas.MoveTo(1, 1);
  // Paints columns 1 to 4 and leaves out the end point 5, although the pen position does move
  // there. A following LineTo would therefore start on the pixel that was skipped.
  f.canvas.LineTo(5, 1);
  EXPECT_EQ(RowInk(f.bitmap, 1), ".####...");
  EXPECT_EQ(f.canvas.PenPos().x, 5);
  EXPECT_EQ(f.canvas.PenPos().y, 1);

  // A ground with three different channel values makes the inversion visible: 0x10 becomes 0xEF,
  // 0x20 becomes 0xDF and 0x30 becomes 0xCF. The pen's own colour plays no part in this mode.
  f.bitmap.Fill(win::RECT{0, 0, 8, 3}, RGB(0x10, 0x20, 0x30));
  f.canvas.Pen()->SetMode(pmNot);
  // The path turns at (3, 0), so (3, 1) lies on the second segment. The last point, (3, 2), is
  // left out as with LineTo and keeps the ground colour.
  const TPoint line[] = {{0, 0}, {3, 0}, {3, 2}};
  f.canvas.Polyline(line);
  EXPECT_EQ(f.bitmap.At(1, 0), RGB(0xEF, 0xDF, 0xCF)) << "pmNot inverts what lies below";
  EXPECT_EQ(f.bitmap.At(3, 1), RGB(0xEF, 0xDF, 0xCF));
  EXPECT_EQ(f.bitmap.At(3, 2), RGB(0x10, 0x20, 0x30));
}

TEST(Canvas, RoundRectRoundsItsCorners) {
  CanvasOnBitmap f(12, 12);
  f.canvas.Pen()->SetStyle(psClear);
  f.canvas.Brush()->SetColor(clBlack);
  // Without a pen the shape spans 0 to 9 in both directions, so (9, 9) is its far corner. A plain
  // rectangle would paint it, so paper there shows the rounding.
  f.canvas.RoundRect(0, 0, 11, 11, 6, 6);
  EXPECT_EQ(f.bitmap.At(0, 0), kPaper);
  EXPECT_EQ(f.bitmap.At(9, 9), kPaper);
  EXPECT_EQ(f.bitmap.At(5, 0), RGB(0, 0, 0));
  EXPECT_EQ(f.bitmap.At(0, 5), RGB(0, 0, 0));
  EXPECT_EQ(f.bitmap.At(5, 5), RGB(0, 0, 0));
}

TEST(Canvas, PixelsReadAndWriteColours) {
  CanvasOnBitmap f(3, 1);
  // The value 0x123456 has a different number in each channel, so an exchange of red and blue
  // would show up.
  const TColor cases[] = {clRed, 0x123456, clBlack, clWhite};
  for (TColor c : cases) {
    f.canvas.SetPixel(1, 0, c);
    EXPECT_EQ(f.canvas.Pixels(1, 0), c);
  }
  // A system colour is looked up when written, so reading the pixel gives the RGB value and not
  // the system colour constant.
  f.canvas.SetPixel(0, 0, clHighlight);
  EXPECT_EQ(static_cast<win::COLORREF>(f.canvas.Pixels(0, 0)), win::GetSysColor(win::COLOR_HIGHLIGHT));
  EXPECT_EQ(f.canvas.Pixels(2, 0), static_cast<TColor>(kPaper));
}

// The canvas must draw text exactly as the platform draws it with the same font and colours.
TEST(Canvas, TextMatchesThePlatformWithTheSameFontAndColours) {
  const struct {
    const char* name;
    TBrushStyle brush;
    TFontStyles style;
  } cases[] = {{"opaque", bsSolid, 0}, {"transparent", bsClear, 0}, {"bold underlined", bsSolid, fsBold | fsUnderline}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CanvasOnBitmap f(80, 20, RGB(200, 200, 200));
    f.canvas.Font()->SetName("Tahoma");
    f.canvas.Font()->SetHeight(-13);
    f.canvas.Font()->SetStyle(c.style);
    f.canvas.Font()->SetColor(clMaroon);
    f.canvas.Brush()->SetColor(clAqua);
    f.canvas.Brush()->SetStyle(c.brush);
    f.canvas.TextOut(3, 2, "Hello");

    // The reference picture is drawn with platform calls alone, on the same ground. The colours
    // are spelled out as RGB values, which also checks how the canvas translates clMaroon and
    // clAqua.
    TestCanvas expected(80, 20, 32, true, RGB(200, 200, 200));
    const win::LOGFONTA lf = f.canvas.Font()->LogFont();
    const win::HFONT font = win::CreateFontIndirectA(&lf);
    const win::HGDIOBJ old = win::SelectObject(expected.Dc(), font);
    win::SetTextColor(expected.Dc(), RGB(128, 0, 0));
    win::SetBkColor(expected.Dc(), RGB(0, 255, 255));
    win::SetBkMode(expected.Dc(), c.brush == bsClear ? win::TRANSPARENT : win::OPAQUE);
    win::TextOutA(expected.Dc(), 3, 2, "Hello", 5);
    win::SIZE extent{};
    // Measured while the font is still selected, since the extent depends on the font in the
    // context.
    win::GetTextExtentPoint32A(expected.Dc(), "Hello", 5, &extent);
    // The font has to leave the context before it is deleted.
    win::SelectObject(expected.Dc(), old);
    win::DeleteObject(font);

    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 80; ++x) ASSERT_EQ(f.bitmap.At(x, y), expected.At(x, y)) << x << "," << y;
    }
    // Guards against a comparison that passes because neither side drew any text.
    EXPECT_GT(extent.cx, 10);
    EXPECT_EQ(f.canvas.TextWidth("Hello"), extent.cx);
    EXPECT_EQ(f.canvas.TextHeight("Hello"), extent.cy);
    EXPECT_EQ(f.canvas.PenPos().x, 3 + extent.cx) << "the pen moves to the end of the text";
    EXPECT_EQ(f.canvas.PenPos().y, 2);
  }
}

TEST(Canvas, TextRectClipsAndFillsWithAnOpaqueBrush) {
  for (const TBrushStyle style : {bsSolid, bsClear}) {
    SCOPED_TRACE(style);
    CanvasOnBitmap f(60, 20);
    f.canvas.Font()->SetName("Tahoma");
    f.canvas.Font()->SetColor(clBlack);
    f.canvas.Brush()->SetColor(clYellow);
    f.canvas.Brush()->SetStyle(style);
    // The text starts at x = 12 and the box ends at 20, so only 8 pixels are left for eight wide
    // letters and the rest has to be clipped.
    const TRect box{10, 4, 20, 16};
    f.canvas.TextRect(box, 12, 4, "WWWWWWWW");
    // Without this flag the test would also pass if no text were drawn at all.
    bool inkInside = false;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 60; ++x) {
        const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        const win::COLORREF pixel = f.bitmap.At(x, y);
        if (inside) {
          inkInside = inkInside || pixel == RGB(0, 0, 0);
        } else {
          ASSERT_EQ(pixel, kPaper) << "outside the box at " << x << "," << y;
        }
      }
    }
    EXPECT_TRUE(inkInside);
    // This pixel lies inside the box but left of the text start at 12, so only the fill of the box
    // can have coloured it.
    EXPECT_EQ(f.bitmap.At(10, 15), style == bsSolid ? RGB(255, 255, 0) : kPaper) << "the corner left of the text";
  }
}

TEST(Canvas, ClipRectIsTheClipBox) {
  CanvasOnBitmap f(30, 20);
  EXPECT_EQ(f.canvas.ClipRect(), (TRect{0, 0, 30, 20}));
  // The clip box is the overlap with the 30 by 20 bitmap, so the bottom of 40 is cut to 20.
  win::IntersectClipRect(f.canvas.Handle(), 5, 6, 12, 40);
  EXPECT_EQ(f.canvas.ClipRect(), (TRect{5, 6, 12, 20}));
}

// A picture that paints its rectangle in one colour, to see where the canvas sends it.
class SolidGraphic : public TGraphic {
 public:
  SolidGraphic(int width, int height) : m_width(width), m_height(height) {}
  std::unique_ptr<TGraphic> NewInstance() const override { return std::make_unique<SolidGraphic>(0, 0); }
  // A zero in one dimension is enough, as with the 0 by 5 picture below that must draw nothing.
  bool Empty() const override { return m_width == 0 || m_height == 0; }
  int Width() const override { return m_width; }
  void SetWidth(int width) override { m_width = width; }
  int Height() const override { return m_height; }
  void SetHeight(int height) override { m_height = height; }
  void LoadFromStream(TStream&) override {}
  void SaveToStream(TStream&) override {}
  // Fills the rectangle it is given and ignores its own size, so the ink on the bitmap shows
  // exactly what the canvas passed.
  void Draw(TCanvas* canvas, const TRect& rect) override {
    win::FillRect(canvas->Handle(), &rect, win::GetSysColorBrush(win::COLOR_WINDOWTEXT));
  }

 private:
  int m_width;
  int m_height;
};

TEST(Canvas, DrawAndStretchDrawHandThePictureItsRectangle) {
  CanvasOnBitmap f(10, 4);
  SolidGraphic picture(3, 2);
  int changes = 0;
  f.canvas.OnChange = [&](TObject*) { ++changes; };
  // A 3 by 2 picture at (1, 1) gives the rectangle {1, 1, 4, 3}: columns 1 to 3 in rows 1 and 2.
  f.canvas.Draw(1, 1, &picture);
  EXPECT_EQ(RowInk(f.bitmap, 0), "..........");
  EXPECT_EQ(RowInk(f.bitmap, 1), ".###......");
  EXPECT_EQ(RowInk(f.bitmap, 2), ".###......");
  EXPECT_EQ(RowInk(f.bitmap, 3), "..........");
  // StretchDraw passes the rectangle on as it is and the picture's size does not matter. Row 3 is
  // checked because the first drawing left it blank.
  f.canvas.StretchDraw(TRect{6, 0, 9, 4}, &picture);
  EXPECT_EQ(RowInk(f.bitmap, 3), "......###.");
  EXPECT_EQ(changes, 2);

  SolidGraphic empty(0, 5);
  f.canvas.Draw(0, 0, &empty);
  f.canvas.Draw(0, 0, nullptr);
  EXPECT_EQ(changes, 2) << "nothing to draw, no change";
}

TEST(Canvas, CopyRectCopiesBetweenCanvases) {
  CanvasOnBitmap source(6, 6, RGB(0, 0, 0));
  source.canvas.SetPixel(2, 3, clRed);
  CanvasOnBitmap target(6, 6);
  // Source (1, 2) lands on target (0, 0), so the red pixel at (2, 3) arrives at (2 - 1, 3 - 2) =
  // (1, 1). Target (3, 3) is just outside the copied area.
  target.canvas.CopyRect(TRect{0, 0, 3, 3}, &source.canvas, TRect{1, 2, 4, 5});
  EXPECT_EQ(target.bitmap.At(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(target.bitmap.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(target.bitmap.At(3, 3), kPaper);
}

TEST(Canvas, LockNests) {
  TCanvas canvas;
  canvas.Lock();
  canvas.Lock();
  EXPECT_EQ(canvas.LockCount(), 2);
  // A successful TryLock counts as a lock, bringing the count to 3, so three Unlock calls are
  // needed to reach 0.
  EXPECT_TRUE(canvas.TryLock()) << "the owning thread may lock again";
  canvas.Unlock();
  canvas.Unlock();
  canvas.Unlock();
  EXPECT_EQ(canvas.LockCount(), 0);
}

}  // namespace
