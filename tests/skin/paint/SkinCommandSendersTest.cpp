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
  SkinAnswers(TControl& control, std::map<win::WORD, win::LRESULT> answers)
      : m_control(control), m_saved(control.WindowProc()), m_answers(std::move(answers)) {
    control.SetWindowProc([this](TMessage& m) {
      if (!IsSkinCommand(m.Msg)) return m_saved(m);
      asked.push_back({SkinCommandCode(m.WParam), m.LParam});
      const auto it = m_answers.find(SkinCommandCode(m.WParam));
      m.Result = it == m_answers.end() ? 0 : it->second;
    });
  }
  ~SkinAnswers() { m_control.SetWindowProc(m_saved); }
  SkinAnswers(const SkinAnswers&) = delete;
  SkinAnswers& operator=(const SkinAnswers&) = delete;

  std::vector<std::pair<win::WORD, win::LPARAM>> asked;

 private:
  TControl& m_control;
  TWndMethod m_saved;
  std::map<win::WORD, win::LRESULT> m_answers;
};

class SkinCommandSenders : public cl::test::ControlTest {};

TEST_F(SkinCommandSenders, QueryControlColorTable) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<cl::test::TTestPanel>(form.get());
  panel->SetParent(form.get());
  auto* shape = NewComponent<cl::test::TTestShape>(form.get());
  shape->SetParent(form.get());
  Pump();
  const struct {
    const char* name;
    TControl* control;
    win::LRESULT isHandled;
    TColor own;
    TColor want;
  } cases[] = {
      {"plain windowed control: its colour as RGB", panel, 0, clBtnFace, ColorToRGB(clBtnFace)},
      {"skinned windowed control: its background answer", panel, 1, clRed, 0x102030},
      {"skinned graphic control, through Perform", shape, 1, clRed, 0x102030},
      {"an answer of 2 is not skinned", panel, 2, 0x445566, 0x445566},
      {"plain graphic control", shape, 0, clWindow, ColorToRGB(clWindow)},
  };
  for (const auto& c : cases) {
    c.control->SetColor(c.own);
    SkinAnswers answers(*c.control, {{CmdIsHandled, c.isHandled}, {CmdGetBgColor, 0x102030}});
    EXPECT_EQ(QueryControlColor(c.control), c.want) << c.name;
    // Asked whether it is skinned first, and only then for its colour, with the key colour in LParam.
    ASSERT_FALSE(answers.asked.empty()) << c.name;
    EXPECT_EQ(answers.asked[0], (std::pair<win::WORD, win::LPARAM>{CmdIsHandled, 0})) << c.name;
    if (c.isHandled == 1) {
      ASSERT_EQ(answers.asked.size(), 2u) << c.name;
      EXPECT_EQ(answers.asked[1], (std::pair<win::WORD, win::LPARAM>{CmdGetBgColor, 0xFF00FF})) << c.name;
    }
  }
  EXPECT_EQ(QueryControlColor(nullptr), 0xFF00FF);
}

TEST_F(SkinCommandSenders, WindowedControlWithoutWindowIsNotAsked) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<cl::test::TTestPanel>(form.get());
  panel->SetParent(form.get());
  panel->SetColor(0x0A0B0C);
  Pump();
  SkinAnswers answers(*panel, {{CmdIsHandled, 1}, {CmdGetBgColor, 0x102030}});
  panel->DestroyHandle();
  EXPECT_EQ(AskControl(panel, CmdIsHandled), 0);
  EXPECT_EQ(QueryControlColor(panel), 0x0A0B0C);
  EXPECT_TRUE(answers.asked.empty());
}

TEST_F(SkinCommandSenders, OutOfRangeArgumentsRaiseBeforeSending) {
  auto form = MakeShownForm();
  auto* shape = NewComponent<cl::test::TTestShape>(form.get());
  shape->SetParent(form.get());
  SkinAnswers answers(*shape, {{CmdIsHandled, 1}});
  EXPECT_THROW(SendSkinCommandToControl(shape, CmdIsHandled, -1), ERangeError);
  EXPECT_THROW(SendSkinCommandToControl(shape, 65536, 0), ERangeError);
  EXPECT_THROW(AskControl(shape, -1), ERangeError);
  EXPECT_TRUE(answers.asked.empty());
  EXPECT_EQ(SendSkinCommandToControl(shape, CmdIsHandled, 7), 1);
  EXPECT_EQ(answers.asked.back(), (std::pair<win::WORD, win::LPARAM>{CmdIsHandled, 7}));
}

TEST_F(SkinCommandSenders, WindowSendersAnswerAndCheckTheirArguments) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<cl::test::TTestPanel>(form.get());
  panel->SetParent(form.get());
  Pump();
  const struct {
    win::LRESULT answer;
    bool one;
    TColor colour;
  } cases[] = {{0, false, 0}, {1, true, 1}, {2, false, 2}, {0x0A0B0C, false, 0x0A0B0C}};
  for (const auto& c : cases) {
    SkinAnswers answers(*panel, {{CmdIsHandled, c.answer}, {CmdGetBgColor, c.answer}});
    EXPECT_EQ(WindowAnswersOne(panel->Handle(), CmdIsHandled), c.one) << c.answer;
    EXPECT_EQ(QueryWindowColor(panel->Handle()), c.colour) << c.answer;
    EXPECT_EQ(answers.asked.back(), (std::pair<win::WORD, win::LPARAM>{CmdGetBgColor, 0xFF00FF})) << c.answer;
    EXPECT_EQ(SendSkinCommand(panel->Handle(), CmdIsHandled, 5), c.answer);
    EXPECT_EQ(answers.asked.back(), (std::pair<win::WORD, win::LPARAM>{CmdIsHandled, 5}));
    const std::size_t before = answers.asked.size();
    EXPECT_THROW(SendSkinCommand(panel->Handle(), CmdIsHandled, -1), ERangeError);
    EXPECT_THROW(SendSkinCommand(panel->Handle(), 0x10000, 0), ERangeError);
    EXPECT_EQ(answers.asked.size(), before);
  }
  EXPECT_EQ(QueryWindowColor(nullptr), 0xFF00FF);
}

TEST_F(SkinCommandSenders, AddToAdapterAsksTheControlsForm) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<cl::test::TTestPanel>(form.get());
  auto* shape = NewComponent<cl::test::TTestShape>(form.get());
  SkinAnswers answers(*form, {});
  AddToAdapter(shape);
  EXPECT_TRUE(answers.asked.empty());  // on no form yet
  shape->SetParent(panel);
  panel->SetParent(form.get());
  AddToAdapter(shape);
  ASSERT_EQ(answers.asked.size(), 1u);
  EXPECT_EQ(answers.asked[0], (std::pair<win::WORD, win::LPARAM>{CmdAddControl, reinterpret_cast<win::LPARAM>(shape)}));
  shape->Loading();
  AddToAdapter(shape);
  EXPECT_EQ(answers.asked.size(), 1u);
}

}  // namespace

}  // namespace skin::test
