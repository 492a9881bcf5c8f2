/*
 * Checks how a form is built from a description: the order in which its components are made, set
 * and loaded, the window its settings give, and what remains after a failure. The logging classes
 * write each step to one global log along with the loading states at that moment, so a single
 * comparison proves the whole sequence. TDescribedForm hands its description to the TForm
 * constructor, and two static switches select the failing variants. Log, form reference and
 * switches outlive a test, so the fixture resets them before each one.
 */
#include "classlib/forms/FormDescription.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

using Log = std::vector<String>;
Log g_log;

// Gives each state a leading space, so a component in none of them adds nothing to its log line.
// The third state exists on controls only, which is why Timer1 is logged with " loading reading"
// while the panels also have " reading-state".
String States(const TComponent& component) {
  String s;
  if (component.HasState(csLoading)) s += " loading";
  if (component.HasState(csReading)) s += " reading";
  if (auto* control = dynamic_cast<const TControl*>(&component))
    if (control->ControlState() & csReadingState) s += " reading-state";
  return s;
}

template <class Base>
class TLogged : public Base {
 public:
  // Runs after the base constructor and uses the base's class name, so a TLoggedPanel appears in
  // the log as "make TTestPanel".
  explicit TLogged(TComponent* owner) : Base(owner) { g_log.push_back(String("make ") + Base::StaticClass().Name); }
  void Loaded() override {
    Base::Loaded();
    // Logged after the base's Loaded, so the line shows the states that remain once the base is
    // done; the expected log has none left.
    g_log.push_back("loaded " + this->Name() + States(*this));
  }
};

class TLoggedPanel : public TLogged<TTestPanel> {
  CL_CLASS(TLoggedPanel, TTestPanel)
 public:
  using TLogged::TLogged;
};
class TLoggedShape : public TLogged<TTestShape> {
  CL_CLASS(TLoggedShape, TTestShape)
 public:
  using TLogged::TLogged;
};
class TLoggedComponent : public TLogged<TComponent> {
  CL_CLASS(TLoggedComponent, TComponent)
 public:
  using TLogged::TLogged;
};

class TDescribedForm;
// Stands before the class because the constructor compares it with this. CreateForm has to fill it
// before the constructor body runs for the first log line to come out as expected.
TDescribedForm* DescribedForm = nullptr;

class TDescribedForm : public TForm {
  CL_CLASS(TDescribedForm, TForm)
 public:
  explicit TDescribedForm(TComponent* owner) : TForm(owner, &Description()) {
    g_log.push_back(DescribedForm == this ? "constructor sees its reference" : "constructor without reference");
    OnCreate = [this](TObject*) {
      g_log.push_back("OnCreate" + States(*this) + (Application->MainForm() ? " with main form" : ""));
      if (failCreate) throw EConvertError("'abc' is not a valid integer value");
    };
  }
  void Loaded() override {
    TForm::Loaded();
    g_log.push_back("loaded form" + States(*this));
  }

  // These initialisers run after TForm's constructor, so references filled in there would be set
  // back to null. The expected log shows the components being made only after the constructor
  // body.
  TLoggedPanel* Panel1 = nullptr;
  TLoggedShape* Shape1 = nullptr;
  TLoggedPanel* Panel2 = nullptr;
  static inline bool failCreate = false;
  static inline bool badParent = false;

 private:
  static const TFormDescription& Description() {
    // Captures nothing, so the copies held by the static descriptions stay valid after this call
    // returns.
    auto logSet = [](const TComponent& c) { g_log.push_back("set " + c.Name() + States(c)); };
    // Built once, on the first call, and kept, since the form is given its address. The string
    // after a component's name is its parent, with "" for the form itself: Shape1 goes into
    // Panel1. Timer1 has no member to fill and can be found by name only.
    static const TFormDescription good =
        TFormDescription()
            .Form<TDescribedForm>([](TDescribedForm& f) {
              f.SetCaption("Described");
              f.SetBorderStyle(bsSingle);
              f.SetBorderIcons(biSystemMenu | biMinimize);
              f.SetFormStyle(fsStayOnTop);
              f.SetPosition(poDesktopCenter);
              f.SetClientWidth(281);
              f.SetClientHeight(86);
            })
            .Add(&TDescribedForm::Panel1, "Panel1", "",
                 [logSet](TLoggedPanel& p) {
                   logSet(p);
                   p.SetBounds(6, 4, 100, 50);
                 })
            .Add(&TDescribedForm::Shape1, "Shape1", "Panel1",
                 [logSet](TLoggedShape& s) {
                   logSet(s);
                   s.SetBounds(2, 2, 10, 10);
                 })
            .Add<TLoggedComponent>("Timer1", "", [logSet](TLoggedComponent& c) { logSet(c); })
            .Add(&TDescribedForm::Panel2, "Panel2", "", [logSet](TLoggedPanel& p) {
              logSet(p);
              p.SetBounds(200, 10, 50, 20);
              p.SetAnchors(akRight | akTop);
            });
    // Panel1 is in order here; it is Shape1 that names a parent the description does not contain.
    static const TFormDescription bad =
        TFormDescription().Add(&TDescribedForm::Panel1, "Panel1", "").Add(&TDescribedForm::Shape1, "Shape1", "Nowhere");
    return badParent ? bad : good;
  }
};

