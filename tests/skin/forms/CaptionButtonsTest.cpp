/*
 * Sends mouse input to a skinned form and checks how its caption buttons react: their state, the
 * hit-test code the provider keeps, and whether the form closes, minimises or maximises. Simple
 * cases move and press the mouse through the fixture, while the double-click and release cases
 * send window messages directly to control the codes and keys they carry. Closes are counted and
 * refused, so a form can still be examined after its close button has acted.
 */
#include "tests/skin/forms/ProviderFixture.h"

namespace skin::test {
namespace {

using namespace cl;

class CaptionButtons : public ProviderTest {
 protected:
  TSkinnedTestForm& ShowCountingCloses() {
    TSkinnedTestForm& f = ShowForm();
    f.OnClose = [this](TObject*, TCloseAction& action) {
      ++closes;
      // With caNone the form stays open, so the tests can go on reading its provider after a
      // close.
      action = caNone;
    };
    return f;
  }
  int closes = 0;
};

TEST_F(CaptionButtons, CloseActsOnlyWhenReleasedOverItself) {
  TSkinnedTestForm& f = ShowCountingCloses();
  const win::POINT close = Centre(f.Provider->CloseButton().Rect);
  // Half way along the caption and level with the button, so a drag there leaves the button but
  // not the caption.
  const win::POINT caption{f.Width() / 2, close.y};

  Press(close);
  // The states seen here are 0 for normal, 1 for hot and 2 for pressed.
  EXPECT_EQ(f.Provider->CloseButton().State, 2);
  EXPECT_TRUE(CaptionButtonPressed());
  MoveMouse(caption);
  // Dragging off ends the press at once, before the mouse button comes up, so the release has
  // nothing left to act on.
  EXPECT_FALSE(CaptionButtonPressed());
  EXPECT_EQ(f.Provider->CloseButton().State, 0);
  Release(caption);
  EXPECT_EQ(closes, 0) << "pressed, dragged off and released";

  MoveMouse(close);
  EXPECT_EQ(f.Provider->CloseButton().State, 1);
  Press(close);
  Release(close);
  EXPECT_EQ(closes, 1) << "pressed and released";
  EXPECT_EQ(f.Provider->CloseButton().State, 0);
}

TEST_F(CaptionButtons, AHotButtonCoolsWhenTheMouseLeavesTheWindow) {
  TSkinnedTestForm& f = ShowForm();
  const win::POINT close = Centre(f.Provider->CloseButton().Rect);
  MoveMouse(close);
  EXPECT_EQ(f.Provider->CloseButton().State, 1);
  EXPECT_EQ(f.Provider->CurrentButton(), win::HTCLOSE);
  MoveMouse({close.x, -40});  // above the window
  EXPECT_EQ(f.Provider->CloseButton().State, 0);
  // CurrentButton is a hit-test code, with 0 for none, and has to be cleared together with State.
  EXPECT_EQ(f.Provider->CurrentButton(), 0);
}

TEST_F(CaptionButtons, DoubleClicksOnTheCaptionAreConsumedAndMaximiseOnlyWithTheRight) {
  const struct {
    const char* name;
    TBorderIcons icons;
    bool maximises;
  } cases[] = {
      {"minimise only", biSystemMenu | biMinimize, false},
      {"with maximise", biSystemMenu | biMinimize | biMaximize, true},
  };
  for (const auto& c : cases) {
    TSkinnedTestForm& f = ShowForm(c.icons);
    const win::POINT at = Screen(f.Width() / 2, 10);
    // Non-client mouse messages carry screen coordinates, and the hit-test code goes in wParam.
    win::SendMessageA(f.Handle(), win::WM_NCLBUTTONDBLCLK, win::HTCAPTION, win::MAKELPARAM(at.x, at.y));
    Pump();
    EXPECT_EQ(win::IsZoomed(f.Handle()) != 0, c.maximises) << c.name;
    // The form's own handling must not see the double click in either case, even when nothing is
    // maximised.
    EXPECT_EQ(std::count(f.ownMessages.begin(), f.ownMessages.end(), win::WM_NCLBUTTONDBLCLK), 0) << c.name;
    Application->RemoveComponent(&f);  // frees it
  }
}

TEST_F(CaptionButtons, AClientReleaseCarriesKeysNotAHitTestCode) {
  // The key state of a client release is no hit-test code: MK_CONTROL is 8 (HTMINBUTTON) and
  // MK_SHIFT | MK_MBUTTON is 20 (HTCLOSE). Only the pressed button, released over itself, acts.
  enum Place { Client, Min, Close };
  const struct {
    const char* name;
    win::WPARAM pressed;
    Place over;
    win::WPARAM keys;
    bool minimises, closes;
  } cases[] = {
      {"no press, Ctrl held", 0, Client, win::MK_CONTROL, false, false},
      {"minimise pressed, released off it with Ctrl held", win::HTMINBUTTON, Client, win::MK_CONTROL, false, false},
      {"minimise pressed, released over it with Ctrl held", win::HTMINBUTTON, Min, win::MK_CONTROL, true, false},
      {"close pressed, released over minimise with Ctrl held", win::HTCLOSE, Min, win::MK_CONTROL, false, false},
      {"close pressed, released off it with Shift and middle held", win::HTCLOSE, Client,
       win::MK_SHIFT | win::MK_MBUTTON, false, false},
      {"close pressed, released over it", win::HTCLOSE, Close, 0, false, true},
  };
  for (const auto& c : cases) {
    TSkinnedTestForm& f = ShowCountingCloses();
    int ups = 0;
    f.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++ups; };
    const TsSkinProvider& p = *f.Provider;
    // Indexed by Place, so the order has to stay client, minimise, close.
    const win::POINT places[] = {
        {f.Width() / 2, f.Height() / 2}, Centre(p.MinButton().Rect), Centre(p.CloseButton().Rect)};
    // A pressed code of 0 stands for a release with no press before it.
    if (c.pressed) {
      const win::POINT s =
          Screen(places[c.pressed == win::HTCLOSE ? Close : Min].x, places[c.pressed == win::HTCLOSE ? Close : Min].y);
      win::SendMessageA(f.Handle(), win::WM_NCLBUTTONDOWN, c.pressed, win::MAKELPARAM(s.x, s.y));
    }
    // The release comes to the client (as with the mouse captured), in client coordinates.
    win::POINT at = Screen(places[c.over].x, places[c.over].y);
    // The caption lies above the client area, so over a button the client y is negative. The casts
    // to WORD keep its low 16 bits, for example -15 as 0xFFF1.
    win::ScreenToClient(f.Handle(), &at);
    win::SendMessageA(f.Handle(), win::WM_LBUTTONUP, c.keys,
                      win::MAKELPARAM(static_cast<win::WORD>(at.x), static_cast<win::WORD>(at.y)));
    Pump();
    EXPECT_EQ(win::IsIconic(f.Handle()) != 0, c.minimises) << c.name;
    EXPECT_EQ(closes, c.closes ? 1 : 0) << c.name;
    // A release that works a button is kept from OnMouseUp, and any other release must reach it
    // exactly once, even when a button had been pressed earlier.
    EXPECT_EQ(ups, c.minimises || c.closes ? 0 : 1)
        << c.name << ": the form's own handler hears a release that is no button's";
    // The count belongs to the fixture and not to the form, so it has to be cleared for the next
    // case.
    closes = 0;
    Application->RemoveComponent(&f);  // frees it
  }
}

}  // namespace
}  // namespace skin::test
