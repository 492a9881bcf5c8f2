/*
 * Plays AnimatedShowControl on a real form and panel and checks the frames on the screen, the
 * overlay window that carries them, and the clean-up after success and failure. The fixture
 * installs a virtual clock whose pause callback runs between frames, and that is where the tests
 * read pixels, inspect OutputWindow or throw. A typical test shows the old look, changes the
 * panel's colour without letting it reach the screen, and then plays the animation. The callbacks
 * often refer to locals of the test, so they are cleared once the animation returns.
 */
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/ScopeGuard.h"
#include "platform/gdi/Gdi.h"
#include "platform/region/RegionApi.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/AnimatedShow.h"
#include "skin/paint/OutputWindow.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace skin::test {

namespace {

using cl::TColor;

// The tests' virtual clock, with a camera at every pause: the animation paces itself with pauses,
// so whatever a test does there happens between two frames, at a virtual time it can check.
class PausingClock final : public win::Clock {
 public:
  std::uint64_t NowMs() const override { return m_now; }
  // Time only moves forward: a deadline already past leaves it as it is. The callback runs after
  // the move, so NowMs inside it gives the moment the pause ends.
  void SleepUntil(std::uint64_t deadline) override {
    if (deadline > m_now) m_now = deadline;
    if (onPause) onPause();
  }
  bool IsVirtual() const override { return true; }

  std::function<void()> onPause;

 private:
  std::uint64_t m_now = 1000;
};

// A panel that fills itself with its colour, and fails its next paint when told to.
class TFadingPanel : public cl::test::TTestPanel {
  CL_CLASS(TFadingPanel, cl::test::TTestPanel)
 public:
  using TTestPanel::TTestPanel;
  // The exchange clears the flag before throwing, so exactly one paint fails and the next one
  // works again.
  void Paint() override {
    if (std::exchange(failNextPaint, false)) throw std::runtime_error("paint failed");
    TTestPanel::Paint();
  }
  bool failNextPaint = false;
};

// Colours keep red in the lowest byte and blue in the third, hence the shifts 0, 8 and 16 below.
constexpr TColor kOld = 0x0000FF;  // red: what the screen shows before
constexpr TColor kNew = 0xFF0000;  // blue: the control's new look

int Channel(TColor c, int shift) { return static_cast<int>((static_cast<std::uint32_t>(c) >> shift) & 0xFF); }

// The cross-fade's mix of one pixel with the old picture's weight w.
TColor Mix(TColor old, TColor now, int w) {
  // Each channel is mixed and cut down on its own. For red to blue at weight 234, red is 255 * 234
  // / 256 = 233 and blue 255 * 22 / 256 = 21. At weight 255 the result is red 254 and blue 0, so
  // even the first frame is not quite the old colour.
  TColor out = 0;
  for (int shift : {0, 8, 16})
    out |= static_cast<TColor>((Channel(old, shift) * w + Channel(now, shift) * (256 - w)) / 256) << shift;
  return out;
}

class AnimatedShow : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    win::SetClock(&pausing);
    form = MakeShownForm(100, 100, 200, 150);
    panel = cl::NewComponent<TFadingPanel>(form.get());
    panel->SetBounds(20, 30, 60, 40);
    panel->SetParent(form.get());
    ShowLook(kOld);
  }
  void TearDown() override {
    // A test that stopped early may leave a callback referring to its dead locals, so it is
    // dropped before the windows go. The form owns the panel, which is why the panel is a plain
    // pointer and needs no release of its own.
    pausing.onPause = nullptr;
    form.reset();
    ControlTest::TearDown();
  }

  // The control's look as the screen shows it.
  void ShowLook(TColor colour) {
    panel->SetColor(colour);
    Pump();
  }
  // The new look, painted off-screen only.
  void ChangeLookUnseen(TColor colour) {
    panel->SetColor(colour);
    // Setting the colour marks the panel for repainting. Validating it drops that pending paint,
    // so the screen keeps the old look until the animation, or a later paint, brings the new one.
    win::ValidateRect(panel->Handle(), nullptr);
  }
  static TColor ScreenPixel(int x, int y) {
    // Reads the screen rather than the panel's own DC, so an overlay lying above the panel is what
    // gets sampled.
    const win::HDC dc = win::GetDC(nullptr);
    const TColor c = static_cast<TColor>(win::GetPixel(dc, x, y));
    win::ReleaseDC(nullptr, dc);
    return c;
  }
  std::vector<win::HWND> ChildWindows() const {
    std::vector<win::HWND> children;
    // The walk follows the z-order from the top, so comparing two of these lists finds a leftover
    // window and also a changed order.
    for (win::HWND w = win::GetWindow(form->Handle(), win::GW_CHILD); w; w = win::GetWindow(w, win::GW_HWNDNEXT))
      children.push_back(w);
    return children;
  }
  // The middle of the panel on the screen.
  TColor PanelOnScreen() const {
    // (30, 20) is the centre of the 60 x 40 panel.
    const cl::TPoint p = panel->ClientToScreen({30, 20});
    return ScreenPixel(p.x, p.y);
  }

  struct Pause {
    std::uint64_t at;
    TColor shown;
  };
  // Plays the animation and notes what the screen shows under the panel at every pause.
  std::vector<Pause> Play(std::uint16_t time) {
    std::vector<Pause> pauses;
    pausing.onPause = [&] { pauses.push_back({pausing.NowMs(), PanelOnScreen()}); };
    AnimatedShowControl(panel, time);
    pausing.onPause = nullptr;
    return pauses;
  }

  PausingClock pausing;
  cl::TOwned<cl::TForm> form;
  TFadingPanel* panel = nullptr;
};

