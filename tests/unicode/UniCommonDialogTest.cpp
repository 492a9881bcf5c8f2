// A dialog built on the layer's common dialog base runs modally over the program's windows.
#include <vector>

#include <gtest/gtest.h>

#include "classlib/forms/Application.h"
#include "platform/Api.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "unicode/UniCommonDialog.h"
#include "unicode/UniDialogs.h"

namespace uni::test {
namespace {

using namespace win;

// An empty dialog made by the system's modal dialog function: OK ends it.
class TPlainDialog : public TUniCommonDialog {
 public:
  // The header is copied into a vector of words because the menu, class and title entries must
  // follow it in memory as 16-bit values.
  explicit TPlainDialog(cl::TComponent* owner) : TUniCommonDialog(owner) {
    DLGTEMPLATE t{WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 10, 10, 120, 60};
    const auto* bytes = reinterpret_cast<const WORD*>(&t);
    m_template.assign(bytes, bytes + sizeof t / sizeof(WORD));
    m_template.insert(m_template.end(), {0, 0, 0});  // no menu, the dialog class, no title
  }
  bool Execute() override {
    // The dialog function runs inside the base's modal wrapper. Only IDOK counts as success, so a
    // cancelled dialog and a failed creation both give false.
    return TaskModalDialog([this] {
      return DialogBoxIndirectParamW(nullptr, reinterpret_cast<const DLGTEMPLATE*>(m_template.data()),
                                     cl::Application->Handle(), DialogHook, 0) == IDOK;
    });
  }

 protected:
  void WndProc(cl::TMessage& message) override {
    if (message.Msg == WM_COMMAND && LOWORD(message.WParam) == IDOK) {
      // EndDialog's result becomes the return value of DialogBoxIndirectParamW, which Execute
      // compares with IDOK.
      EndDialog(Handle(), IDOK);
      return;
    }
    TUniCommonDialog::WndProc(message);
  }

 private:
  std::vector<WORD> m_template;
};

class UniCommonDialogTest : public cl::test::ControlTest {};

TEST_F(UniCommonDialogTest, RunsModallyWithTheOtherWindowsDisabledAndTellsShowAndClose) {
  auto first = MakeShownForm(50, 50);
  auto second = MakeShownForm(300, 50);
  auto dialog = cl::MakeComponent<TPlainDialog>();
  dialog->SetHelpContext(42);
  std::vector<std::string> events;
  int helpAsked = 0;
  // Counts only requests that carry the dialog's help context 42, which shows that the help
  // message was answered for this dialog.
  cl::Application->OnHelp = [&](WORD command, LONG_PTR data, bool&) {
    if (command == 1 && data == 42) ++helpAsked;
    return true;
  };
  // Runs inside Execute, the only time the disabled state of the other forms can be seen.
  dialog->OnShow = [&](cl::TObject* sender) {
    events.push_back("show");
    EXPECT_EQ(sender, dialog.get());
    ASSERT_NE(dialog->Handle(), nullptr);
    EXPECT_TRUE(IsWindowUnicode(dialog->Handle()));
    EXPECT_FALSE(IsWindowEnabled(first->Handle()));
    EXPECT_FALSE(IsWindowEnabled(second->Handle()));
    EXPECT_EQ(SendMessageW(cl::Application->Handle(), HelpMsg, 0, 0), 1) << "the application gives the help";
    // Posted, not sent, so this handler finishes before the dialog is told to end.
    PostMessageW(dialog->Handle(), WM_COMMAND, IDOK, 0);
  };
  dialog->OnClose = [&](cl::TObject*) {
    events.push_back("close");
    EXPECT_FALSE(IsWindowEnabled(first->Handle())) << "closed while still modal";
  };

  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(events, (std::vector<std::string>{"show", "close"}));
  EXPECT_EQ(helpAsked, 1);
  // The handle must be cleared once the window is gone, so that the component does not keep a dead
  // one.
  EXPECT_EQ(dialog->Handle(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(first->Handle()));
  EXPECT_TRUE(IsWindowEnabled(second->Handle()));
  // Unhooked: help asked now is nobody's.
  EXPECT_EQ(SendMessageW(cl::Application->Handle(), HelpMsg, 0, 0), 0);
  EXPECT_EQ(helpAsked, 1);
  // The handler captures a local by reference and the application object outlives this test, so it
  // must be removed here.
  cl::Application->OnHelp = nullptr;
}

TEST_F(UniCommonDialogTest, AnExceptionInAnEventIsReportedAndTheWindowsAreEnabledAgain) {
  auto form = MakeShownForm();
  auto dialog = cl::MakeComponent<TPlainDialog>();
  dialog->OnShow = [&](cl::TObject*) {
    // Queued before the throw, since nothing after the throw runs and the dialog would otherwise
    // stay open.
    PostMessageW(dialog->Handle(), WM_COMMAND, IDOK, 0);
    throw cl::Exception("show failed");
  };
  // The exception does not leave Execute: the dialog goes on, handles the queued OK and returns
  // true.
  EXPECT_TRUE(dialog->Execute());
  ASSERT_EQ(boxes.size(), 1u);
  // The report adds a full stop to the exception's message.
  EXPECT_EQ(boxes[0].text, "show failed.");
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
}

}  // namespace
}  // namespace uni::test