class FormDescription : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    g_log.clear();
    DescribedForm = nullptr;
    TDescribedForm::failCreate = false;
    TDescribedForm::badParent = false;
  }
};

TEST_F(FormDescription, ComponentsComeInStreamOrderAreLoadedThenTheCreateHandlerRuns) {
  Application->CreateForm(DescribedForm);
  // Every component is made and set before the first Loaded call, so a Loaded override can count
  // on its siblings being there. The form is loaded first, then the components in the order they
  // were made. "OnCreate" without " with main form" shows that the main form is assigned only
  // after the handler.
  const Log expected = {
      "constructor sees its reference",
      "make TTestPanel",
      "set Panel1 loading reading reading-state",
      "make TTestShape",
      "set Shape1 loading reading reading-state",
      "make TComponent",
      "set Timer1 loading reading",
      "make TTestPanel",
      "set Panel2 loading reading reading-state",
      "loaded form",
      "loaded Panel1",
      "loaded Shape1",
      "loaded Timer1",
      "loaded Panel2",
      "OnCreate",
  };
  EXPECT_EQ(g_log, expected);
  ASSERT_NE(DescribedForm, nullptr);
  EXPECT_EQ(Application->MainForm(), DescribedForm) << "the first form becomes the main form after its creation";
  EXPECT_EQ(DescribedForm->Shape1->Parent(), DescribedForm->Panel1);
  EXPECT_EQ(DescribedForm->Panel1->Parent(), DescribedForm);
  EXPECT_EQ(DescribedForm->FindComponent("Timer1")->Owner(), DescribedForm);
  EXPECT_EQ(DescribedForm->Panel2->TabOrder(), 1);
  EXPECT_TRUE(DescribedForm->InheritsFrom("TScrollingWinControl"));
}

TEST_F(FormDescription, TheFormsDesignSettingsShapeItsWindow) {
  Application->CreateForm(DescribedForm);
  TDescribedForm& form = *DescribedForm;
  EXPECT_EQ(form.ClientWidth(), 281);
  EXPECT_EQ(form.ClientHeight(), 86);
  const auto style = static_cast<win::DWORD>(win::GetWindowLongA(form.Handle(), win::GWL_STYLE));
  const auto exStyle = static_cast<win::DWORD>(win::GetWindowLongA(form.Handle(), win::GWL_EXSTYLE));
  // WS_THICKFRAME is masked in to show that bsSingle gives no sizing border, and WS_MAXIMIZEBOX to
  // show that an icon left out of the set gets no box.
  EXPECT_EQ(
      style & (win::WS_CAPTION | win::WS_SYSMENU | win::WS_MINIMIZEBOX | win::WS_MAXIMIZEBOX | win::WS_THICKFRAME),
      win::WS_CAPTION | win::WS_SYSMENU | win::WS_MINIMIZEBOX);
  EXPECT_TRUE(exStyle & win::WS_EX_TOPMOST);
  EXPECT_EQ(win::GetWindow(form.Handle(), win::GW_OWNER), Application->Handle())
      << "the application window owns the form's";
  EXPECT_FALSE(win::IsWindowVisible(form.Handle()));
  EXPECT_EQ(form.Panel2->Left(), 200) << "taking the designed client size moves no anchored control";
  // Queued before Run, so that the loop shows the main form and then ends instead of waiting for
  // messages.
  win::PostMessageA(nullptr, win::WM_QUIT, 0, 0);
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(win::IsWindowVisible(form.Handle())) << "Run shows the main form";
  EXPECT_EQ(form.Left(), (1024 - form.Width()) / 2);
  EXPECT_EQ(form.Top(), (768 - form.Height()) / 2);
  EXPECT_EQ(Screen->ActiveForm(), &form);
  form.SetClientWidth(300);
  // The client grows from 281 to 300, by 19, and the right anchor moves the panel by the same
  // amount: 200 + 19 = 219.
  EXPECT_EQ(form.Panel2->Left(), 219) << "anchored to the right side";
  // Placing happens on the first showing only.
  form.SetLeft(3);
  form.Hide();
  form.Show();
  EXPECT_EQ(form.Left(), 3);
}

TEST_F(FormDescription, AFailingCreateHandlerIsReportedAndTheFormStays) {
  TDescribedForm::failCreate = true;
  Application->CreateForm(DescribedForm);
  ASSERT_NE(DescribedForm, nullptr);
  EXPECT_EQ(Application->MainForm(), DescribedForm);
  ASSERT_EQ(boxes.size(), 1u);
  // The exception did not reach the caller of CreateForm but a message box, whose text has a
  // closing full stop that the thrown message lacks.
  EXPECT_EQ(boxes[0].text, "'abc' is not a valid integer value.");
}

TEST_F(FormDescription, ADescriptionErrorLeavesNoFormBehind) {
  TDescribedForm::badParent = true;
  EXPECT_THROW(Application->CreateForm(DescribedForm), EComponentError);
  // The reference is already set while the constructor runs, so null here means that the failed
  // creation cleared it again.
  EXPECT_EQ(DescribedForm, nullptr);
  EXPECT_EQ(Application->ComponentCount(), 0);
  EXPECT_EQ(Application->MainForm(), nullptr);
  EXPECT_EQ(Screen->FormCount(), 0);
}

}  // namespace
}  // namespace cl::test
