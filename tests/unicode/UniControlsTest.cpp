// Wide captions and hints of class library controls, and hints shown in the wide hint window.
#include "classlib/actnlist/Action.h"
#include "classlib/extctrls/Panel.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/Label.h"
#include "platform/ScopeGuard.h"
#include "platform/display/Surface.h"
#include "tests/support/Golden.h"
#include "tests/unicode/UniFormFixture.h"
#include "unicode/UniControls.h"
#include "unicode/UniStdCtrls.h"
#include "unicode/WideShortCut.h"

namespace uni::test {
namespace {

using cl::WideString;

// Outside code page 1252, inside the test font.
const WideString kGreek = u"\u03A9\u03BC\u03AD\u03B3\u03B1\u0416";

class UniControlsTest : public UniFormTest {
 protected:
  // Rests the mouse at a screen point until a hint there would show.
  void HoverForHint(int x, int y) {
    // The first pump lets the application notice the control under the mouse. Only then does
    // moving the test clock on by the hint pause make the hint due, and the second pump shows it.
    screen->MoveMouse(x, y);
    Pump();
    clock.Advance(cl::Application->HintPause());
    Pump();
  }
  static WideString WideText(win::HWND window) {
    char16_t text[32] = {};
    // Copies at most 31 characters and a terminator, enough for the hints compared here.
    win::GetWindowTextW(window, text, 32);
    return text;
  }
};

TEST_F(UniControlsTest, AWideCaptionReadsBackUntilTheClassLibraryChangesItsOwn) {
  auto* label = Add<cl::TLabel>(0, 0);
  // Passing false looks for a helper without making one, so the check does not disturb what it
  // tests.
  EXPECT_EQ(FindWideControlHelper(label, false), nullptr) << "made on the first wide write";
  SetWideControlText(label, kGreek + u" ok");
  EXPECT_EQ(GetWideControlText(label), kGreek + u" ok");
  EXPECT_EQ(label->Caption(), "?????? ok");
  label->SetCaption("plain");
  EXPECT_EQ(GetWideControlText(label), u"plain");
  label->SetCaption("caf\xE9");
  EXPECT_EQ(GetWideControlText(label), u"caf\u00E9");

  // The hint is stored whole, with its short and long parts still joined by the bar.
  SetWideControlHint(label, u"\u0E2A|long \u0E27");
  EXPECT_EQ(label->Hint(), "?|long ?");
  EXPECT_EQ(GetWideControlHint(label), u"\u0E2A|long \u0E27");
  label->SetHint("8-bit");
  EXPECT_EQ(GetWideControlHint(label), u"8-bit");
}

TEST_F(UniControlsTest, TextsThatLookAlikeInEightBitsStillReachTheLabel) {
  auto* label = Add<cl::TLabel>(0, 0);
  SetWideControlText(label, u"\u0E2A!");
  std::vector<cl::String> texts;
  const cl::TWndMethod saved = label->WindowProc();
  // Logs each text before passing the message on. The text is copied, as the pointer belongs to
  // the sender. The old procedure must be put back before the locals captured here go away.
  label->SetWindowProc([&](cl::TMessage& m) {
    if (m.Msg == win::WM_SETTEXT) texts.emplace_back(reinterpret_cast<const char*>(m.LParam));
    saved(m);
  });
  // The old and the new text both read "?!" in 8 bits, so a single write would look like no change
  // to the label.
  SetWideControlText(label, u"\u0E27!");
  label->SetWindowProc(saved);
  EXPECT_EQ(texts, (std::vector<cl::String>{"", "?!"})) << "through the empty text, so the label repaints";
  EXPECT_EQ(GetWideControlText(label), u"\u0E27!");
}

TEST_F(UniControlsTest, WindowedControlsKeepWideTextOnlyUntilTheirAnsiWindowExists) {
  // Made without Add, which would set a parent at once; the edit must first be seen without a
  // window.
  auto* edit = cl::NewComponent<cl::TEdit>(form.get());
  ASSERT_FALSE(edit->HandleAllocated());
  SetWideControlText(edit, kGreek);
  EXPECT_EQ(GetWideControlText(edit), kGreek) << "kept in the helper";
  EXPECT_EQ(edit->Text(), "??????");
  edit->SetParent(form.get());
  // Creating the window moves the text into 8-bit storage, so the six characters come back as
  // question marks, with the wide original no longer used.
  edit->HandleNeeded();
  ASSERT_TRUE(edit->HandleAllocated());
  EXPECT_EQ(GetWideControlText(edit), u"??????") << "an 8-bit window holds 8-bit text";
  // This character exists in the code page, so it survives the 8-bit window.
  SetWideControlText(edit, u"caf\u00E9");
  EXPECT_EQ(edit->Text(), "caf\xE9");
}

// Hints are added from the outside in: form, panel, label. Each new one is nearer to the label and
// must hide those further out. The form's hint is set in 8 bits only, so the search also has to
// accept controls that never had a wide hint.
TEST_F(UniControlsTest, ChainHintsComeFromTheFirstControlWithOne) {
  auto* panel = Add<cl::TPanel>(0, 0);
  auto* label = Add<cl::TLabel>(0, 0, panel);
  EXPECT_EQ(WideControlChainHint(label), u"");
  form->SetHint("form");
  EXPECT_EQ(WideControlChainHint(label), u"form");
  SetWideControlHint(panel, kGreek);
  EXPECT_EQ(WideControlChainHint(label), kGreek);
  SetWideControlHint(label, u"own");
  EXPECT_EQ(WideControlChainHint(label), u"own");
}

TEST(WideHintParts, ShortAndLongHint) {
  struct Case {
    WideString hint, shortPart, longPart;
  };
  // Only the first bar splits: "a|b|c" gives "a" and "b|c". Without a bar both parts are the whole
  // hint, but an empty part beside a bar stays empty and does not borrow the other.
  const Case cases[] = {{u"\u0E2A|long", u"\u0E2A", u"long"},
                        {u"whole", u"whole", u"whole"},
                        {u"a|b|c", u"a", u"b|c"},
                        {u"|long", u"", u"long"},
                        {u"short|", u"short", u""},
                        {u"", u"", u""}};
  for (const Case& c : cases) {
    EXPECT_EQ(WideShortHint(c.hint), c.shortPart);
    EXPECT_EQ(WideLongHint(c.hint), c.longPart);
  }
}

TEST_F(UniControlsTest, ALayerControlsHintShowsInTheWideHintWindow) {
  auto* label = Add<TUniLabel>(20, 20);
  label->SetCaption(u"Hover me");
  label->SetHint(kGreek + u"|the long part");
  label->SetShowHint(true);
  auto* plain = Add<cl::TLabel>(20, 100);
  plain->SetCaption("Plain");
  plain->SetHint("Plain hint");
  plain->SetShowHint(true);
  Pump();

  // This point lies over the upper label. The lower one sits 80 pixels further down, at 100
  // instead of 20, hence 205 below instead of 125.
  HoverForHint(125, 125);
  const win::HWND hint = win::FindWindowA("TUniCustomHintWindow.UnicodeClass", nullptr);
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(win::IsWindowVisible(hint));
  EXPECT_TRUE(win::IsWindowUnicode(hint));
  EXPECT_EQ(WideText(hint), kGreek) << "the short part, unmangled";
  win::Surface* surface = screen->GetSurface(hint);
  ASSERT_NE(surface, nullptr);
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(*surface), "unicode/wide-hint-window.png"));

