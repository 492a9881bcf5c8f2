// A form built like the program's main window from its description, driven by scripted mouse and
// keyboard input.
#include "classlib/dialogs/Dialogs.h"
#include "classlib/extctrls/Image.h"
#include "classlib/extctrls/Timer.h"
#include "classlib/forms/FormDescription.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/Button.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/Label.h"
#include "classlib/stdctrls/RadioButton.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBoxMessages.h"
#include "platform/controls/ListBoxMessages.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/classlib/controls/Script.h"

namespace cl::test {
namespace {

using Button = win::InputEvent::Button;
using Log = std::vector<String>;

// Declared ahead of the class because the handlers inside it reach the form through the global
// pointer, not through a captured this.
class TFeedForm;
TFeedForm* FeedForm = nullptr;

class TFeedForm : public TForm {
  CL_CLASS(TFeedForm, TForm)
 public:
  // The component pointers and log are initialised after TForm's constructor returns. Components
  // made inside that constructor would be overwritten with nullptr, and Loaded would write to a
  // log that does not exist yet, so both must come later.
  explicit TFeedForm(TComponent* owner) : TForm(owner, &Description()) {
    // Reads back one value each from a combo box, an edit and a radio button. With the design
    // values below it logs "OnCreate 1 min 0 feed link".
    OnCreate = [this](TObject*) {
      log.push_back("OnCreate " + ComboBox2->Items()->Strings(ComboBox2->ItemIndex()) + " " + Edit1->Text() +
                    (RadioButton1->Checked() ? " feed link" : ""));
    };
  }
  // The base class finishes loading first, so the line is logged when the form is complete.
  void Loaded() override {
    TForm::Loaded();
    log.push_back("loaded with " + IntToStr(ComponentCount()) + " components");
  }

  // Each pointer is filled by the Add call that names it in the description, and stays null until
  // the components are made.
  TComboBox* ComboBox1 = nullptr;
  TEdit* Edit2 = nullptr;
  TButton* Button2 = nullptr;
  TBitBtn* BitBtn3 = nullptr;
  TBitBtn* BitBtn4 = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TBitBtn* BitBtn2 = nullptr;
  TRadioButton* RadioButton3 = nullptr;
  TRadioButton* RadioButton1 = nullptr;
  TRadioButton* RadioButton2 = nullptr;
  TLabel* Label5 = nullptr;
  TComboBox* ComboBox2 = nullptr;
  TLabel* Label1 = nullptr;
  TEdit* Edit1 = nullptr;
  TImage* Image1 = nullptr;
  TTimer* Timer2 = nullptr;
  Log log;

 private:
  void Note(const String& what) { log.push_back(what); }

