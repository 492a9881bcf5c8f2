/*
 * Checks which button Enter and Escape press on a form, and how a check box steps through its
 * states. For the keys, each case builds the same form, gives one control the focus, sends one
 * key, and compares the clicks, the form's modal result and the default look. For the check box,
 * the click handler logs the state it finds, so one list shows both the order of the states and
 * the number of clicks.
 */
#include "classlib/stdctrls/Button.h"
#include "classlib/stdctrls/CheckBox.h"
#include "classlib/stdctrls/Edit.h"
#include "platform/controls/Button.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

using Log = std::vector<String>;

// Enter and Escape on a form with a default button, a cancel button and an edit.
struct DialogKeyCase {
  const char* name;
  const char* focused;  // "edit", "ok", "cancel" or "other"
  win::UINT key;
  Log clicks;
  TModalResult result;
};

class DialogKeys : public ControlTest, public ::testing::WithParamInterface<DialogKeyCase> {};

TEST_P(DialogKeys, ReachTheRightButton) {
  auto form = MakeShownForm();
  Log clicks;
  // The form owns the button. The handler keeps the log by reference and the name by value,
  // because name ends with this call while clicks lasts for the test.
  auto make = [&](const char* name, int left) {
    auto* button = NewComponent<TButton>(form.get());
    button->SetParent(form.get());
    button->SetBounds(left, 100, 60, 25);
    button->OnClick = [&clicks, name](TObject*) { clicks.push_back(name); };
    return button;
  };
  TButton* ok = make("ok", 0);
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  TButton* cancel = make("cancel", 70);
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  TButton* other = make("other", 140);
  auto* edit = NewComponent<TEdit>(form.get());
  edit->SetParent(form.get());
  const String focused = GetParam().focused;
  // The cast gives the branches one common type. A name other than the first three falls through
  // to the third button.
  TWinControl* target = focused == "edit"     ? static_cast<TWinControl*>(edit)
                        : focused == "ok"     ? ok
                        : focused == "cancel" ? cancel
                                              : other;
  target->SetFocus();
  // The focus change is handled before the key is pressed, so the key goes to the chosen control.
  Pump();
  screen->KeyDown(GetParam().key);
  screen->KeyUp(GetParam().key);
  Pump();
  EXPECT_EQ(clicks, GetParam().clicks);
  // The form is not shown modally, so the pressed button's result simply stays on it. "other" has
  // no modal result, which leaves mrNone.
  EXPECT_EQ(form->ModalResult(), GetParam().result);
  // The default look follows the button Enter would press.
  const bool okLooksDefault =
      (win::GetWindowLongA(ok->Handle(), win::GWL_STYLE) & win::BS_TYPEMASK) == win::BS_DEFPUSHBUTTON;
  // The look depends on the focus and not on the key: a focused push button takes it over, while
  // an edit leaves it with the default button.
  EXPECT_EQ(okLooksDefault, focused == "edit" || focused == "ok");
}

const DialogKeyCase kDialogKeyCases[] = {
    {"EnterInAnEditPressesTheDefaultButton", "edit", win::VK_RETURN, {"ok"}, mrOk},
    {"EscapeInAnEditPressesTheCancelButton", "edit", win::VK_ESCAPE, {"cancel"}, mrCancel},
    {"EnterOnAnotherButtonPressesThatOne", "other", win::VK_RETURN, {"other"}, mrNone},
    {"EscapeOnAnotherButtonStillCancels", "other", win::VK_ESCAPE, {"cancel"}, mrCancel},
    {"EnterOnTheCancelButtonPressesIt", "cancel", win::VK_RETURN, {"cancel"}, mrCancel},
};

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeys, ::testing::ValuesIn(kDialogKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CheckBoxes : public ControlTest {};

// Without the grayed state two clicks give 1 and 0. With it three clicks give 1, 2 and 0, and the
// final SetChecked(true) adds the last 1.
TEST_F(CheckBoxes, ClicksStepThroughTheStatesAndEveryChangeIsAClick) {
  auto form = MakeShownForm();
  auto* box = NewComponent<TCheckBox>(form.get());
  box->SetParent(form.get());
  box->SetBounds(10, 10, 100, 17);
  Log log;
  box->OnClick = [&](TObject*) { log.push_back(IntToStr(box->State())); };
  const TPoint p = box->ClientToScreen({5, 8});
  auto click = [&] {
    screen->Click(win::InputEvent::Button::Left, p.x, p.y);
    Pump();
  };
  click();
  click();
  box->SetAllowGrayed(true);
  click();
  click();
  click();
  box->SetChecked(false);  // unchecked already: no click
  box->SetChecked(true);
  EXPECT_EQ(log, (Log{"1", "0", "1", "2", "0", "1"}));
  EXPECT_EQ(win::SendMessageA(box->Handle(), win::BM_GETCHECK, 0, 0), win::BST_CHECKED);
  // The new window starts with no state of its own, so the check mark seen below must come from
  // the control.
  box->RecreateWnd();
  EXPECT_EQ(win::SendMessageA(box->Handle(), win::BM_GETCHECK, 0, 0), win::BST_CHECKED)
      << "a new window shows the state";
}

}  // namespace
}  // namespace cl::test
