#include "classlib/graphics/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinCommandSenders.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace cl;
using namespace painttest;

BackgroundQuery& QueryOf(TMessage& m) { return *reinterpret_cast<BackgroundQuery*>(m.LParam); }
bool IsCommand(const TMessage& m, win::WORD code) { return IsSkinCommand(m.Msg) && SkinCommandCode(m.WParam) == code; }

// A container whose left half is one colour and right half another, so a shifted paint shows.
class TTwoTonePanel : public TCustomControl {
  CL_CLASS(TTwoTonePanel, TCustomControl)
 public:
  explicit TTwoTonePanel(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() | csAcceptsControls);
  }
  static constexpr TColor kLeft = 0x2040F0, kRight = 0xE08010;
  void Paint() override {
    const int half = Width() / 2;
    Canvas()->Brush()->SetColor(kLeft);
    Canvas()->FillRect({0, 0, half, Height()});
    Canvas()->Brush()->SetColor(kRight);
    Canvas()->FillRect({half, 0, Width(), Height()});
  }
};

class BackgroundSharing : public cl::test::ControlTest {
 protected:
  // The form answers with its cache, naming (0, 0) as the asker's place; a transparent panel passes
  // the query on to its parent and adds its position; the asker adds its own.
  void AnswerWithCache(TControl& form, TBitmap* cache) {
    m_formProc = form.WindowProc();
    form.SetWindowProc([this, cache](TMessage& m) {
      if (IsCommand(m, CmdGetBackground)) {
        QueryOf(m).Kind = BackgroundBitmap;
        QueryOf(m).Bitmap = cache;
        QueryOf(m).OffsetX = QueryOf(m).OffsetY = 0;
        return;
      }
      m_formProc(m);
    });
  }
  void PassOn(TControl& panel) {
    m_panelProc = panel.WindowProc();
    panel.SetWindowProc([this, &panel](TMessage& m) {
      if (IsCommand(m, CmdGetBackground)) {
        BackgroundQuery& q = QueryOf(m);
        if (QueryParentBackground(q, panel.Parent(), q.DrawFlag) && q.Kind == BackgroundBitmap) {
          q.OffsetX += panel.Left();
          q.OffsetY += panel.Top();
        }
        return;
      }
      m_panelProc(m);
    });
  }
  TWndMethod m_formProc, m_panelProc;
};

TEST_F(BackgroundSharing, ChainThroughTransparentPanelEndsInTheFormsCache) {
  auto form = MakeShownForm(50, 40, 200, 150);
  auto cache = Make24(200, 150, Pattern);
  AnswerWithCache(*form, cache.get());
  auto* panel = NewComponent<cl::test::TTestPanel>(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(30, 20, 120, 100);
  PassOn(*panel);
  auto* child = NewComponent<cl::test::TTestPanel>(form.get());
  child->SetParent(panel);
  child->SetBounds(7, 11, 40, 30);
  Pump();

  // Asked both through the child's window and, without one, through Perform.
  for (bool withHandle : {true, false}) {
    if (!withHandle) panel->DestroyHandle();
    BackgroundQuery q;
    ASSERT_TRUE(QueryParentBackground(q, child->Parent(), false)) << withHandle;
    q.OffsetX += child->Left();
    q.OffsetY += child->Top();
    CacheRef ci;
    BackgroundToCacheRef(q, ci);
    ASSERT_TRUE(ci.Ready);
    EXPECT_EQ(ci.Bitmap, cache.get());
    EXPECT_EQ(ci.X, 37);
    EXPECT_EQ(ci.Y, 31);
    // The pixel behind the child's (2, 3) is the form's pixel at the child's place.
    EXPECT_EQ(PixelAt(*ci.Bitmap, ci.X + 2, ci.Y + 3), Pattern(39, 34));
  }
}

TEST_F(BackgroundSharing, UnansweredQueryFallsBackToTheParentsColour) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<cl::test::TTestPanel>(form.get());
  panel->SetParent(form.get());
  panel->SetColor(clBtnFace);
  Pump();
  BackgroundQuery q;
  q.Kind = 7;
  EXPECT_FALSE(QueryParentBackground(q, panel, false));
  EXPECT_EQ(q.Kind, BackgroundColor);
  EXPECT_EQ(q.Color, ColorToRGB(clBtnFace));

  // A control that answers CmdGetBgColor gives that colour instead.
  const TWndMethod old = panel->WindowProc();
  TColor answer = 0x123456;
  panel->SetWindowProc([&old, &answer](TMessage& m) {
    if (IsCommand(m, CmdGetBgColor)) {
      m.Result = ColorAnswer(answer);
      return;
    }
    old(m);
  });
  EXPECT_FALSE(QueryParentBackground(q, panel, false));
  EXPECT_EQ(q.Color, 0x123456);
  // Black is an answer too.
  answer = 0;
  EXPECT_FALSE(QueryParentBackground(q, panel, false));
  EXPECT_EQ(q.Color, 0);
  panel->SetWindowProc(old);

  // A colour answer gives a reference that is not ready, keeps its place and carries the RGB value.
  q.Color = clBtnFace;
  CacheRef ci = MakeCacheRef(nullptr, 5, 6);
  BackgroundToCacheRef(q, ci);
  EXPECT_FALSE(ci.Ready);
  EXPECT_EQ(ci.Bitmap, nullptr);
  EXPECT_EQ(ci.FillColor, ColorToRGB(clBtnFace));
  EXPECT_EQ(ci.X, 5);
  EXPECT_EQ(ci.Y, 6);

  // A bitmap answer with offset (12, 30).
  q.Kind = BackgroundBitmap;
  q.Bitmap = reinterpret_cast<TBitmap*>(&q);
  q.OffsetX = 12;
  q.OffsetY = 30;
  BackgroundToCacheRef(q, ci);
  EXPECT_TRUE(ci.Ready);
  EXPECT_EQ(ci.Bitmap, q.Bitmap);
  EXPECT_EQ(ci.X, 12);
  EXPECT_EQ(ci.Y, 30);
  EXPECT_EQ(ci.FillColor, 0xFF00FF);
}

