#include "tests/skin/forms/ProviderFixture.h"

namespace skin::test {
namespace {

using namespace cl;
using Button = win::InputEvent::Button;

win::POINT Centre(const win::RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class CaptionButtons : public ProviderTest {
 protected:
  TSkinnedTestForm& ShowCountingCloses() {
    TSkinnedTestForm& f = ShowForm();
    f.OnClose = [this](TObject*, TCloseAction& action) {
      ++closes;
      action = caNone;
    };
    return f;
  }
  // A press well after the last one, so that no two make a double click.
  void Press(win::POINT window) {
    clock.Advance(1000);
    const win::POINT s = Screen(window.x, window.y);
    screen->Press(Button::Left, s.x, s.y);
    Pump();
  }
  void MoveTo(win::POINT window) {
    const win::POINT s = Screen(window.x, window.y);
    screen->MoveMouse(s.x, s.y);
    Pump();
  }
  void Release(win::POINT window) {
    const win::POINT s = Screen(window.x, window.y);
    screen->Release(Button::Left, s.x, s.y);
    Pump();
  }
  int closes = 0;
};

TEST_F(CaptionButtons, CloseActsOnlyWhenReleasedOverItself) {
  TSkinnedTestForm& f = ShowCountingCloses();
  const win::POINT close = Centre(f.Provider->CloseButton().Rect);
  const win::POINT caption{f.Width() / 2, close.y};

  Press(close);
  EXPECT_EQ(f.Provider->CloseButton().State, 2);
  EXPECT_TRUE(CaptionButtonPressed());
  MoveTo(caption);
  EXPECT_FALSE(CaptionButtonPressed());
  EXPECT_EQ(f.Provider->CloseButton().State, 0);
  Release(caption);
  EXPECT_EQ(closes, 0) << "pressed, dragged off and released";

  MoveTo(close);
  EXPECT_EQ(f.Provider->CloseButton().State, 1);
  Press(close);
  Release(close);
  EXPECT_EQ(closes, 1) << "pressed and released";
  EXPECT_EQ(f.Provider->CloseButton().State, 0);
}

TEST_F(CaptionButtons, AClientReleaseCarriesKeysNotAHitTestCode) {
  // MK_CONTROL is 8, the number of HTMINBUTTON: a release with Ctrl held must not read as one.
  const struct {
    const char* name;
    bool pressMin;
    bool overMin;
    bool minimises;
  } cases[] = {
      {"no press, Ctrl held", false, false, false},
      {"minimise pressed, released off it with Ctrl held", true, false, false},
      {"minimise pressed, released over it with Ctrl held", true, true, true},
  };
  for (const auto& c : cases) {
    TSkinnedTestForm& f = ShowForm();
    int ups = 0;
    f.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++ups; };
    const win::POINT min = Centre(f.Provider->MinButton().Rect);
    if (c.pressMin) {
      const win::POINT s = Screen(min.x, min.y);
      win::SendMessageA(f.Handle(), win::WM_NCLBUTTONDOWN, win::HTMINBUTTON, win::MAKELPARAM(s.x, s.y));
    }
    // The release comes to the client (as with the mouse captured), in client coordinates.
    win::POINT at = c.overMin ? Screen(min.x, min.y) : Screen(f.Width() / 2, f.Height() / 2);
    win::ScreenToClient(f.Handle(), &at);
    win::SendMessageA(f.Handle(), win::WM_LBUTTONUP, win::MK_CONTROL,
                      win::MAKELPARAM(static_cast<win::WORD>(at.x), static_cast<win::WORD>(at.y)));
    Pump();
    EXPECT_EQ(win::IsIconic(f.Handle()) != 0, c.minimises) << c.name;
    EXPECT_EQ(ups, c.minimises ? 0 : 1) << c.name << ": the form's own handler hears a release that is no button's";
    Application->RemoveComponent(&f);  // frees it
  }
}

}  // namespace
}  // namespace skin::test
