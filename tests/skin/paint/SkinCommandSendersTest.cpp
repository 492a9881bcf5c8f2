/*
 * Checks the functions that send skin commands to controls and windows, and how they read the
 * answers. SkinAnswers takes the place of a control's window procedure for a while, replies from a
 * table and records each command, so a test can compare both the value returned and what was
 * really sent. The colour tests cover silence, black and see-through answers; the others cover
 * missing windows, arguments out of range and finding the form that receives a new control.
 */
#include <map>

#include "skin/data/SkinCommands.h"
#include "skin/paint/SkinCommandSenders.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace skin::test {

namespace {

using namespace cl;

// A control that answers skin commands from a table and remembers what it was asked.
class SkinAnswers {
 public:
  // The old procedure is saved in the initialiser list, before the body replaces it. The control
  // must outlive this object, as the destructor writes to it.
  SkinAnswers(TControl& control, std::map<win::WORD, win::LRESULT> answers)
      : m_control(control), m_saved(control.WindowProc()), m_answers(std::move(answers)) {
    control.SetWindowProc([this](TMessage& m) {
      // Ordinary messages keep going to the control, so it can still paint, resize and lose its
      // window.
      if (!IsSkinCommand(m.Msg)) return m_saved(m);
      // Recorded before the lookup, so commands without an entry in the table are seen as well.
      // They get 0, which counts as silence for a colour question.
      asked.push_back({SkinCommandCode(m.WParam), m.LParam});
      const auto it = m_answers.find(SkinCommandCode(m.WParam));
      m.Result = it == m_answers.end() ? 0 : it->second;
    });
  }
  ~SkinAnswers() { m_control.SetWindowProc(m_saved); }
  // The installed function holds this object's address, and a copy would also restore the
  // procedure a second time.
  SkinAnswers(const SkinAnswers&) = delete;
  SkinAnswers& operator=(const SkinAnswers&) = delete;

  std::vector<std::pair<win::WORD, win::LPARAM>> asked;

 private:
  TControl& m_control;
  TWndMethod m_saved;
  std::map<win::WORD, win::LRESULT> m_answers;
};

class SkinCommandSenders : public cl::test::ControlTest {};

// Silence falls back to the control's own colour, with system colours resolved to RGB. An answer
// counts only with the flag that ColorAnswer adds, which is how black differs from silence and why
// a bare 0x102030 is ignored in favour of 0x445566.
TEST_F(SkinCommandSenders, QueryControlColorTable) {
  auto form = MakeShownForm();
  // This is the colour that the see-through row has to find in the parent.
  form->SetColor(0x405060);
  auto* panel = NewComponent<cl::test::TTestPanel>(form.get());
  panel->SetParent(form.get());
  auto* shape = NewComponent<cl::test::TTestShape>(form.get());
  shape->SetParent(form.get());
  Pump();
  constexpr win::LRESULT silent = 0;
  const struct {
    const char* name;
    TControl* control;
    win::LRESULT answer;
    TColor own;
    TColor want;
  } cases[] = {
      {"silent windowed control: its colour as RGB", panel, silent, clBtnFace, ColorToRGB(clBtnFace)},
      {"windowed control: its background answer", panel, ColorAnswer(0x102030), clRed, 0x102030},
      {"graphic control, through Perform", shape, ColorAnswer(0x102030), clRed, 0x102030},
      {"black is an answer, not silence", panel, ColorAnswer(0), clRed, 0},
      {"a bare number without the answer flag is silence", panel, 0x102030, 0x445566, 0x445566},
      {"see-through: the parent is asked further", panel, ColorAnswer(0xFF00FF), clRed, 0x405060},
      {"silent graphic control", shape, silent, clWindow, ColorToRGB(clWindow)},
  };
  for (const auto& c : cases) {
    c.control->SetColor(c.own);
    // Lives for one row, so each row starts with an empty record and the real procedure is back
    // before the next.
    SkinAnswers answers(*c.control, {{CmdGetBgColor, c.answer}});
    EXPECT_EQ(QueryControlColor(c.control), c.want) << c.name;
    // The control is asked once even when its answer sends the search on to the parent.
    ASSERT_EQ(answers.asked.size(), 1u) << c.name;
    EXPECT_EQ(answers.asked[0], (std::pair<win::WORD, win::LPARAM>{CmdGetBgColor, 0})) << c.name;
  }
  // Without a control the result is the see-through colour itself.
  EXPECT_EQ(QueryControlColor(nullptr), 0xFF00FF);
}

TEST_F(SkinCommandSenders, WindowedControlWithoutWindowIsNotAsked) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<cl::test::TTestPanel>(form.get());
  panel->SetParent(form.get());
  panel->SetColor(0x0A0B0C);
  Pump();
  // Had the panel been asked, the results would be 1 and 0x102030. The 0 and the panel's own
  // 0x0A0B0C below show that it was not.
  SkinAnswers answers(*panel, {{CmdIsHandled, 1}, {CmdGetBgColor, ColorAnswer(0x102030)}});
  panel->DestroyHandle();
  EXPECT_EQ(AskControl(panel, CmdIsHandled), 0);
  EXPECT_EQ(QueryControlColor(panel), 0x0A0B0C);
  EXPECT_TRUE(answers.asked.empty());
}

