/*
 * Drives a shown form with simulated mouse and keyboard input and checks which control hears of
 * it, and in what order. Handlers and replaced window procedures append words to a log local to
 * the test, Pump runs the queue, and the log is then compared as a whole, so a missing, extra or
 * misplaced event fails the test. Replaced procedures hand on what they do not answer themselves
 * to the saved one; without that the control would stop working.
 */
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

using Button = win::InputEvent::Button;
using Log = std::vector<String>;

class MouseAndKeys : public ControlTest {};

TEST_F(MouseAndKeys, TheParentPassesMouseMessagesToTheGraphicControlUnderThePoint) {
  auto form = MakeShownForm(100, 100, 200, 150);
  auto* shape = NewComponent<TTestShape>(form.get());
  shape->SetParent(form.get());
  shape->SetBounds(20, 30, 40, 40);
  Log log;
  shape->OnMouseDown = [&](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
    log.push_back("down " + IntToStr(button) + " " + IntToStr(x) + "," + IntToStr(y) +
                  ((shift & ssLeft) ? " left" : ""));
  };
  shape->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
    log.push_back("up " + IntToStr(x) + "," + IntToStr(y));
  };
  shape->OnClick = [&](TObject* sender) { log.push_back(sender == shape ? "click" : "click of another"); };
  form->OnClick = [&](TObject*) { log.push_back("form click"); };

  // The form's corner is at 100,100 and the shape lies at 20,30 inside it, so 125,135 on the
  // screen becomes 5,5 in the shape's own coordinates.
  screen->Click(Button::Left, 125, 135);
  Pump();
  EXPECT_EQ(log, (Log{"down 0 5,5 left", "up 5,5", "click"}));
  log.clear();
  // Pressed on the control and released outside it: the capture keeps the messages, no click.
  screen->Press(Button::Left, 125, 135);
  // This point is still over the form, yet the form gets no click either. The shape hears it as
  // 250 - 100 - 20 = 130, well beyond its width of 40.
  screen->Release(Button::Left, 250, 135);
  Pump();
  EXPECT_EQ(log, (Log{"down 0 5,5 left", "up 130,5"}));
  log.clear();
  screen->Click(Button::Left, 110, 110);
  Pump();
  EXPECT_EQ(log, (Log{"form click"}));
}

TEST_F(MouseAndKeys, MouseEnterAndLeaveFollowTheControlUnderTheMouse) {
  auto form = MakeShownForm(100, 100, 200, 150);
  auto* shape = NewComponent<TTestShape>(form.get());
  shape->SetParent(form.get());
  shape->SetBounds(0, 0, 50, 50);
  auto* panel = NewComponent<TTestPanel>(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(100, 0, 50, 50);
  Log log;
  auto watch = [&log](TControl* control, const String& name) {
    // The old procedure is captured before SetWindowProc replaces it. The name is copied because
    // the caller's string is gone once watch returns, while the log must be shared by reference.
    control->SetWindowProc([&log, name, saved = control->WindowProc()](TMessage& message) {
      if (message.Msg == CM_MOUSEENTER) log.push_back("enter " + name);
      if (message.Msg == CM_MOUSELEAVE) log.push_back("leave " + name);
      saved(message);
    });
  };
  // The mouse is parked off the form before the hooks go in, so that the log starts with a real
  // entry.
  screen->MoveMouse(600, 600);
  Pump();
  watch(shape, "shape");
  watch(panel, "panel");
  watch(form.get(), "form");
  // In turn: the shape, the shape again (no second entry), the panel, bare form, and outside. The
  // form is entered only when no child lies under the mouse.
  const struct { int x, y; } path[] = {{110, 110}, {120, 120}, {210, 110}, {180, 180}, {600, 600}};
  for (const auto& p : path) {
    screen->MoveMouse(p.x, p.y);
    Pump();
  }
  EXPECT_EQ(log, (Log{"enter shape", "leave shape", "enter panel", "leave panel", "enter form", "leave form"}));
}

TEST_F(MouseAndKeys, TabMovesTheFocusThroughTabStopsInTabOrder) {
  auto form = MakeShownForm();
  std::vector<TTestPanel*> panels;
  for (int i = 0; i < 3; ++i) {
    auto* panel = NewComponent<TTestPanel>(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(i * 30, 0, 20, 20);
    panel->SetTabStop(i != 1);
    panels.push_back(panel);
  }
  Log log;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    panels[i]->OnEnter = [&log, i](TObject*) { log.push_back("enter " + IntToStr(static_cast<int>(i))); };
    panels[i]->OnExit = [&log, i](TObject*) { log.push_back("exit " + IntToStr(static_cast<int>(i))); };
  }
  panels[0]->SetFocus();
  EXPECT_TRUE(panels[0]->Focused());
  EXPECT_EQ(form->ActiveControl(), panels[0]);
  screen->KeyDown(win::VK_TAB);
  screen->KeyUp(win::VK_TAB);
  Pump();
  EXPECT_TRUE(panels[2]->Focused()) << "the control without tab stop is passed over";
  EXPECT_EQ(Screen->ActiveControl(), panels[2]);
  screen->KeyDown(win::VK_TAB);
  Pump();
  EXPECT_TRUE(panels[0]->Focused()) << "the order wraps round";
  EXPECT_EQ(log, (Log{"enter 0", "exit 0", "enter 2", "exit 2", "enter 0"}));
  // This comes after the log has been compared, so a focus change caused by disabling the control
  // cannot disturb the expected sequence.
  panels[0]->SetEnabled(false);
  EXPECT_THROW(panels[0]->SetFocus(), EInvalidOperation);
}

TEST_F(MouseAndKeys, EnterGoesToTheFormAsADialogKeyUnlessTheFocusedControlKeepsIt) {
  auto form = MakeShownForm();
  auto* focused = NewComponent<TTestPanel>(form.get());
  auto* defaultButton = NewComponent<TTestPanel>(form.get());
  for (auto* panel : {focused, defaultButton}) panel->SetParent(form.get());
  bool keepsAllKeys = false;
  Log log;
  // The flag is captured by reference, so setting it later changes the answer to WM_GETDLGCODE
  // without a new hook.
  focused->SetWindowProc([&, saved = focused->WindowProc()](TMessage& message) {
    if (message.Msg == win::WM_GETDLGCODE) {
      message.Result = keepsAllKeys ? 0x0004 : 0;
      return;
    }
    if (message.Msg == win::WM_KEYDOWN) log.push_back("key down in the control");
    saved(message);
  });
  defaultButton->SetWindowProc([&, saved = defaultButton->WindowProc()](TMessage& message) {
    if (message.Msg == CM_DIALOGKEY && message.WParam == win::VK_RETURN) {
      log.push_back("default button");
      // The result of 1 marks the key as handled, and the focused control then never sees the key
      // down.
      message.Result = 1;
      return;
    }
    saved(message);
  });
  focused->SetFocus();
  screen->KeyDown(win::VK_RETURN);
  Pump();
  EXPECT_EQ(log, (Log{"default button"}));
  log.clear();
  keepsAllKeys = true;
  screen->KeyDown(win::VK_RETURN);
  Pump();
  EXPECT_EQ(log, (Log{"key down in the control"}));
}

}  // namespace
}  // namespace cl::test