  // Built once, at the first form, and shared by later ones. The setup functions therefore take
  // the form or control as a parameter and capture no instance.
  static const TFormDescription& Description() {
    static const TFormDescription description =
        TFormDescription()
            .Form<TFeedForm>([](TFeedForm& f) {
              f.SetCaption("Vesperine");
              f.SetBorderStyle(bsSingle);
              f.SetBorderIcons(biSystemMenu | biMinimize);
              f.SetFormStyle(fsStayOnTop);
              f.SetPosition(poDesktopCenter);
              // This is the inside of the window. The handlers below call SetHeight, which sets
              // the outer height with title bar and borders, so 86 here and 110 there are not the
              // same measure.
              f.SetClientWidth(281);
              f.SetClientHeight(86);
              f.Font()->SetName("Tahoma");
              f.Font()->SetHeight(-11);
            })
            .Add(&TFeedForm::ComboBox1, "ComboBox1", "",
                 [](TComboBox& c) {
                   c.SetBounds(6, 4, 241, 21);
                   c.SetStyle(csDropDownList);
                   c.Items()->Add("http://news.example.org/rss");
                 })
            .Add(&TFeedForm::Edit2, "Edit2", "",
                 [](TEdit& e) {
                   e.SetBounds(8, 4, 237, 21);
                   // Edit2 lies over nearly the same place as ComboBox1, so it starts hidden and
                   // leaves the combo box free for the mouse.
                   e.SetVisible(false);
                 })
            .Add(&TFeedForm::Button2, "Button2", "",
                 [](TButton& b) {
                   b.SetBounds(250, 3, 22, 22);
                   b.SetCaption("+");
                   b.SetHint("Add rss feed");
                   b.OnClick = [](TObject*) { FeedForm->Note("Button2Click"); };
                 })
            .Add(&TFeedForm::BitBtn3, "BitBtn3", "",
                 [](TBitBtn& b) {
                   // BitBtn3 and BitBtn4 have the same bounds and caption and are shown in turn,
                   // so to the user they are one button that opens and closes the lower part of
                   // the window.
                   b.SetBounds(8, 34, 40, 25);
                   b.SetCaption("Menu");
                   b.OnClick = [](TObject*) {
                     FeedForm->Note("BitBtn3Click");
                     // Makes room for the controls placed below the first 86 pixels, such as
                     // ComboBox2 at 128 and Edit1 at 151.
                     FeedForm->SetHeight(205);
                     FeedForm->BitBtn3->Hide();
                     FeedForm->BitBtn4->Show();
                   };
                 })
            .Add(&TFeedForm::BitBtn4, "BitBtn4", "",
                 [](TBitBtn& b) {
                   b.SetBounds(8, 34, 40, 25);
                   b.SetCaption("Menu");
                   // Hidden at the start, matching the small window. Each of the two handlers
                   // hides its own button and shows the other, so one of them stays visible.
                   b.SetVisible(false);
                   b.OnClick = [](TObject*) {
                     FeedForm->Note("BitBtn4Click");
                     FeedForm->SetHeight(110);
                     FeedForm->BitBtn3->Show();
                     FeedForm->BitBtn4->Hide();
                   };
                 })
            .Add(&TFeedForm::BitBtn1, "BitBtn1", "",
                 [](TBitBtn& b) {
                   b.SetBounds(52, 34, 40, 25);
                   b.SetCaption("Start");
                   b.OnClick = [](TObject*) {
                     FeedForm->Note("BitBtn1Click");
                     // Start turns itself off and Stop on, so a second click on Start does
                     // nothing. Stop's handler only logs and does not switch them back.
                     FeedForm->BitBtn1->SetEnabled(false);
                     FeedForm->BitBtn2->SetEnabled(true);
                     FeedForm->RadioButton3->SetEnabled(true);
                   };
                 })
            .Add(&TFeedForm::BitBtn2, "BitBtn2", "",
                 [](TBitBtn& b) {
                   b.SetBounds(95, 34, 40, 25);
                   b.SetCaption("Stop");
                   b.SetEnabled(false);
                   b.OnClick = [](TObject*) { FeedForm->Note("BitBtn2Click"); };
                 })
            .Add(&TFeedForm::RadioButton3, "RadioButton3", "",
                 [](TRadioButton& r) {
                   r.SetBounds(6, 62, 89, 17);
                   r.SetCaption("Go to post link");
                   // Stays off until Start is pressed. The radio button test enables it by hand
                   // instead.
                   r.SetEnabled(false);
                   r.OnClick = [](TObject*) { FeedForm->Note("RadioButton3Click"); };
                 })
            .Add(&TFeedForm::RadioButton1, "RadioButton1", "",
                 [](TRadioButton& r) {
                   r.SetBounds(96, 64, 91, 13);
                   r.SetCaption("Go to feed link");
                   r.OnClick = [](TObject*) { FeedForm->Note("RadioButton1Click"); };
                   // OnClick is already set when this runs, so a click raised during streaming
                   // would show in the log before the "loaded" line.
                   r.SetChecked(true);
                 })
            .Add(&TFeedForm::RadioButton2, "RadioButton2", "",
                 [](TRadioButton& r) {
                   r.SetBounds(188, 62, 87, 17);
                   r.SetCaption("Go to own link");
                   r.SetEnabled(false);
                   r.OnClick = [](TObject*) { FeedForm->Note("RadioButton2Click"); };
                 })
            .Add(&TFeedForm::Label5, "Label5", "",
                 [](TLabel& l) {
                   l.SetBounds(6, 132, 10, 13);
                   l.SetCaption("Change feed items after: ");
                   l.SetTransparent(true);
                 })
            .Add(&TFeedForm::ComboBox2, "ComboBox2", "",
                 [](TComboBox& c) {
                   // At 128 this lies below the starting client height of 86, so a test has to
                   // enlarge the window with "Menu" before the mouse can reach it.
                   c.SetBounds(128, 128, 57, 21);
                   c.SetStyle(csDropDownList);
                   // The tests count on this order: index 0 is the "1 min" that OnCreate reports,
                   // 2 is "5 min" and 3 is "10 min".
                   for (const char* item : {"1 min", "3 min", "5 min", "10 min"}) c.Items()->Add(item);
                   c.SetItemIndex(0);
                   // The captured reference is to the very control that holds the handler, so it
                   // lasts as long as the handler can be called.
                   c.OnChange = [&c](TObject*) { FeedForm->Note("ComboBox2Change " + c.Text()); };
                 })
            .Add(&TFeedForm::Label1, "Label1", "",
                 [](TLabel& l) {
                   // The width of 10 does not last: the label sizes itself to its text once
                   // loaded, and the creation test expects more than 100.
                   l.SetBounds(6, 155, 10, 13);
                   l.SetCaption("Total number of feed items to show:");
                   l.SetTransparent(true);
                 })
            .Add(&TFeedForm::Edit1, "Edit1", "",
                 [](TEdit& e) {
                   e.SetBounds(184, 151, 24, 21);
                   // The text is set before OnChange is assigned. SetText on a loaded edit raises
                   // OnChange, and here that would put a line ahead of the ones the creation test
                   // expects.
                   e.SetText("0");
                   e.SetHint("Change value?");
                   // A disabled edit takes neither focus nor typing, so the typing test enables it
                   // first.
                   e.SetEnabled(false);
                   e.OnChange = [&e](TObject*) { FeedForm->Note("Edit1Change " + e.Text()); };
                 })
            .Add(&TFeedForm::Image1, "Image1", "",
                 [](TImage& i) {
                   i.SetBounds(245, 150, 26, 25);
                   i.SetAutoSize(true);
                   i.SetCursor(crHandPoint);
                   i.OnClick = [](TObject*) { FeedForm->Note("Image1Click"); };
                 })
            .Add(&TFeedForm::Timer2, "Timer2", "", [](TTimer& t) {
              // The timer does not run by itself; were it on, it would add a line to the log each
              // minute of 60000 milliseconds.
              t.SetEnabled(false);
              t.SetInterval(60000);
              t.SetOnTimer([](TObject*) { FeedForm->Note("Timer2Timer"); });
            });
    return description;
  }
};

class FeedFormInput : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // Makes the form and stores it in the global pointer, which the handlers need before the first
    // input arrives.
    Application->CreateForm(FeedForm);
    ASSERT_NE(FeedForm, nullptr);
    FeedForm->Show();
    Pump();
    // Comes last, so the lines from creation and showing are gone and a test sees just what its
    // own input caused.
    FeedForm->log.clear();
  }

