// The class library's message forms and input box, answered through scripted keys and clicks on
// the virtual clock.
#include <string>

#include "classlib/dialogs/Dialogs.h"
#include "classlib/dialogs/MessageForm.h"
#include "classlib/extctrls/Image.h"
#include "classlib/graphics/Picture.h"
#include "classlib/stdctrls/Button.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/Label.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/display/Surface.h"
#include "platform/gdi/PixelView.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/classlib/controls/Script.h"
#include "tests/support/Golden.h"

namespace cl::test {
namespace {

using Names = std::vector<String>;

// MessageDlg, InputBox and their kin return only once they are answered. A test therefore hands
// its steps to TScript first and then makes the blocking call; the steps run while the dialog
// waits, and the helpers below act on whichever form is active at that moment.
class DialogsTest : public ControlTest {
 protected:
  // Steps left over from a test hold references to its locals, so they are dropped before the next
  // test can run them.
  void TearDown() override {
    TScript::Clear();
    ControlTest::TearDown();
  }
  // ch is the character that goes with the key; keys such as End have none and leave it 0.
  void Key(win::UINT vk, char16_t ch = 0) {
    screen->KeyDown(vk, ch);
    screen->KeyUp(vk);
  }
  void Type(const std::u16string& text) {
    for (char16_t c : text) screen->TypeChar(c);
  }
  // What the modal form on screen shows now, painted afresh.
  static win::Surface Picture() {
    // RDW_UPDATENOW makes the painting happen before RedrawWindow returns, so the surface read
    // next is current. The caller gets a Surface object of its own, which the golden test compares
    // after the dialog has closed.
    const win::HWND hwnd = Shown().Handle();
    win::RedrawWindow(
        hwnd, nullptr, nullptr,
        win::RDW_INVALIDATE | win::RDW_FRAME | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW);
    return *win::CurrentDisplay().GetSurface(hwnd);
  }
  // The modal form on screen now.
  static TCustomForm& Shown() {
    // A step that runs while no form is active fails with a clear message instead of following a
    // null pointer.
    TCustomForm* form = Screen->ActiveForm();
    if (!form) throw std::logic_error("no form is active");
    return *form;
  }
  void ClickOn(const String& name) {
    // The cast gives null both for an unknown name and for a component that is no control, so both
    // end in the same error.
    auto* control = dynamic_cast<TControl*>(Shown().FindComponent(name));
    if (!control) throw std::logic_error("no control " + name);
    // Aims at the middle of the control: one of 75 x 25 is clicked at (37, 12), turned into screen
    // coordinates.
    const TPoint p = control->ClientToScreen({control->Width() / 2, control->Height() / 2});
    screen->Click(win::InputEvent::Button::Left, p.x, p.y);
  }
};

// The buttons of a message form in order, "Name=Caption", with the default and cancel ones marked.
Names ButtonsOf(const TCustomForm& form) {
  // Follows the index order of the form's components, not their positions on screen, and passes
  // over whatever is not a button. A default Yes button gives "Yes=&Yes default".
  Names names;
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* b = dynamic_cast<TButton*>(form.Components(i)))
      names.push_back(b->Name() + "=" + b->Caption() + (b->Default() ? " default" : "") +
                      (b->Cancel() ? " cancel" : ""));
  return names;
}

struct ButtonSetCase {
  const char* name;
  TMsgDlgButtons buttons;
  // Written as ButtonsOf returns them.
  Names shown;
  TModalResult enter;   // the answer to Enter
  TModalResult escape;  // the answer to Escape; mrNone: Escape does nothing
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; failures then print the case's name instead of its raw bytes.
void PrintTo(const ButtonSetCase& c, std::ostream* out) { *out << c.name; }

class MessageDlgButtonSets : public DialogsTest, public ::testing::WithParamInterface<ButtonSetCase> {};

TEST_P(MessageDlgButtonSets, ShowTheButtonsInOrderAndAnswerEnterAndEscape) {
  const ButtonSetCase& c = GetParam();
  // CreateMessageDialog builds the form without showing it, so its buttons can be read without a
  // script.
  EXPECT_EQ(ButtonsOf(*CreateMessageDialog("Go on?", mtConfirmation, c.buttons)), c.shown);

  // The script has to be in place before MessageDlg blocks, or nobody would press the key.
  TScript::Run({[&] { Key(win::VK_RETURN, u'\r'); }});
  EXPECT_EQ(MessageDlg("Go on?", mtConfirmation, c.buttons), c.enter);

  // When Escape does nothing, the form is still there to be closed with its close box.
  TScript::Run({[&] { Key(win::VK_ESCAPE, 0x1B); },
                [&] { win::SendMessageA(Shown().Handle(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0); }});
  // Closing the box counts as mrCancel even when the form has no Cancel button, as with Abort,
  // Retry and Ignore.
  EXPECT_EQ(MessageDlg("Go on?", mtConfirmation, c.buttons), c.escape == mrNone ? mrCancel : c.escape);
  // Done tells whether the steps were used up. If Escape answered, the close box step is still
  // waiting; if it did not, both steps have run.
  EXPECT_EQ(TScript::Done(), c.escape == mrNone) << "Escape answered, or the close box had to";
}

// In these rows Enter picks OK or Yes, and Retry where neither is there. Escape picks Cancel if
// present, else No, else OK. The buttons come in the set's own order, whatever order the flags are
// combined in. The names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageDlgButtonSets,
    ::testing::Values(
        ButtonSetCase{"Ok", mbOK, {"OK=OK default cancel"}, mrOk, mrOk},
        ButtonSetCase{"OkCancel", mbOK | mbCancel, {"OK=OK default", "Cancel=Cancel cancel"}, mrOk, mrCancel},
        ButtonSetCase{"YesNo", mbYes | mbNo, {"Yes=&Yes default", "No=&No cancel"}, mrYes, mrNo},
        ButtonSetCase{"YesNoCancel",
                      mbYes | mbNo | mbCancel,
                      {"Yes=&Yes default", "No=&No", "Cancel=Cancel cancel"},
                      mrYes,
                      mrCancel},
        // Without OK, Cancel or No nothing answers Escape.
        ButtonSetCase{"AbortRetryIgnore",
                      mbAbort | mbRetry | mbIgnore,
                      {"Abort=&Abort", "Retry=&Retry default", "Ignore=&Ignore"},
                      mrRetry,
                      mrNone},
        // The set's order puts Cancel first; the default button has the focus all the same.
        ButtonSetCase{
            "RetryCancel", mbRetry | mbCancel, {"Cancel=Cancel cancel", "Retry=&Retry default"}, mrRetry, mrCancel},
        ButtonSetCase{"ToAll",
                      mbYes | mbYesToAll | mbNo | mbNoToAll | mbAll,
                      {"Yes=&Yes default", "No=&No cancel", "All=&All", "NoToAll=N&o to All", "YesToAll=Yes to &All"},
                      mrYes,
                      mrNo},
        // Help answers nothing, so the form stays until OK.
        ButtonSetCase{"OkHelp", mbOK | mbHelp, {"OK=OK default cancel", "Help=&Help"}, mrOk, mrOk}),
    [](const ::testing::TestParamInfo<ButtonSetCase>& info) { return std::string(info.param.name); });

struct KindCase {
  const char* name;
  TMsgDlgType type;
  const char* caption;
  // Whether the form has a component named Image at all.
  bool icon;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class MessageDlgKinds : public DialogsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MessageDlgKinds, TakeTheirCaptionAndIcon) {
  // Set before the form is built, because the custom kind has no caption of its own and shows this
  // title.
  Application->SetTitle("Vesperine");
  auto form = CreateMessageDialog("Text", GetParam().type, mbOK);
  EXPECT_EQ(form->Caption(), GetParam().caption);
  // Casting a null pointer gives null, so a form without the component passes as one without an
  // icon.
  auto* image = dynamic_cast<TImage*>(form->FindComponent("Image"));
  EXPECT_EQ(image != nullptr, GetParam().icon);
  if (image) {
    EXPECT_EQ(image->Picture()->Width(), 32);
  }
}

// Two rows stand out: mtConfirmation is captioned "Confirm", not "Confirmation", and mtCustom has
// neither its own caption nor an icon.
INSTANTIATE_TEST_SUITE_P(Table, MessageDlgKinds,
                         ::testing::Values(KindCase{"Warning", mtWarning, "Warning", true},
                                           KindCase{"Error", mtError, "Error", true},
                                           KindCase{"Information", mtInformation, "Information", true},
                                           KindCase{"Confirmation", mtConfirmation, "Confirm", true},
                                           KindCase{"Custom", mtCustom, "Vesperine", false}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(DialogsTest, AMessageFormIsAClassLibraryFormCentredOnTheScreenThatWaitsForItsAnswer) {
  auto owner = MakeShownForm();
  // Makes the owner the active window, so that there is an activation to give back when the dialog
  // closes.
  win::SetActiveWindow(owner->Handle());
  String className;
  // Starts as true so that the check below fails if the script step never runs.
  bool ownerEnabled = true;
  win::RECT placed{};
  // The first step only looks and the second answers. What was seen is kept in locals, because the
  // message form no longer exists once MessageDlg has returned.
  TScript::Run({[&] {
                  char name[32] = {};
                  win::GetClassNameA(Shown().Handle(), name, sizeof name);
                  className = name;
                  ownerEnabled = win::IsWindowEnabled(owner->Handle());
                  win::GetWindowRect(Shown().Handle(), &placed);
                },
                [&] { ClickOn("No"); }});
  EXPECT_EQ(MessageDlg("Delete the feed?", mtConfirmation, mbYes | mbNo | mbCancel), mrNo);
  EXPECT_EQ(className, "TMessageForm");
  EXPECT_FALSE(ownerEnabled) << "the other forms wait";
  EXPECT_TRUE(win::IsWindowEnabled(owner->Handle()));
  EXPECT_EQ(win::GetActiveWindow(), owner->Handle()) << "the form that was active is again";
  // (512, 384) is the middle of a 1024 x 768 screen. A form with an odd width or height cannot be
  // centred exactly, hence the tolerance of one pixel.
  EXPECT_NEAR((placed.left + placed.right) / 2, 512, 1);
  EXPECT_NEAR((placed.top + placed.bottom) / 2, 384, 1);
  // The one form left is the owner.
  EXPECT_EQ(Screen->FormCount(), 1) << "the message form is gone";
}

TEST_F(DialogsTest, ShowMessageHasTheApplicationsTitleAndOneOkButtonAndShowsTextAsItIs) {
  Application->SetTitle("Vesperine");
  String caption, text;
  Names buttons;
  // Reads the form while it is up, then presses Space, which pushes the focused button and so ends
  // ShowMessage.
  TScript::Run({[&] {
    caption = Shown().Caption();
    text = dynamic_cast<TLabel&>(*Shown().FindComponent("Message")).Caption();
    buttons = ButtonsOf(Shown());
    Key(win::VK_SPACE, u' ');
  }});
  ShowMessage("News & weather");
  EXPECT_EQ(caption, "Vesperine");
  EXPECT_EQ(text, "News & weather");
  EXPECT_EQ(buttons, Names{"OK=OK default cancel"});
  EXPECT_FALSE(
      dynamic_cast<TLabel&>(*CreateMessageDialog("a & b", mtCustom, mbOK)->FindComponent("Message")).ShowAccelChar())
      << "an ampersand in a message is no accelerator";
}

TEST_F(DialogsTest, ALongMessageWrapsAtHalfTheScreen) {
  String message;
  // 60 times five characters gives 300 without a line break, so the label can stay within 512
  // pixels, half the screen's width, only by wrapping.
  for (int i = 0; i < 60; ++i) message += "word ";
  auto form = CreateMessageDialog(message, mtInformation, mbOK);
  auto& label = dynamic_cast<TLabel&>(*form->FindComponent("Message"));
  EXPECT_LE(label.Width(), 512);
  EXPECT_GT(label.Height(), 3 * 13) << "several lines";
  EXPECT_GE(form->ClientHeight(), label.Top() + label.Height() + 25) << "the buttons come below the text";
}

TEST_F(DialogsTest, TheInputBoxOffersTheDefaultSelectedSoTypingReplacesIt) {
  String caption, prompt;
  // Types without touching the selection first. If the default were not selected, the answer would
  // hold "default" and "news" together.
  TScript::Run({[&] {
                  caption = Shown().Caption();
                  prompt = dynamic_cast<TLabel&>(*Shown().FindComponent("Prompt")).Caption();
                  Type(u"news");
                },
                [&] { Key(win::VK_RETURN, u'\r'); }});
  EXPECT_EQ(InputBox("Feed", "Name:", "default"), "news");
  EXPECT_EQ(caption, "Feed");
  EXPECT_EQ(prompt, "Name:");
}

TEST_F(DialogsTest, TheInputBoxAnswersTheDefaultOnEscapeOrTheCloseBox) {
  // The typed text is in the edit when the box is dismissed, so getting "default" back shows that
  // the typing was dropped.
  TScript::Run({[&] { Type(u"typed"); }, [&] { Key(win::VK_ESCAPE, 0x1B); }});
  EXPECT_EQ(InputBox("Feed", "Name:", "default"), "default");
  // Posted rather than sent, so the close is handled by the dialog's loop after this step has
  // returned.
  TScript::Run({[&] { Type(u"typed"); }, [&] { win::PostMessageA(Shown().Handle(), win::WM_CLOSE, 0, 0); }});
  EXPECT_EQ(InputBox("Feed", "Name:", "default"), "default");
}

TEST_F(DialogsTest, InputQueryEditsTheValueOnOkAndKeepsItOnCancel) {
  String value = "abc";
  // End removes the selection and puts the caret behind the text, so "d" is added to "abc".
  // Without it, "d" would replace the whole value.
  TScript::Run({[&] {
                  Key(win::VK_END);
                  Type(u"d");
                },
                [&] { ClickOn("OK"); }});
  EXPECT_TRUE(InputQuery("Feed", "Name:", value));
  EXPECT_EQ(value, "abcd");

  // The typing replaces the text in the edit, but Cancel leaves the caller's variable as the first
  // query set it.
  TScript::Run({[&] { Type(u"other"); }, [&] { ClickOn("Cancel"); }});
  EXPECT_FALSE(InputQuery("Feed", "Name:", value));
  EXPECT_EQ(value, "abcd");

  // 400 characters and one more typed at the end: the 401 must come back whole, so neither the
  // edit nor the way back to value may cut the text at a shorter limit. The prompt is empty here
  // as well.
  String longValue(400, 'x');
  TScript::Run({[&] { Key(win::VK_END); }, [&] { Type(u"y"); }, [&] { Key(win::VK_RETURN, u'\r'); }});
  EXPECT_TRUE(InputQuery("Feed", "", longValue));
  EXPECT_EQ(longValue, String(400, 'x') + "y") << "a long text is kept whole";
}

TEST_F(DialogsTest, TheMessageFormAndTheInputBoxLookLikeClassicDialogs) {
  Application->SetTitle("Vesperine");
  // Each picture is taken while its dialog is up; the second step just closes the dialog, and the
  // answers do not matter. The comparison with the stored images waits until both dialogs are
  // gone.
  win::Surface message, input;
  TScript::Run({[&] { message = Picture(); }, [&] { Key(win::VK_RETURN, u'\r'); }});
  MessageDlg("The feed could not be read.\nTry another address?", mtWarning, mbYes | mbNo | mbCancel);
  TScript::Run({[&] { input = Picture(); }, [&] { Key(win::VK_ESCAPE, 0x1B); }});
  InputBox("Write your own link", "Address of the page:", "http://");
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(message), "classlib/dialogs/message-form.png"));
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(input), "classlib/dialogs/input-box.png"));
}

