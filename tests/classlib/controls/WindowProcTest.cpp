/*
 * Checks how a control's window method can be replaced, chained and put back. A replacement is a
 * closure that keeps the method it found and calls it to pass a message on, so replacements form a
 * chain from the newest down to the control's own handler. The tests install replacements on live
 * controls, drive them with performed, sent or posted messages and compare what reached which
 * link. Putting a saved method back drops whatever was installed after it, so links come off
 * newest first.
 */
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

class WindowProc : public ControlTest {};

TEST_F(WindowProc, ReplacementSeesMessagesFirstAndRestoringBringsBackTheOwnHandler) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<TTestPanel>(form.get());
  panel->SetParent(form.get());
  MessageLog outer, inner;
  {
    // C++ destroys second before first at the closing brace, so the chain is undone from its
    // newest end.
    TMessageRecorder first(*panel, inner);
    TMessageRecorder second(*panel, outer);
    // Through Perform and through the window alike, the newest replacement comes first.
    panel->Perform(CM_MOUSEENTER, 0, 0);
    win::SendMessageA(panel->Handle(), win::WM_USER + 1, 0, 0);
    EXPECT_EQ(outer, (MessageLog{CM_MOUSEENTER, win::WM_USER + 1}));
    EXPECT_EQ(inner, outer);
  }
  outer.clear();
  inner.clear();
  panel->Perform(CM_MOUSELEAVE, 0, 0);
  EXPECT_TRUE(outer.empty() && inner.empty()) << "both recorders are out of the chain again";
}

TEST_F(WindowProc, AReplacementCanAnswerWithoutPassingOn) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<TTestPanel>(form.get());
  panel->SetParent(form.get());
  // The closure holds saved by reference, so the old method has to be put back before saved goes
  // out of scope; the form outlives it.
  const TWndMethod saved = panel->WindowProc();
  panel->SetWindowProc([&saved](TMessage& message) {
    if (message.Msg == win::WM_SETTEXT) {
      message.Result = 0;  // swallowed
      return;
    }
    saved(message);
  });
  panel->SetCaption("changed");
  EXPECT_EQ(panel->Caption(), "") << "the text never reached the window";
  panel->SetWindowProc(saved);
  panel->SetCaption("changed");
  EXPECT_EQ(panel->Caption(), "changed");
  char buffer[16] = {};
  win::GetWindowTextA(panel->Handle(), buffer, sizeof(buffer));
  EXPECT_STREQ(buffer, "changed");
}

TEST_F(WindowProc, AnExceptionInAWindowMethodIsShownAndTheLoopGoesOn) {
  auto form = MakeShownForm();
  // The capture reads the current method before SetWindowProc runs, so saved is the form's own
  // handler and not this closure.
  form->SetWindowProc([saved = form->WindowProc()](TMessage& message) {
    if (message.Msg == win::WM_USER + 7) throw EConvertError("'x' is not a valid integer value");
    saved(message);
  });
  // Posted twice: the second box can appear only if the loop survived the first exception.
  win::PostMessageA(form->Handle(), win::WM_USER + 7, 0, 0);
  win::PostMessageA(form->Handle(), win::WM_USER + 7, 0, 0);
  Pump();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "'x' is not a valid integer value.");
  EXPECT_EQ(boxes[0].caption, Application->Title());
  EXPECT_EQ(boxes[0].owner, Application->Handle());
}

}  // namespace
}  // namespace cl::test

namespace cl::test {
namespace {

// Puts itself in front of a control and takes itself out again while it handles a message, as an
// adapter does when its window goes.
class TSelfRemovingHook {
 public:
  // The closure captures this, so the hook must stay alive and in place until WM_USER + 2 has
  // taken it out of the chain.
  TSelfRemovingHook(TControl& control, MessageLog& log)
      : m_control(control), m_log(log), m_saved(control.WindowProc()) {
    control.SetWindowProc([this](TMessage& message) { Handle(message); });
  }

 private:
  void Handle(TMessage& message) {
    m_log.push_back(message.Msg);
    if (message.Msg == win::WM_USER + 2) {
      // SetWindowProc replaces the closure that is still running, so from here on the work is done
      // through a local copy of the old method.
      const TWndMethod saved = m_saved;
      m_control.SetWindowProc(saved);
      saved(message);  // the rest of the chain still gets it
      return;
    }
    m_saved(message);
  }
  TControl& m_control;
  MessageLog& m_log;
  TWndMethod m_saved;
};

TEST_F(WindowProc, AReplacementMayRestoreTheOldMethodWhileItRuns) {
  auto form = MakeShownForm();
  MessageLog hooked, behind;
  TMessageRecorder recorder(*form, behind);
  {
    TSelfRemovingHook hook(*form, hooked);
    win::SendMessageA(form->Handle(), win::WM_USER + 1, 0, 0);
    win::SendMessageA(form->Handle(), win::WM_USER + 2, 0, 0);
  }
  // The hook object is gone by now. The message still arrives in behind but not in hooked, which
  // shows that nothing calls into the dead hook.
  win::SendMessageA(form->Handle(), win::WM_USER + 3, 0, 0);
  EXPECT_EQ(hooked, (MessageLog{win::WM_USER + 1, win::WM_USER + 2}));
  EXPECT_EQ(behind, (MessageLog{win::WM_USER + 1, win::WM_USER + 2, win::WM_USER + 3}));
}

}  // namespace
}  // namespace cl::test