  // Takes a point in the control's client area. Pumping at the end means the handler has run when
  // this returns, including any dialog that the handler opens.
  void ClickAt(TControl* control, int x, int y) {
    const TPoint p = control->ClientToScreen({x, y});
    screen->Click(Button::Left, p.x, p.y);
    Pump();
  }
  void ClickOn(TControl* control) { ClickAt(control, control->Width() / 2, control->Height() / 2); }

  void TearDown() override {
    // Steps left over from a failed test hold references to its local variables, so they are
    // dropped before anything else can run them.
    TScript::Clear();
    ControlTest::TearDown();
  }

  // Clicks a control of the form that is active now (a message form or an input box).
  void ClickOnActive(const String& name) {
    auto* control = dynamic_cast<TControl*>(Screen->ActiveForm()->FindComponent(name));
    ASSERT_NE(control, nullptr) << name;
    const TPoint p = control->ClientToScreen({control->Width() / 2, control->Height() / 2});
    screen->Click(Button::Left, p.x, p.y);
  }
  // ch is the character that the key produces, as '\r' for Enter. It stays 0 for keys that produce
  // none, such as End.
  void Key(win::UINT vk, char16_t ch = 0) {
    screen->KeyDown(vk, ch);
    screen->KeyUp(vk);
  }
  void Type(const std::u16string& text) {
    for (char16_t c : text) screen->TypeChar(c);
  }