  // A plain control's hint goes back to the class library's window.
  screen->MoveMouse(200, 180);
  Pump();
  HoverForHint(125, 205);
  const win::HWND plainHint = win::FindWindowA("THintWindow", nullptr);
  ASSERT_NE(plainHint, nullptr);
  EXPECT_TRUE(win::IsWindowVisible(plainHint));
  char ansi[32] = {};
  win::GetWindowTextA(plainHint, ansi, 32);
  EXPECT_EQ(cl::String(ansi), "Plain hint");
}

TEST_F(UniControlsTest, TheWideHintNamesTheShortcutOfTheControlsAction) {
  auto* action = cl::NewComponent<cl::TAction>(form.get());
  action->SetShortCut(cl::ShortCut('S', cl::ssCtrl));
  auto* label = Add<TUniLabel>(20, 20);
  label->SetAction(action);
  label->SetCaption(u"Save");
  label->SetHint(kGreek + u"|the long part");
  label->SetShowHint(true);
  // The setting belongs to the whole application, so the guard restores it however the test ends.
  const win::ScopeGuard restore([] { cl::Application->SetHintShortCuts(true); });
  // The hint as the wide window shows it, and the window's width.
  auto shownHint = [&] {
    // Moves away first, so that the second call brings up a new hint and does not read the one
    // still showing from the first.
    screen->MoveMouse(300, 250);
    Pump();
    HoverForHint(125, 125);
    const win::HWND hint = win::FindWindowA("TUniCustomHintWindow.UnicodeClass", nullptr);
    EXPECT_TRUE(hint && win::IsWindowVisible(hint));
    win::RECT r{};
    win::GetWindowRect(hint, &r);
    return std::pair{WideText(hint), r.right - r.left};
  };
  const auto [named, namedWidth] = shownHint();
  // The shortcut is appended to the short part only. Its text comes from the layer's own function,
  // so the test does not fix how the keys are spelled.
  EXPECT_EQ(named, kGreek + u" (" + WideShortCutToText(action->ShortCut()) + u")");
  cl::Application->SetHintShortCuts(false);
  const auto [plain, plainWidth] = shownHint();
  EXPECT_EQ(plain, kGreek);
  EXPECT_GT(namedWidth, plainWidth) << "the window is sized for the text it shows";
}

TEST_F(UniControlsTest, TheWideHintWindowSizesItselfToACaptionSetDirectly) {
  // No hint is being shown here: setting the caption alone has to resize the window.
  auto window = cl::MakeComponent<TUniCustomHintWindow>();
  window->SetCaption(u"x");
  const int narrow = window->Width();
  window->SetCaption(kGreek + kGreek);
  EXPECT_GT(window->Width(), narrow);
  EXPECT_EQ(window->Caption(), kGreek + kGreek);
  // The record is shared state reached by reference. Passing its address as the data below selects
  // its wide text, and the 8-bit argument "ignored" has no effect on the size.
  WideHintRecord().WideHint = kGreek + kGreek;
  EXPECT_EQ(window->CalcHintRect(1000, "ignored", &WideHintRecord()).right, window->Width())
      << "the record's wide text, 6 wider as the direct size";
  // With null data the 8-bit "x" is measured, giving the same width as the wide caption "x" set at
  // the start.
  EXPECT_EQ(window->CalcHintRect(1000, "x", nullptr).right, narrow) << "other data: the 8-bit hint";
}

}  // namespace
}  // namespace uni::test
