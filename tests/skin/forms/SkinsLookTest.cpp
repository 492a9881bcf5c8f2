// A skinned form on every skin the program has: the paths that only a textured or shaded form, a
// size grip or a missing caption picture reach.
#include "classlib/graphics/Canvas.h"
#include "skin/data/LoadedSkin.h"
#include "tests/skin/forms/SkinsLookFixture.h"

namespace skin::test {
namespace {

using vesp::test::GoldenName;
using vesp::test::ProjectSkin;
using vesp::test::ProjectSkinNamed;

class OnEverySkin : public SkinsLookTest, public ::testing::WithParamInterface<ProjectSkin> {};

// What a form paints itself shows on the screen whether its skin paints the client area from the
// window image (a textured or shaded form) or fills it plainly; the show animation prints it first.
TEST_P(OnEverySkin, AFormsOwnPaintingShowsOverItsSkin) {
  TSkinnedTestForm& f = MakeForm(GetParam());
  int paints = 0;
  f.OnPaint = [&](cl::TObject*) {
    ++paints;
    cl::TCanvas* canvas = f.Canvas();
    canvas->Brush()->SetColor(static_cast<cl::TColor>(0x3050D0));
    canvas->FillRect({12, 10, 92, 40});
    canvas->Pen()->SetColor(static_cast<cl::TColor>(0x20A040));
    canvas->MoveTo(12, 50);
    canvas->LineTo(200, 50);
  };
  f.SetBounds(100, 100, 260, 130);
  ASSERT_NO_THROW(ShowActive());
  EXPECT_GT(paints, 0);
  EXPECT_TRUE(WindowMatches("skin/forms/form-on-paint.png", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(AllSkins, OnEverySkin, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

// The grip of a textured form takes the form's background from the window image being painted.
TEST_F(SkinsLookTest, TheSizeGripSitsOnTheTexturedFormOfTheDarkSkin) {
  const ProjectSkin& umbra = ProjectSkinNamed("Umbra");
  TSkinnedTestForm& f = MakeForm(umbra);
  f.SetBorderStyle(cl::bsSizeable);
  f.Provider->SetGripMode(gmRightBottom);
  f.SetBounds(100, 100, 220, 120);
  ShowActive();
  EXPECT_TRUE(WindowMatches("skin/forms/size-grip.png", umbra));
  // The grip answers for the form's corner.
  EXPECT_EQ(HitTest(f.Width() - 8, f.Height() - 8), win::HTBOTTOMRIGHT);
}

// Linen has no restore picture: a maximised form shows no maximise button and takes no click there,
// and the minimise button moves up to the close button.
TEST_F(SkinsLookTest, WithoutItsPictureTheMaximiseButtonIsNeitherShownNorClickable) {
  TSkinnedTestForm& f = MakeForm(ProjectSkinNamed("Linen"));
  f.SetBorderIcons(cl::biSystemMenu | cl::biMinimize | cl::biMaximize);
  ShowActive();
  const win::RECT placed = f.Provider->MaxButton().Rect;
  ASSERT_GE(f.Provider->MaxButton().State, 0) << "the maximise picture is there while the form is normal";
  EXPECT_EQ(HitTest(Centre(placed).x, Centre(placed).y), win::HTMAXBUTTON);

  f.SetWindowState(cl::wsMaximized);
  Pump();
  EXPECT_LT(f.Provider->MaxButton().State, 0);
  const win::RECT close = f.Provider->CloseButton().Rect, min = f.Provider->MinButton().Rect;
  EXPECT_EQ(min.right, close.left) << "no room is kept for it";
  const win::POINT where = Centre(min);
  EXPECT_EQ(HitTest(where.x, where.y), win::HTMINBUTTON);
  EXPECT_NE(HitTest(min.left - 4, where.y), win::HTMAXBUTTON);
}

}  // namespace
}  // namespace skin::test