  // Empties the log as it reads it, so each comparison covers the time since the last call. Called
  // without using the result, it throws away the lines of the preparation.
  Log Take() {
    Log taken = FeedForm->log;
    FeedForm->log.clear();
    return taken;
  }
};

// Does without the other fixture's SetUp, which clears the very lines that this test is about.
class FeedFormCreation : public ControlTest {};

TEST_F(FeedFormCreation, ComponentsAreMadeInStreamOrderLoadedAndOnlyThenCreated) {
  Application->CreateForm(FeedForm);
  ASSERT_NE(FeedForm, nullptr);
  // Checking RadioButton1 while streaming raised no click; OnCreate sees every design value.
  EXPECT_EQ(FeedForm->log, (Log{"loaded with 16 components", "OnCreate 1 min 0 feed link"}));
  Log names;
  for (int i = 0; i < FeedForm->ComponentCount(); ++i) names.push_back(FeedForm->Components(i)->Name());
  // The same order as the Add calls, hidden and non-visual components included. Moving an Add call
  // changes this list.
  EXPECT_EQ(names, (Log{"ComboBox1", "Edit2", "Button2", "BitBtn3", "BitBtn4", "BitBtn1", "BitBtn2", "RadioButton3",
                        "RadioButton1", "RadioButton2", "Label5", "ComboBox2", "Label1", "Edit1", "Image1", "Timer2"}));
  EXPECT_EQ(FeedForm->ClientWidth(), 281);
  EXPECT_GT(FeedForm->Label1->Width(), 100) << "an auto-sized label takes its text's width once loaded";
}

TEST_F(FeedFormInput, ButtonsClickedWithTheMouseRunTheirHandlers) {
  TFeedForm& form = *FeedForm;
  ClickOn(form.Button2);
  ClickOn(form.BitBtn2);  // disabled: nothing
  // Start's handler enables Stop, which is why the same click on BitBtn2 is silent before this
  // line and logged after it.
  ClickOn(form.BitBtn1);
  ClickOn(form.BitBtn2);
  EXPECT_EQ(Take(), (Log{"Button2Click", "BitBtn1Click", "BitBtn2Click"}));
  EXPECT_FALSE(form.BitBtn1->Enabled());

  // "Menu" twice: the window grows, then shrinks, the two buttons swapping places.
  ClickOn(form.BitBtn3);
  EXPECT_EQ(form.Height(), 205);
  EXPECT_FALSE(form.BitBtn3->Visible());
  EXPECT_TRUE(form.BitBtn4->Visible());
  // Falls on the same screen position as the click before it. Had the two buttons not changed
  // places, BitBtn3 would be logged twice.
  ClickOn(form.BitBtn4);
  EXPECT_EQ(form.Height(), 110);
  EXPECT_TRUE(form.BitBtn3->Visible());
  EXPECT_EQ(Take(), (Log{"BitBtn3Click", "BitBtn4Click"}));

  // A press that leaves the button before the release is no click.
  const TPoint p = form.Button2->ClientToScreen({5, 5});
  screen->Press(Button::Left, p.x, p.y);
  // The press at (5, 5) is inside the 22 by 22 button and the release at (105, 105) is well
  // outside it.
  screen->Release(Button::Left, p.x + 100, p.y + 100);
  Pump();
  EXPECT_EQ(Take(), Log{});
}

TEST_F(FeedFormInput, RadioButtonsOfOneParentTurnEachOtherOff) {
  TFeedForm& form = *FeedForm;
  ClickOn(form.RadioButton3);  // still disabled
  EXPECT_TRUE(form.RadioButton1->Checked());
  // Enabled here directly and not through Start, whose handler would add its own line to the log.
  form.RadioButton3->SetEnabled(true);
  form.RadioButton2->SetEnabled(true);
  ClickOn(form.RadioButton3);
  EXPECT_TRUE(form.RadioButton3->Checked());
  EXPECT_FALSE(form.RadioButton1->Checked());
  ClickOn(form.RadioButton3);  // checked already: no second click
  ClickOn(form.RadioButton2);
  // Two lines for three clicks on enabled buttons. A button that is turned off because another was
  // chosen logs nothing either.
  EXPECT_EQ(Take(), (Log{"RadioButton3Click", "RadioButton2Click"}));
  EXPECT_FALSE(form.RadioButton3->Checked());
  // What the windows show follows the controls.
  for (TRadioButton* radio : {form.RadioButton1, form.RadioButton2, form.RadioButton3})
    EXPECT_EQ(win::SendMessageA(radio->Handle(), win::BM_GETCHECK, 0, 0), radio->Checked() ? 1 : 0) << radio->Name();
}

