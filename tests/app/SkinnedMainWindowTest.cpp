// The main window as its skin provider shows it: skinned from the start, its caption buttons at work
// on the closing and the minimising to the tray.
#include "classlib/graphics/Bitmap.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/Button.h"
#include "platform/display/Surface.h"
#include "platform/display/headless/RecordingTray.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/FormProvider.h"
#include "tests/app/AppFixture.h"
#include "tests/support/SurfacePixel.h"
#include "tray/TrayIcon.h"
#include "tray/TrayIconHandler.h"

namespace app::test {
namespace {

using Button = win::InputEvent::Button;
using vesp::test::SurfacePixel;

// The division is whole-number, so an odd sum rounds down: a rectangle from 10,4 to 31,25 gives
// 20,14. A point in the middle keeps a press well inside the button even if its edges shift by a
// pixel.
win::POINT Centre(const win::RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Points handed to the mouse helpers are relative to the window's top left corner, frame included,
// which is how the provider's button rectangles are used here. The helpers add the form's Left and
// Top to reach the screen, then pump, so the handlers have run before the next check.
class SkinnedMainWindow : public AppTest {
 protected:
  // The user id and the feed list must be in place before StartApp, since start-up reads both. The
  // two list entries also give the closing test a known text to look for.
  TRSSTreeForm& Start() {
    StoreUserId("alice");
    WriteFile("feeds.txt", "a\r\nb\r\n");
    TRSSTreeForm& form = StartApp();
    form.Show();
    Pump();
    return form;
  }
  // A press or release at a window point of the form, well apart from the last press.
  void Press(TRSSTreeForm& form, win::POINT at) {
    // Two presses close together in time and place make a double click, which would take another
    // path than two single clicks.
    clock.Advance(1000);
    screen->Press(Button::Left, form.Left() + at.x, form.Top() + at.y);
    Pump();
  }
  void Release(TRSSTreeForm& form, win::POINT at) {
    screen->Release(Button::Left, form.Left() + at.x, form.Top() + at.y);
    Pump();
  }
  void MoveTo(TRSSTreeForm& form, win::POINT at) {
    screen->MoveMouse(form.Left() + at.x, form.Top() + at.y);
    Pump();
  }
  // Reads the style from the window itself, so it tells what the window has at that moment and not
  // what the form's properties say.
  static bool HasSysMenuStyle(TRSSTreeForm& form) {
    return (win::GetWindowLongPtrA(form.Handle(), win::GWL_STYLE) & static_cast<win::LONG_PTR>(win::WS_SYSMENU)) != 0;
  }
};

TEST_F(SkinnedMainWindow, StartsSkinnedByTheStoredPulsar) {
  TRSSTreeForm& form = Start();
  // A missing manager or provider ends the test here, before the lines below use the pointers.
  ASSERT_TRUE(form.sSkinManager1 && form.sSkinProvider1);
  EXPECT_EQ(skin::TsSkinManager::DefaultManager(), form.sSkinManager1);
  EXPECT_TRUE(form.sSkinManager1->SkinApplied());
  EXPECT_EQ(form.sSkinManager1->SkinName(), "Pulsar (internal)");
  // The comparison covers the order as well: the blank entry comes first, then the class name.
  EXPECT_EQ(form.sSkinManager1->ClassList(skin::ThirdPartyList::ThirdBitBtns),
            (std::vector<std::string>{" ", "TBitBtn"}));
  // The cast makes both sides pointers to the same base, so the comparison is right even where the
  // base part does not start at the object's own address.
  EXPECT_EQ(skin::FormProviderOf(&form), static_cast<skin::TsFormProvider*>(form.sSkinProvider1));
  EXPECT_EQ(form.sSkinProvider1->SkinData()->SkinSection(), "FORM");
  EXPECT_TRUE(form.sSkinProvider1->ScreenSnap());
  EXPECT_FALSE(HasSysMenuStyle(form)) << "the provider opens its own system menu";
}

// A press alone must not close the window. The first round releases away from the button and
// expects no effect, the second presses and releases on it and expects the whole closing.
TEST_F(SkinnedMainWindow, TheCloseButtonClosesThroughFormCloseOnlyWhenReleasedOverIt) {
  FakeMessenger messenger;
  TRSSTreeForm& form = Start();
  // Closing writes the list again from the combo box. With the file gone beforehand, its return is
  // the proof that the closing ran; while it is missing, ReadFile gives an empty text.
  std::remove(Path("feeds.txt").c_str());
  const win::POINT close = Centre(form.sSkinProvider1->CloseButton().Rect);
  // Same height as the close button but in the middle of the window, so the drag leaves the button
  // and stays on the caption.
  const win::POINT caption{form.Width() / 2, close.y};

  Press(form, close);
  MoveTo(form, caption);
  Release(form, caption);
  EXPECT_EQ(ReadFile("feeds.txt"), "") << "pressed, dragged off and released: still open";
  EXPECT_TRUE(messenger.statuses.empty());
  EXPECT_FALSE(cl::Application->Terminated());

  MoveTo(form, close);
  Press(form, close);
  Release(form, close);
  EXPECT_EQ(ReadFile("feeds.txt"), "a\r\nb\r\n");
  // Exactly one status arrives, an empty one, which is how the closing clears it.
  EXPECT_EQ(messenger.statuses, std::vector<cl::String>{""});
  EXPECT_TRUE(cl::Application->Terminated());
}

TEST_F(SkinnedMainWindow, MinimiseGoesToTheTrayAndAClickBringsTheSkinnedWindowBackRepainted) {
  TRSSTreeForm& form = Start();
  tray::TTrayIcon* icon = nullptr;
  // The icon has no member used here, so it is searched for among the components the form owns.
  // The cast gives null for other classes, and the loop stops at the first hit.
  for (int i = 0; !icon && i < form.ComponentCount(); ++i) icon = dynamic_cast<tray::TTrayIcon*>(form.Components(i));
  ASSERT_TRUE(icon);
  const win::POINT min = Centre(form.sSkinProvider1->MinButton().Rect);

  Press(form, min);
  Release(form, min);
  // The window is hidden altogether, not just shown as minimised.
  EXPECT_FALSE(win::IsWindowVisible(form.Handle()));
  ASSERT_TRUE(screen->Tray().Find(tray::TrayIconWindow(), icon->Identifier()));

  cl::test::MessageLog log;
  // Recording begins after the window has gone to the tray, so a paint message in the log can only
  // come from its return.
  cl::test::TMessageRecorder recorder(form, log);
  // The press and the release together make the click on the icon.
  screen->Tray().Mouse(tray::TrayIconWindow(), icon->Identifier(), win::WM_LBUTTONDOWN, {600, 740});
  screen->Tray().Mouse(tray::TrayIconWindow(), icon->Identifier(), win::WM_LBUTTONUP, {600, 740});
  Pump();
  EXPECT_TRUE(win::IsWindowVisible(form.Handle()));
  EXPECT_FALSE(HasSysMenuStyle(form)) << "still skinned";
  EXPECT_NE(std::find(log.begin(), log.end(), win::WM_NCPAINT), log.end()) << "the frame is painted again";
  // What the screen shows of the caption inside the window's region is the provider's window image.
  win::Surface* surface = screen->GetSurface(form.Handle());
  ASSERT_TRUE(surface);
  // The bitmap stays owned by the skin data. It is fetched after the window is back, so the
  // comparison uses the image of the latest painting.
  cl::TBitmap* cache = form.sSkinProvider1->SkinData()->CacheBitmap.get();
  ASSERT_TRUE(cache && !cache->Empty());
  // GetWindowRgn copies into a region that must already exist, hence the empty one. It returns
  // ERROR for a window that has no region set.
  const win::HRGN region = win::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(win::GetWindowRgn(form.Handle(), region), win::ERROR) << "the skinned window has its corners cut";
  // A grid of every third row and fifth column covers the caption at a fraction of the cost.
  // Points outside the region are skipped, since the window does not show there.
  for (int y = 0; y < form.sSkinProvider1->CaptionHeight(); y += 3)
    for (int x = 0; x < form.Width(); x += 5) {
      if (win::PtInRegion(region, x, y)) {
        EXPECT_EQ(SurfacePixel(*surface, x, y), win::GetPixel(cache->Canvas()->Handle(), x, y)) << x << "," << y;
      }
    }
  // The region is the test's own copy, so it has to be deleted here.
  win::DeleteObject(region);
}

// The pixels of a window rectangle as the screen shows them.
std::vector<win::COLORREF> Shown(win::Surface& s, const win::RECT& r) {
  // Pixels are gathered row by row, with the right and bottom edges left out. Two calls with the
  // same rectangle therefore line up: in a rectangle 10 wide, the pixel at column 3 of row 2 is
  // entry 23.
  std::vector<win::COLORREF> pixels;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) pixels.push_back(SurfacePixel(s, x, y));
  return pixels;
}

// Each step writes the status and names in the caption whether the messenger took it.
TEST_F(SkinnedMainWindow, EachRotationStepsCaptionShowsInTheSkinnedCaptionRightAfter) {
  TRSSTreeForm& form = Start();
  WriteFile("news.xml", Rss({"Storm closes the coast road", "Ferry back on time", "Lighthouse open", "Tide"}));
  StartFeed(form, "news.xml");
  // Lets the feed make its first step. No messenger exists yet, so the caption names that and
  // gives the loop a known starting point.
  Advance(1000);
  ASSERT_EQ(form.Caption(), "Vesperine - Yahoo not opened!");
  win::Surface* surface = screen->GetSurface(form.Handle());
  ASSERT_TRUE(surface);
  const skin::TsSkinProvider& provider = *form.sSkinProvider1;
  // The caption text's place: right of the icon, left of the buttons, over the caption band.
  const win::RECT text{provider.IconRect().right, 0, provider.MinButton().Rect.left,
                       provider.CaptionHeight() + provider.SysBorderHeight()};

  std::vector<win::COLORREF> before = Shown(*surface, text);
  std::unique_ptr<FakeMessenger> messenger;
  for (const char* caption : {"Vesperine - alice", "Vesperine - Yahoo not opened!"}) {
    // The messenger comes and goes by turns: the first pass creates it and expects the user id,
    // the second destroys it and expects the notice. Each pass thus changes the caption.
    messenger = messenger ? nullptr : std::make_unique<FakeMessenger>();
    form.Button10Click(form.Button10);  // the forward step
    Pump();
    EXPECT_EQ(form.Caption(), caption);
    const std::vector<win::COLORREF> after = Shown(*surface, text);
    EXPECT_NE(after, before) << caption << ": the screen still shows the old caption";
    // What the step left on the screen is what painting the whole window again shows.
    form.sSkinProvider1->RepaintCaption();
    EXPECT_EQ(Shown(*surface, text), after) << caption;
    // The next pass is compared with this caption, not with the one from before the loop.
    before = after;
  }
}

}  // namespace
}  // namespace app::test