TEST_F(BackgroundSharing, PaintRequestDrawsTheParentShiftedUnderTheAsker) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<TTwoTonePanel>(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(0, 0, 100, 60);
  Pump();
  // The asker sits at (40, 10), 20 x 12: its columns 0 .. 9 lie over the left half, 10 .. 19 over the right.
  auto target = Make24(20, 12, [](int, int) { return 0x000000; });
  BackgroundQuery q;
  q.DrawFlag = true;
  q.DC = target->Canvas()->Handle();
  q.OffsetX = 40;
  q.OffsetY = 10;
  q.R = {0, 0, 20, 12};
  EXPECT_TRUE(QueryParentBackground(q, panel, false));
  EXPECT_EQ(q.Kind, BackgroundNotAnswered);
  EXPECT_EQ(q.R, (TRect{40, 10, 60, 22}));
  for (int y : {0, 11})
    for (int x = 0; x < 20; ++x)
      EXPECT_EQ(PixelAt(*target, x, y), x < 10 ? TTwoTonePanel::kLeft : TTwoTonePanel::kRight) << x << "," << y;
  win::POINT origin{};
  win::GetViewportOrgEx(q.DC, &origin);
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);
}

TEST_F(BackgroundSharing, WindowWithoutAnswerGetsTheManagersColourOrButtonFace) {
  auto form = MakeShownForm();
  BackgroundQuery q;
  EXPECT_FALSE(QueryParentBackgroundWnd(q, form->Handle(), false));
  EXPECT_EQ(q.Kind, BackgroundColor);
  EXPECT_EQ(q.Color, clBtnFace);

  static int s_manager;
  SetManagerLink({[] { return reinterpret_cast<TsSkinManager*>(&s_manager); }, nullptr,
                  [](const TsSkinManager*) -> TColor { return 0x0A0B0C; }});
  EXPECT_FALSE(QueryParentBackgroundWnd(q, form->Handle(), false));
  EXPECT_EQ(q.Color, 0x0A0B0C);
  SetManagerLink({});

  auto cache = Make24(10, 10, Pattern);
  AnswerWithCache(*form, cache.get());
  EXPECT_TRUE(QueryParentBackgroundWnd(q, form->Handle(), false));
  EXPECT_EQ(q.Kind, BackgroundBitmap);
  EXPECT_EQ(q.Bitmap, cache.get());
}

}  // namespace

}  // namespace skin::test