TEST_F(FeedFormInput, TypingIntoTheEditChangesItsTextAndRaisesOnChange) {
  TFeedForm& form = *FeedForm;
  // Edit1 lies at 151, below the small window's client area, so the window has to grow before the
  // click can reach it.
  ClickOn(form.BitBtn3);
  form.Edit1->SetEnabled(true);
  Take();
  ClickOn(form.Edit1);
  ASSERT_TRUE(form.Edit1->Focused());
  // With the old "0" selected, the first character replaces it; otherwise the text would grow from
  // "0" and not be "12".
  form.Edit1->SelectAll();
  screen->TypeChar(u'1');
  screen->TypeChar(u'2');
  Pump();
  EXPECT_EQ(form.Edit1->Text(), "12");
  // One change for each character, and each handler call already sees the new text.
  EXPECT_EQ(Take(), (Log{"Edit1Change 1", "Edit1Change 12"}));
  EXPECT_EQ(form.Edit1->SelStart(), 2);
  form.Edit1->SetMaxLength(2);
  screen->TypeChar(u'3');
  Pump();
  EXPECT_EQ(form.Edit1->Text(), "12") << "MaxLength holds";
  form.Edit1->SetText("7");
  // The single line also shows that the refused '3' raised no change, since the log was last
  // emptied before it was typed.
  EXPECT_EQ(Take(), (Log{"Edit1Change 7"})) << "a change by code is a change too";
}

TEST_F(FeedFormInput, TheComboBoxDropsAndAPickedItemRaisesOnChange) {
  TFeedForm& form = *FeedForm;
  ClickOn(form.BitBtn3);
  Take();
  // This click only opens the list. The item is picked by a second click, on the list's own
  // window.
  ClickOn(form.ComboBox2);
  ASSERT_TRUE(form.ComboBox2->DroppedDown());
  win::COMBOBOXINFO info;
  // The list is a separate window outside the form, so its handle has to be asked for before it
  // can be measured and clicked.
  win::SendMessageA(form.ComboBox2->Handle(), win::CB_GETCOMBOBOXINFO, 0, reinterpret_cast<win::LPARAM>(&info));
  ASSERT_TRUE(win::IsWindowVisible(info.hwndList));
  win::RECT list;
  win::GetWindowRect(info.hwndList, &list);
  EXPECT_GE(list.bottom - list.top,
            4 * static_cast<int>(win::SendMessageA(form.ComboBox2->Handle(), win::CB_GETITEMHEIGHT, 0, 0)))
      << "the list shows every item";
  const auto itemHeight = static_cast<int>(win::SendMessageA(info.hwndList, win::LB_GETITEMHEIGHT, 0, 0));
  // Aims at the middle of the third row: 1 pixel of border, two whole rows and half a row. With
  // rows of 13 pixels that is 1 + 26 + 6 = 33 below the top.
  screen->Click(Button::Left, list.left + 10, list.top + 1 + 2 * itemHeight + itemHeight / 2);
  Pump();
  EXPECT_FALSE(form.ComboBox2->DroppedDown());
  EXPECT_EQ(form.ComboBox2->ItemIndex(), 2);
  EXPECT_EQ(form.ComboBox2->Text(), "5 min");
  EXPECT_EQ(Take(), (Log{"ComboBox2Change 5 min"}));
  // Picking by code raises nothing.
  form.ComboBox2->SetItemIndex(3);
  EXPECT_EQ(form.ComboBox2->Text(), "10 min");
  // Unlike SetText on the edit, which does raise OnChange for a change by code.
  EXPECT_EQ(Take(), Log{});
  // The keyboard picks too.
  win::SetFocus(form.ComboBox2->Handle());
  // The code above left index 3 selected, so Up goes to index 2, "5 min". The list stays closed
  // meanwhile.
  screen->KeyDown(win::VK_UP);
  screen->KeyUp(win::VK_UP);
  Pump();
  EXPECT_EQ(Take(), (Log{"ComboBox2Change 5 min"}));
}