struct FlagsCase {
  const char* name;
  TMsgDlgType type;
  TMsgDlgButtons buttons;
  win::UINT flags;
};

void PrintTo(const FlagsCase& c, std::ostream* out) { *out << c.name; }

// Computing the flags opens no window, so these cases do without the control fixture.
class MessageDlgFlagsTable : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(MessageDlgFlagsTable, PickTheIconAndTheFirstButtonRowThatFits) {
  EXPECT_EQ(MessageDlgFlags(GetParam().type, GetParam().buttons), GetParam().flags);
}

// The flags join an icon and a button row. 0x21 is the question icon, 0x20, with OK and Cancel,
// 0x01; 0x13 is the stop icon, 0x10, with Yes, No and Cancel, 0x03. Help adds 0x4000 to the row,
// so Yes and No with Help give 0x4004. The custom kind adds no icon. No platform row holds both OK
// and Yes, so OK alone is left, and an empty set gives OK too.
INSTANTIATE_TEST_SUITE_P(Table, MessageDlgFlagsTable,
                         ::testing::Values(FlagsCase{"OkCancelConfirm", mtConfirmation, mbOK | mbCancel, 0x21},
                                           FlagsCase{"YesNoCancelError", mtError, mbYes | mbNo | mbCancel, 0x13},
                                           FlagsCase{"AbortRetryIgnoreWarning", mtWarning, mbAbort | mbRetry | mbIgnore,
                                                     0x32},
                                           FlagsCase{"RetryCancelInformation", mtInformation, mbRetry | mbCancel, 0x45},
                                           FlagsCase{"OkWinsOverYes", mtCustom, mbOK | mbYes, 0x00},
                                           FlagsCase{"YesNoWithHelp", mtCustom, mbYes | mbNo | mbHelp, 0x4004},
                                           FlagsCase{"NothingGivesOk", mtCustom, 0, 0x00}),
                         [](const ::testing::TestParamInfo<FlagsCase>& info) { return std::string(info.param.name); });

TEST_F(DialogsTest, HandleExceptionShowsTheMessageInThePlatformsBoxAndGoesOn) {
  Application->SetTitle("Vesperine");
  // HandleException is given the sender but not the exception, so it has to be called inside the
  // catch block, while the exception is still the current one. The sender may be null.
  try {
    throw Exception("The feed could not be read");
  } catch (...) {
    Application->HandleException(nullptr);
  }
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Vesperine");
  // The period is added for the box; the exception's own text has none.
  EXPECT_EQ(boxes[0].text, "The feed could not be read.");
  EXPECT_EQ(boxes[0].flags, win::MB_OK | win::MB_ICONSTOP);
  EXPECT_EQ(boxes[0].owner, Application->Handle());
}

}  // namespace
}  // namespace cl::test