// Codes and arguments are checked before anything goes out, so the record stays empty after all
// three errors. The code 65536 is one more than a 16-bit word can hold, and -1 is below its range.
TEST_F(SkinCommandSenders, OutOfRangeArgumentsRaiseBeforeSending) {
  auto form = MakeShownForm();
  auto* shape = NewComponent<cl::test::TTestShape>(form.get());
  shape->SetParent(form.get());
  SkinAnswers answers(*shape, {{CmdIsHandled, 1}});
  EXPECT_THROW(SendSkinCommandToControl(shape, CmdIsHandled, -1), ERangeError);
  EXPECT_THROW(SendSkinCommandToControl(shape, 65536, 0), ERangeError);
  EXPECT_THROW(AskControl(shape, -1), ERangeError);
  EXPECT_TRUE(answers.asked.empty());
  // A valid argument arrives in LParam and the answer comes back unchanged.
  EXPECT_EQ(SendSkinCommandToControl(shape, CmdIsHandled, 7), 1);
  EXPECT_EQ(answers.asked.back(), (std::pair<win::WORD, win::LPARAM>{CmdIsHandled, 7}));
}

// WindowAnswersOne accepts exactly 1, so 2 and 0x0A0B0C count as no although they are not zero.
// SendSkinCommand returns each of the four values as it is.
TEST_F(SkinCommandSenders, WindowSendersAnswerAndCheckTheirArguments) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<cl::test::TTestPanel>(form.get());
  panel->SetParent(form.get());
  Pump();
  const win::LRESULT answers[] = {0, 1, 2, 0x0A0B0C};
  for (const win::LRESULT answer : answers) {
    SkinAnswers asked(*panel, {{CmdIsHandled, answer}});
    EXPECT_EQ(WindowAnswersOne(panel->Handle(), CmdIsHandled), answer == 1) << answer;
    EXPECT_EQ(SendSkinCommand(panel->Handle(), CmdIsHandled, 5), answer);
    EXPECT_EQ(asked.asked.back(), (std::pair<win::WORD, win::LPARAM>{CmdIsHandled, 5}));
    // Taken after the valid sends, so an equal count later proves that the failing calls sent
    // nothing.
    const std::size_t before = asked.asked.size();
    EXPECT_THROW(SendSkinCommand(panel->Handle(), CmdIsHandled, -1), ERangeError);
    EXPECT_THROW(SendSkinCommand(panel->Handle(), 0x10000, 0), ERangeError);
    EXPECT_EQ(asked.asked.size(), before);
  }
  EXPECT_EQ(QueryWindowColor(nullptr), 0xFF00FF);
}

// A window handle offers no colour property to fall back on, so a silent window gives the button
// face, where QueryControlColor would use the control's own colour.
TEST_F(SkinCommandSenders, QueryWindowColorTable) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<cl::test::TTestPanel>(form.get());
  panel->SetParent(form.get());
  Pump();
  const struct {
    const char* name;
    win::LRESULT answer;
    TColor want;
  } cases[] = {
      {"a silent window stands on the button face", 0, ColorToRGB(clBtnFace)},
      {"black is an answer", ColorAnswer(0), 0},
      {"a colour answer", ColorAnswer(0x0A0B0C), 0x0A0B0C},
      {"see-through: the silent parent window gives the button face", ColorAnswer(0xFF00FF), ColorToRGB(clBtnFace)},
  };
  for (const auto& c : cases) {
    SkinAnswers answers(*panel, {{CmdGetBgColor, c.answer}});
    EXPECT_EQ(QueryWindowColor(panel->Handle()), c.want) << c.name;
    EXPECT_EQ(answers.asked.front(), (std::pair<win::WORD, win::LPARAM>{CmdGetBgColor, 0})) << c.name;
  }
  // Now the parent window has an answer too, and the see-through panel leads to the form's
  // 0x00AA00 instead of the button face.
  SkinAnswers formAnswers(*form, {{CmdGetBgColor, ColorAnswer(0x00AA00)}});
  SkinAnswers panelAnswers(*panel, {{CmdGetBgColor, ColorAnswer(0xFF00FF)}});
  EXPECT_EQ(QueryWindowColor(panel->Handle()), 0x00AA00);
}

// The form is found through the chain of parents, and being owned by it is not enough: the shape
// belongs to the form from the start, yet nothing is sent until it is placed on it.
TEST_F(SkinCommandSenders, AddToAdapterAsksTheControlsForm) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<cl::test::TTestPanel>(form.get());
  auto* shape = NewComponent<cl::test::TTestShape>(form.get());
  // The empty table makes the form a mere recorder that answers 0 to every skin command.
  SkinAnswers answers(*form, {});
  AddToAdapter(shape);
  EXPECT_TRUE(answers.asked.empty());  // on no form yet
  // The shape sits inside the panel, so the form is two steps up and the search must not stop at
  // the direct parent.
  shape->SetParent(panel);
  panel->SetParent(form.get());
  AddToAdapter(shape);
  ASSERT_EQ(answers.asked.size(), 1u);
  EXPECT_EQ(answers.asked[0], (std::pair<win::WORD, win::LPARAM>{CmdAddControl, reinterpret_cast<win::LPARAM>(shape)}));
  // While a control is loading it is not announced, so the count stays at the 1 from the call
  // before.
  shape->Loading();
  AddToAdapter(shape);
  EXPECT_EQ(answers.asked.size(), 1u);
}

}  // namespace

}  // namespace skin::test
