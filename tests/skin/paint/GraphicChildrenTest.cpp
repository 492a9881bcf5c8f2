#include "classlib/graphics/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/GraphicChildren.h"
#include "tests/skin/SkinCommandLog.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace cl;
using namespace painttest;

constexpr TColor kDcColour = 0x00A000;
constexpr TColor kParentColour = 0x3060C0;
constexpr TColor kMagenta = 0xFF00FF;

// A windowless child that leaves its background alone but for a 2x2 mark at (1, 1), so both the
// background under it and where it was painted show.
class TMarkShape : public TGraphicControl {
  CL_CLASS(TMarkShape, TGraphicControl)
 public:
  explicit TMarkShape(TComponent* owner) : TGraphicControl(owner) {}
  void Paint() override {
    ++paints;
    Canvas()->Brush()->SetColor(mark);
    Canvas()->FillRect({1, 1, 3, 3});
  }
  static bool OnMark(int x, int y) { return x >= 1 && x < 3 && y >= 1 && y < 3; }
  TColor mark = 0x102030;
  int paints = 0;
};

// The parent answers the background query with a patterned bitmap when it has one, else not at all
// (its colour is the answer then).
class TBackdrop : public TLogging<cl::test::TTestPanel, 0> {
 public:
  using TLogging::TLogging;
  void WndProc(TMessage& m) override {
    if (backdrop && IsSkinCommand(m.Msg) && SkinCommandCode(m.WParam) == CmdGetBackground) {
      auto& q = *reinterpret_cast<BackgroundQuery*>(m.LParam);
      q.Kind = BackgroundBitmap;
      q.Bitmap = backdrop;
      q.OffsetX = kBackdropOffset.x;
      q.OffsetY = kBackdropOffset.y;
      return;
    }
    TLogging::WndProc(m);
  }
  static constexpr win::POINT kBackdropOffset{4, 6};
  TBitmap* backdrop = nullptr;
};

class GraphicChildren : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    SkinCommandLog().clear();
    form = MakeShownForm(0, 0, 300, 200);
    parent = NewComponent<TBackdrop>(form.get());
    parent->SetName("Parent");
    parent->SetBounds(0, 0, 120, 80);
    parent->SetColor(kParentColour);
    parent->SetParent(form.get());
    clear = AddMark("Clear", {5, 5, 25, 15});
    opaque = AddMark("Opaque", {40, 5, 60, 15});
    opaque->SetControlStyle(opaque->ControlStyle() | csOpaque);
    opaque->SetColor(0x8000F0);
    magenta = NewComponent<TLoggingShape>(form.get());
    magenta->SetBoundsRect({70, 5, 90, 15});
    magenta->SetColor(kMagenta);
    magenta->SetParent(parent);
    Pump();
    clear->paints = opaque->paints = magenta->paints = 0;
  }
  TMarkShape* AddMark(const char* name, const TRect& bounds) {
    auto* mark = NewComponent<TMarkShape>(form.get());
    mark->SetName(name);
    mark->SetBoundsRect(bounds);
    mark->SetParent(parent);
    return mark;
  }
  std::unique_ptr<TBitmap> NewTarget() const {
    return Make24(160, 120, [](int, int) { return kDcColour; });
  }
  // What a mark child leaves at (x, y) of its parent over the background Behind.
  TColor MarkPixel(const TMarkShape& c, int x, int y, TColor Behind) const {
    return TMarkShape::OnMark(x - c.Left(), y - c.Top()) ? c.mark : Behind;
  }
  static bool Inside(const TControl& c, int x, int y) {
    const TRect r = c.BoundsRect();
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  }

  TOwned<TForm> form;
  TBackdrop* parent = nullptr;
  TMarkShape* clear = nullptr;
  TMarkShape* opaque = nullptr;
  TLoggingShape* magenta = nullptr;
};

TEST_F(GraphicChildren, ChildrenAreCopiedAtTheOffsetOverTheirBackground) {
  const auto backdrop = Make24(200, 150, Pattern);
  const win::POINT offset{10, 5};
  for (bool withBitmap : {false, true}) {
    SCOPED_TRACE(withBitmap ? "bitmap background" : "colour background");
    parent->backdrop = withBitmap ? backdrop.get() : nullptr;
    clear->paints = opaque->paints = magenta->paints = 0;
    const auto behind = [&](int x, int y) {
      return withBitmap ? Pattern(x + TBackdrop::kBackdropOffset.x, y + TBackdrop::kBackdropOffset.y) : kParentColour;
    };
    auto target = NewTarget();
    PaintGraphicChildren(target->Canvas()->Handle(), parent, offset);
    for (int y = 0; y < target->Height(); ++y)
      for (int x = 0; x < target->Width(); ++x) {
        const int px = x - offset.x, py = y - offset.y;
        TColor expected = kDcColour;
        if (Inside(*clear, px, py)) expected = MarkPixel(*clear, px, py, behind(px, py));
        if (Inside(*opaque, px, py)) expected = MarkPixel(*opaque, px, py, opaque->Color());
        ASSERT_EQ(PixelAt(*target, x, y), expected) << "at " << x << "," << y;
      }
    EXPECT_EQ(magenta->paints, 1) << "painted, but left out of the copy";
  }
}

TEST_F(GraphicChildren, AnEmptyClipBoxPaintsNothingAndTellsTheParent) {
  auto target = NewTarget();
  const win::HDC dc = target->Canvas()->Handle();
  win::IntersectClipRect(dc, 0, 0, 0, 0);
  PaintGraphicChildren(dc, parent, {0, 0});
  EXPECT_EQ(SkinCommandLog(), (std::vector<LoggedCommand>{{"Parent", CmdSetChildPaintPending, 0}}));
  EXPECT_EQ(clear->paints + opaque->paints + magenta->paints, 0);
  win::SelectClipRgn(dc, nullptr);
  for (int y = 0; y < target->Height(); ++y)
    for (int x = 0; x < target->Width(); ++x) ASSERT_EQ(PixelAt(*target, x, y), kDcColour) << x << "," << y;
}

TEST_F(GraphicChildren, HiddenChildrenAndThoseOutsideTheVisibleAreaAreLeftOut) {
  magenta->SetVisible(false);
  auto target = NewTarget();
  const win::HDC dc = target->Canvas()->Handle();
  win::IntersectClipRect(dc, 0, 0, 30, 30);
  PaintGraphicChildren(dc, parent, {0, 0});
  win::SelectClipRgn(dc, nullptr);
  EXPECT_EQ(clear->paints, 1);
  EXPECT_EQ(opaque->paints, 0);
  EXPECT_EQ(magenta->paints, 0);
  EXPECT_EQ(PixelAt(*target, clear->Left(), clear->Top()), kParentColour);
  EXPECT_EQ(PixelAt(*target, opaque->Left(), opaque->Top()), kDcColour);
}

}  // namespace

}  // namespace skin::test