// A frame lasts 8 ms, so there are time div 8 frames, and the weight falls by 255 div that number.
// A time of 100 gives 12 frames and a step of 21, from 255 down to 255 - 11 * 21 = 24. 15 still
// gives a single frame, while 7 and 0 give none and go straight to the new look.
TEST_F(AnimatedShow, CrossFadeFramesFromOldLookToNew) {
  // The old look's weight in the frames that are followed by a pause; the last frame (weight 0) and
  // then the new picture follow without one.
  const struct {
    std::uint16_t time;
    std::vector<int> weights;
  } cases[] = {
      {100, {255, 234, 213, 192, 171, 150, 129, 108, 87, 66, 45, 24}}, {8, {255}}, {15, {255}}, {7, {}}, {0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Time " << c.time);
    // The case before left the panel in the new colour, so the old one has to reach the screen
    // again first.
    ShowLook(kOld);
    ChangeLookUnseen(kNew);
    const std::uint64_t start = pausing.NowMs();
    const std::vector<Pause> pauses = Play(c.time);
    ASSERT_EQ(pauses.size(), c.weights.size());
    for (std::size_t i = 0; i < pauses.size(); ++i) {
      // Exact times can be expected because the virtual clock stands still between pauses.
      EXPECT_EQ(pauses[i].at, start + 8 * (i + 1)) << "pause " << i;
      EXPECT_EQ(pauses[i].shown, Mix(kOld, kNew, c.weights[i])) << "frame " << i;
    }
    EXPECT_EQ(PanelOnScreen(), kNew);
    Pump();
    EXPECT_EQ(PanelOnScreen(), kNew);
    EXPECT_EQ(OutputWindow(), nullptr);
  }
}

TEST_F(AnimatedShow, LongAnimationStillFadesToTheNewLook) {
  // 500 frames: a step of 255 div 500 would be 0 and hold the old look to the end.
  ChangeLookUnseen(kNew);
  const std::vector<Pause> pauses = Play(4000);
  ASSERT_EQ(pauses.size(), 500u);
  // With a step of 1 the weight reaches 1 at frame 254 and 0 at frame 255, and has to stay at 0,
  // not go below it, for the remaining 244 frames.
  const struct {
    std::size_t frame;
    int weight;
  } spots[] = {{0, 255}, {1, 254}, {2, 253}, {254, 1}, {255, 0}, {499, 0}};
  for (const auto& s : spots) EXPECT_EQ(pauses[s.frame].shown, Mix(kOld, kNew, s.weight)) << "frame " << s.frame;
  // Shift 0 picks red, the old look's only channel, so it may stay level or fall from one frame to
  // the next but not rise.
  for (std::size_t i = 1; i < pauses.size(); ++i)
    ASSERT_LE(Channel(pauses[i].shown, 0), Channel(pauses[i - 1].shown, 0)) << "frame " << i;
  EXPECT_EQ(pauses.back().at - pauses.front().at, 8u * 499);
  EXPECT_EQ(PanelOnScreen(), kNew);
}

TEST_F(AnimatedShow, OverlayOverAChildControlComesAndGoes) {
  auto* above = cl::NewComponent<cl::test::TTestPanel>(form.get());
  // Covers x from 70 to 120, while the panel ends at 80, so the two siblings overlap and their
  // z-order matters.
  above->SetBounds(70, 40, 50, 20);
  above->SetParent(form.get());
  win::SetWindowPos(above->Handle(), win::HWND_TOP, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
  Pump();
  ChangeLookUnseen(kNew);
  win::HWND overlay = nullptr;
  // Only the first of the three pauses is inspected. A failed assertion in here leaves just the
  // callback, not the test; overlay then stays null and the check after the animation stops the
  // test.
  pausing.onPause = [&] {
    if (overlay) return;
    ASSERT_NE(OutputWindow(), nullptr);
    overlay = OutputWindow()->Handle();
    EXPECT_TRUE(AnimationRunning());
    EXPECT_TRUE(win::IsWindowVisible(overlay));
    EXPECT_EQ(win::GetParent(overlay), form->Handle());
    EXPECT_EQ(OutputWindow()->BoundsRect(), panel->BoundsRect());
    // Right above the control: a sibling that was above the control stays above the overlay.
    EXPECT_EQ(win::GetWindow(overlay, win::GW_HWNDNEXT), panel->Handle());
    EXPECT_EQ(win::GetWindow(overlay, win::GW_HWNDPREV), above->Handle());
  };
  AnimatedShowControl(panel, 24);
  pausing.onPause = nullptr;
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(win::IsWindow(overlay));
  EXPECT_EQ(OutputWindow(), nullptr);
  EXPECT_FALSE(AnimationRunning());
}

TEST_F(AnimatedShow, OverlayOverAFormIsAPopupOfTheApplication) {
  const struct {
    const char* name;
    cl::TFormStyle style;
    bool topmost;
  } cases[] = {
      {"plain form", cl::fsNormal, false},
      {"form on top", cl::fsStayOnTop, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->SetFormStyle(c.style);
    win::HWND overlay = nullptr;
    pausing.onPause = [&] {
      if (overlay) return;
      overlay = OutputWindow()->Handle();
      const auto style = static_cast<win::DWORD>(win::GetWindowLongA(overlay, win::GWL_STYLE));
      // The mask names the bits that matter: popup and visible must be set, while child, caption
      // and sizing border must be absent.
      EXPECT_EQ(style & (win::WS_POPUP | win::WS_CHILD | win::WS_CAPTION | win::WS_THICKFRAME | win::WS_VISIBLE),
                win::WS_POPUP | win::WS_VISIBLE);
      EXPECT_EQ((win::GetWindowLongA(overlay, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST) != 0, c.topmost);
      EXPECT_EQ(win::GetWindow(overlay, win::GW_OWNER), cl::Application->Handle());
      win::RECT shown{}, covered{};
      win::GetWindowRect(overlay, &shown);
      win::GetWindowRect(form->Handle(), &covered);
      EXPECT_EQ(shown, covered);
    };
    AnimatedShowControl(form.get(), 16);
    pausing.onPause = nullptr;
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(win::IsWindow(overlay));
    EXPECT_EQ(OutputWindow(), nullptr);
  }
}

// Hidden, the overlay shrinks to nothing before it goes; over a layered form it keeps its place.
TEST_F(AnimatedShow, OverlayIsHiddenBeforeItGoesUnlessItCoversALayeredForm) {
  const struct {
    const char* name;
    bool form;
    bool layered;
  } cases[] = {
      {"child control", false, false},
      {"form", true, false},
      {"layered form", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto exStyle = win::GetWindowLongA(form->Handle(), win::GWL_EXSTYLE);
    win::SetWindowLongA(form->Handle(), win::GWL_EXSTYLE, c.layered ? exStyle | win::WS_EX_LAYERED : exStyle);
    // Empty means that no WM_DESTROY was seen at all, which is a different failure from a window
    // that had already shrunk.
    std::optional<bool> inPlaceWhenDestroyed;
    cl::TWndMethod saved;
    pausing.onPause = [&] {
      TOutputWindow* overlay = OutputWindow();
      // A time of 8 gives one pause, so the hook goes in once. With a second pause, saved would
      // become the hook itself and call itself without end. It is declared outside the callback
      // because the hook still needs it when the overlay is destroyed.
      saved = overlay->WindowProc();
      overlay->SetWindowProc([&, overlay](cl::TMessage& m) {
        win::RECT r{};
        if (m.Msg == win::WM_DESTROY)
          inPlaceWhenDestroyed = win::GetWindowRect(overlay->Handle(), &r) && r.right > r.left;
        saved(m);
      });
    };
    if (c.form) {
      AnimatedShowControl(form.get(), 8);
    } else {
      AnimatedShowControl(panel, 8);
    }
    pausing.onPause = nullptr;
    win::SetWindowLongA(form->Handle(), win::GWL_EXSTYLE, exStyle);
    ASSERT_TRUE(inPlaceWhenDestroyed.has_value());
    EXPECT_EQ(*inPlaceWhenDestroyed, c.layered);
  }
}

// The form skinning's side of the seam: a provider's window region, and the provider it was built for.
TsSkinProvider* g_regionBuiltFor = nullptr;
// Takes 2 pixels off the left and right of the 200 x 150 form, so the box differs from the plain
// window rectangle.
win::HRGN CornerlessRegion(TsSkinProvider* provider) {
  g_regionBuiltFor = provider;
  return win::CreateRectRgn(2, 0, 198, 150);
}

TEST_F(AnimatedShow, OverlayOfASkinnedFormTakesItsProvidersShape) {
  SetProviderWindowRegion(CornerlessRegion);
  const win::ScopeGuard uninstall([] { SetProviderWindowRegion(nullptr); });
  // A made-up address that is only passed along and compared; the test holds only as long as
  // nothing reads through it.
  auto* provider = reinterpret_cast<TsSkinProvider*>(0x5000);
  const struct {
    const char* name;
    TsSkinProvider* provider;
    bool shaped;
  } cases[] = {
      {"form with a provider", provider, true},
      {"form without one", nullptr, false},
  };
  const cl::TWndMethod saved = form->WindowProc();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_regionBuiltFor = nullptr;
    // The form answers the provider request itself. A null answer stands for a form without a
    // provider, in which case the region builder must not be called and g_regionBuiltFor stays
    // null.
    form->SetWindowProc([&](cl::TMessage& m) {
      if (IsSkinCommand(m.Msg) && SkinCommandCode(m.WParam) == CmdGetProvider) {
        m.Result = reinterpret_cast<win::LRESULT>(c.provider);
        return;
      }
      saved(m);
    });
    win::RECT box{};
    int kind = 0;
    pausing.onPause = [&] {
      const win::HRGN rgn = win::CreateRectRgn(0, 0, 0, 0);
      // GetWindowRgn copies into a region that must already exist, and reports an error for a
      // window without one, so kind equals SIMPLEREGION only when a rectangular region was set.
      kind = win::GetWindowRgn(OutputWindow()->Handle(), rgn);
      win::GetRgnBox(rgn, &box);
      win::DeleteObject(rgn);
    };
    AnimatedShowControl(form.get(), 8);
    pausing.onPause = nullptr;
    form->SetWindowProc(saved);
    EXPECT_EQ(g_regionBuiltFor, c.provider);
    EXPECT_EQ(kind == win::SIMPLEREGION, c.shaped);
    if (c.shaped) {
      EXPECT_EQ(box, (win::RECT{2, 0, 198, 150}));
    }
  }
}

TEST_F(AnimatedShow, FailureMidwayLeavesNothingBehind) {
  const struct {
    const char* name;
    std::function<void()> arm;
  } cases[] = {
      {"the pause after the third frame fails",
       [this] {
         // The counter lives inside the callback. A time of 100 brings 12 pauses, so the third is
         // well before the end.
         pausing.onPause = [count = 0]() mutable {
           if (++count == 3) throw std::runtime_error("pause failed");
         };
       }},
      {"the control's paint for the new picture fails", [this] { panel->failNextPaint = true; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowLook(kOld);
    ChangeLookUnseen(kNew);
    c.arm();
    const std::vector<win::HWND> before = ChildWindows();
    EXPECT_THROW(AnimatedShowControl(panel, 100), std::runtime_error);
    pausing.onPause = nullptr;
    EXPECT_EQ(OutputWindow(), nullptr);
    EXPECT_EQ(ChildWindows(), before);
    EXPECT_FALSE(AnimationRunning());
    EXPECT_EQ(AnimationCaptureDC(), nullptr);
    // The failed animation must not keep the panel from painting: after the queued messages it
    // shows the new look by itself.
    Pump();
    EXPECT_EQ(PanelOnScreen(), kNew);
    // The next animation starts from what the screen shows now, not from the old photograph.
    ChangeLookUnseen(0x00FF00);
    const std::vector<Pause> pauses = Play(8);
    ASSERT_EQ(pauses.size(), 1u);
    // The single frame has weight 255, so it is almost wholly the picture taken at the start and
    // shows which look that was.
    EXPECT_EQ(pauses[0].shown, Mix(kNew, 0x00FF00, 255));
  }
}

TEST_F(AnimatedShow, ControlTreeIsCapturedWhileTheAnimationRuns) {
  win::HDC seen = nullptr;
  cl::TWndMethod saved = panel->WindowProc();
  panel->SetWindowProc([&](cl::TMessage& m) {
    // Keeps the value from the latest WM_PAINT. The pending paint was dropped beforehand and no
    // messages are pumped before the hook is removed, so the paint seen is one made during the
    // animation.
    if (m.Msg == win::WM_PAINT) seen = AnimationCaptureDC();
    saved(m);
  });
  ChangeLookUnseen(kNew);
  Play(8);
  panel->SetWindowProc(saved);
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(AnimationCaptureDC(), nullptr);
}

}  // namespace

}  // namespace skin::test