TEST_F(FeedFormInput, AButtonAsksThroughAnInputBoxAndAMessageFormAnsweredByKeysAndClicks) {
  TFeedForm& form = *FeedForm;
  // Replaces the handler from the description. It opens two dialogs in a row, and each call
  // returns only when its dialog has been answered.
  form.Button2->OnClick = [&form](TObject*) {
    const String address = InputBox("Add rss feed", "Address:", "http://");
    const int answer = MessageDlg("Add " + address + "?", mtConfirmation, mbYes | mbNo);
    form.log.push_back(address + (answer == mrYes ? " yes" : answer == mrNo ? " no" : " other"));
  };
  bool formWaited = false, onTop = false;
  // The steps are handed over before the click because ClickOn does not return until both dialogs
  // are closed. The first two answer the input box, the third the message form.
  TScript::Run({[&] {
                  // Measured while the input box is up, since the window is enabled again by the
                  // time the click returns.
                  formWaited = !win::IsWindowEnabled(form.Handle());
                  onTop = screen->Stack().front() == Screen->ActiveForm()->Handle();
                  Key(win::VK_END);
                  Type(u"feeds.example.org/rss");
                },
                [&] { Key(win::VK_RETURN, u'\r'); }, [&] { ClickOnActive("No"); }});
  // Runs the whole exchange: the handler, both dialogs and the three steps are finished when it
  // returns.
  ClickOn(form.Button2);
  EXPECT_EQ(Take(), (Log{"http://feeds.example.org/rss no"}));
  EXPECT_TRUE(formWaited) << "the main window waits while the input box is up";
  EXPECT_TRUE(onTop) << "the input box shows above the stay-on-top main window";
  EXPECT_TRUE(win::IsWindowEnabled(form.Handle()));
  // Closing the dialogs must also give activation back to the main window, or the keyboard would
  // be left without a target there.
  EXPECT_EQ(win::GetActiveWindow(), form.Handle());

  // Escape leaves the default; Enter takes the default button, Yes.
  TScript::Run({[&] { Type(u"typed over"); }, [&] { Key(win::VK_ESCAPE, 0x1B); }, [&] { Key(win::VK_RETURN, u'\r'); }});
  ClickOn(form.Button2);
  EXPECT_EQ(Take(), (Log{"http:// yes"}));

  // The main window answers the mouse again.
  form.Button2->OnClick = [&form](TObject*) { form.log.push_back("Button2Click"); };
  ClickOn(form.Button2);
  EXPECT_EQ(Take(), (Log{"Button2Click"}));
}

TEST_F(FeedFormInput, ItemsAndSelectionSurviveANewWindow) {
  TComboBox& combo = *FeedForm->ComboBox1;
  // The description gave this combo box one address, so the new one has index 1.
  combo.Items()->Add("http://second.example.org/feed");
  combo.SetItemIndex(1);
  combo.RecreateWnd();
  // The count is asked of the new window itself, which shows that the items were filled in again
  // and not just kept in the control.
  EXPECT_EQ(win::SendMessageA(combo.Handle(), win::CB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_EQ(combo.Text(), "http://second.example.org/feed");
  // Works on the window made by RecreateWnd, so the item list must now be tied to that one and not
  // to the old one.
  combo.Items()->Delete(0);
  EXPECT_EQ(win::SendMessageA(combo.Handle(), win::CB_GETCOUNT, 0, 0), 1);
  combo.Items()->Clear();
  EXPECT_EQ(combo.ItemIndex(), -1);
  // In an empty list even index 0 is out of range, and the list raises an error instead of
  // ignoring the call.
  EXPECT_THROW(combo.Items()->Delete(0), EStringListError);
}

}  // namespace
}  // namespace cl::test
