// The cursor over controls: each control's own, the screen's over all of them.
#include "classlib/dialogs/Dialogs.h"
#include "classlib/extctrls/Image.h"
#include "classlib/stdctrls/Edit.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/classlib/controls/Script.h"

namespace cl::test {
namespace {

// Shows a form with an image and an edit, moves the mouse over them and checks which cursor
// appears. SetUp gives a cursor of its own to the image alone; the tests set the others as they
// go. MoveTo takes client points and adds 100 to both coordinates, which has to match the position
// passed to MakeShownForm. The lower-case screen moves the mouse and reports the shape shown,
// while Screen holds the overriding cursor and the list of cursors by index. TearDown clears the
// script and destroys the form before the base class tears down.
class ScreenCursorTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    form = MakeShownForm(100, 100, 200, 150);
    image = NewComponent<TImage>(form.get());
    image->SetBounds(10, 10, 40, 40);
    image->SetCursor(crHandPoint);
    image->SetParent(form.get());
    edit = NewComponent<TEdit>(form.get());
    edit->SetBounds(10, 100, 100, 21);
    edit->SetParent(form.get());
    Pump();
  }
  void TearDown() override {
    TScript::Clear();
    form.reset();
    ControlTest::TearDown();
  }
  // Moves the mouse to a client point of the form.
  void MoveTo(int x, int y) {
    screen->MoveMouse(100 + x, 100 + y);
    Pump();
  }

  TOwned<TForm> form;
  TImage* image = nullptr;
  TEdit* edit = nullptr;
};

TEST_F(ScreenCursorTest, AControlsCursorShowsOverItAndTheArrowComesBackOffIt) {
  MoveTo(20, 20);
  EXPECT_EQ(screen->CursorShape(), win::IDC_HAND_ID) << "over the image";
  EXPECT_EQ(win::GetCursor(), Screen->Cursors(crHandPoint));
  MoveTo(150, 20);
  EXPECT_EQ(screen->CursorShape(), win::IDC_ARROW_ID) << "over the form";
  MoveTo(20, 110);
  EXPECT_EQ(screen->CursorShape(), win::IDC_IBEAM_ID) << "the edit keeps its class's cursor";
  edit->SetCursor(crCross);
  // The one-pixel step brings a fresh mouse move after SetCursor, and the new cursor is checked
  // only after it.
  MoveTo(21, 110);
  EXPECT_EQ(screen->CursorShape(), win::IDC_CROSS_ID) << "unless it has a cursor of its own";
  form->SetCursor(crHelp);
  MoveTo(150, 21);
  EXPECT_EQ(screen->CursorShape(), win::IDC_HELP_ID) << "the form's own over its bare client area";
  MoveTo(21, 21);
  EXPECT_EQ(screen->CursorShape(), win::IDC_HAND_ID) << "a child's cursor wins over its parent's";
}

TEST_F(ScreenCursorTest, TheScreensCursorOverridesEveryControlsUntilItIsDefaultAgain) {
  MoveTo(20, 20);
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(screen->CursorShape(), win::IDC_WAIT_ID) << "at once, without moving the mouse";
  MoveTo(21, 20);
  EXPECT_EQ(screen->CursorShape(), win::IDC_WAIT_ID);
  MoveTo(20, 110);
  EXPECT_EQ(screen->CursorShape(), win::IDC_WAIT_ID) << "over the edit too";
  MoveTo(20, 20);
  Screen->SetCursor(crDefault);
  EXPECT_EQ(screen->CursorShape(), win::IDC_HAND_ID) << "the control under the mouse chooses again";
}

TEST_F(ScreenCursorTest, AModalFormIsAnsweredWithTheNormalCursorAndTheBusyOneComesBack) {
  Screen->SetCursor(crHourGlass);
  // Starts as the busy cursor, so the check for crDefault fails if the scripted step never runs.
  TCursor during = crHourGlass;
  // The step is handed over before ShowMessage, which returns only once its dialog is closed; the
  // Return key pressed in here closes it.
  TScript::Run({[&] {
    during = Screen->Cursor();
    screen->KeyDown(win::VK_RETURN, u'\r');
    screen->KeyUp(win::VK_RETURN);
  }});
  ShowMessage("Done");
  EXPECT_EQ(during, crDefault);
  EXPECT_EQ(Screen->Cursor(), crHourGlass);
  EXPECT_EQ(screen->CursorShape(), win::IDC_WAIT_ID);
}

TEST_F(ScreenCursorTest, TheCursorListHoldsTheStandardCursorsAndTakesTheProgramsOwn) {
  EXPECT_EQ(Screen->Cursors(crArrow), win::LoadCursorA(nullptr, win::IDC_ARROW));
  EXPECT_EQ(Screen->Cursors(crHourGlass), win::LoadCursorA(nullptr, win::IDC_WAIT));
  EXPECT_EQ(Screen->Cursors(crNone), nullptr);
  EXPECT_EQ(Screen->Cursors(5), Screen->Cursors(crArrow)) << "an index without a cursor gives the arrow";
  // The up arrow differs from the plain arrow that index 5 gave before, so the next check cannot
  // pass on the fallback.
  const win::HCURSOR own = win::LoadCursorA(nullptr, win::IDC_UPARROW);
  Screen->SetCursors(5, own);
  EXPECT_EQ(Screen->Cursors(5), own);
  image->SetCursor(5);
  MoveTo(20, 20);
  EXPECT_EQ(win::GetCursor(), own);
}

}  // namespace
}  // namespace cl::test
