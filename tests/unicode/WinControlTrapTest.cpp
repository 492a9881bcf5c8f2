// The trap's answers to a child's notification-format query, and dialog-style Unicode windows.
#include <algorithm>

#include "classlib/stdctrls/Button.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/window/WindowClass.h"
#include "tests/unicode/UniFormFixture.h"
#include "unicode/WideControlText.h"
#include "unicode/WinControlTrap.h"

namespace uni::test {
namespace {

// A container on a Unicode window.
class TWidePanel : public cl::test::TTestPanel {
  CL_CLASS(TWidePanel, cl::test::TTestPanel)
 public:
  using TTestPanel::TTestPanel;

 protected:
  virtual bool DialogStyle() const { return false; }
  void CreateWindowHandle(const cl::TCreateParams& params) override {
    CreateUnicodeWindowHandle(*this, params, nullptr, DialogStyle());
  }
};

class TWideDialog : public TWidePanel {
  CL_CLASS(TWideDialog, TWidePanel)
 public:
  using TWidePanel::TWidePanel;

 protected:
  bool DialogStyle() const override { return true; }
  void CreateParams(cl::TCreateParams& params) override {
    TWidePanel::CreateParams(params);
    params.WindowClass.cbWndExtra = win::DLGWINDOWEXTRA;
  }
};

// An 8-bit control that asks its parent from its WM_CREATE, as a common control does, what its
// notifications should carry: for its own window and for another one.
class TAskingChild : public cl::TCustomControl {
  CL_CLASS(TAskingChild, cl::TCustomControl)
 public:
  using TCustomControl::TCustomControl;
  win::HWND other = nullptr;
  win::LRESULT answerForItself = 0;
  win::LRESULT answerForOther = 0;

 protected:
  void WndProc(cl::TMessage& message) override {
    TCustomControl::WndProc(message);
    if (message.Msg != win::WM_CREATE) return;
    answerForItself = Ask(Handle());
    answerForOther = Ask(other);
  }

 private:
  win::LRESULT Ask(win::HWND about) {
    return win::SendMessageW(Parent()->Handle(), win::WM_NOTIFYFORMAT, reinterpret_cast<win::WPARAM>(about),
                             kNotifyQuery);
  }
};

using WinControlTrapTest = UniUnitFormTest;

TEST_F(WinControlTrapTest, TheWindowOfTheControlBeingCreatedIsToldToNotifyWide) {
  auto* parent = Add<TWidePanel>();
  parent->SetBounds(0, 0, 200, 100);
  auto* made = Add<cl::test::TTestPanel>(0, 0, parent);
  made->HandleNeeded();
  auto* child = cl::NewComponent<TAskingChild>(form.get());
  child->other = made->Handle();
  child->SetParent(parent);
  child->HandleNeeded();

  ASSERT_FALSE(win::IsWindowUnicode(child->Handle()));
  EXPECT_EQ(child->answerForItself, win::NFR_UNICODE);
  EXPECT_EQ(child->answerForOther, win::NFR_ANSI) << "another 8-bit window, not being created";
  EXPECT_EQ(win::SendMessageW(parent->Handle(), win::WM_NOTIFYFORMAT, reinterpret_cast<win::WPARAM>(child->Handle()),
                              kNotifyQuery),
            win::NFR_ANSI)
      << "once made it is an 8-bit window like any other";
}

TEST_F(WinControlTrapTest, ADialogStyleWindowRunsOnTheClassLibrarysDialogProcedure) {
  auto* dialog = Add<TWideDialog>();
  dialog->SetBounds(0, 0, 200, 100);
  auto* first = Add<cl::TButton>(10, 10, dialog);
  auto* second = Add<cl::TButton>(10, 50, dialog);
  first->SetFocus();
  Pump();
  const win::HWND window = dialog->Handle();

  win::WNDCLASSW wideClass;
  ASSERT_TRUE(win::GetClassInfoW(nullptr, u"TWideDialog.UnicodeClass", &wideClass));
  EXPECT_EQ(wideClass.lpfnWndProc, &cl::ClassLibDialogProc);
  ASSERT_TRUE(win::IsWindowUnicode(window));

  // The control sees the dialog's messages first; what it leaves gets the dialog handling.
  cl::test::MessageLog seen;
  {
    const cl::test::TMessageRecorder recorder(*dialog, seen);
    EXPECT_EQ(win::SendMessageW(window, win::DM_GETDEFID, 0, 0), win::MAKELONG(win::IDOK, win::DC_HASDEFID));
    win::SendMessageW(window, win::DM_SETDEFID, 7, 0);
    EXPECT_EQ(win::LOWORD(win::SendMessageW(window, win::DM_GETDEFID, 0, 0)), 7);
    win::SendMessageW(window, win::WM_NEXTDLGCTL, 0, 0);
  }
  EXPECT_EQ(win::GetFocus(), second->Handle());
  EXPECT_EQ(std::count(seen.begin(), seen.end(), win::DM_GETDEFID), 2);
  // A window of the class that no control made is a dialog all the same.
  const win::HWND bare = win::CreateWindowExW(0, u"TWideDialog.UnicodeClass", u"", win::WS_POPUP, 0, 0, 10, 10, nullptr,
                                              nullptr, nullptr, nullptr);
  EXPECT_EQ(win::SendMessageW(bare, win::DM_GETDEFID, 0, 0), win::MAKELONG(win::IDOK, win::DC_HASDEFID));
  win::DestroyWindow(bare);

  const cl::WideString caption = u"\u03A9 \u0436 \u0E01";
  SetWideControlText(dialog, caption);
  char16_t text[32] = {};
  win::GetWindowTextW(window, text, 32);
  EXPECT_EQ(cl::WideString(text), caption);
  EXPECT_EQ(GetWideControlText(dialog), caption);

  // Without its trap the window is left with the dialog procedure.
  win::SendMessageW(window, UniVclDestroyWindowMsg, 0, 0);
  EXPECT_EQ(win::GetWindowLongPtrW(window, win::GWLP_WNDPROC),
            reinterpret_cast<win::LONG_PTR>(&cl::ClassLibDialogProc));
}

}  // namespace
}  // namespace uni::test
