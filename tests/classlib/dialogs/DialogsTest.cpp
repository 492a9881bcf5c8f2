// The class library's dialogs shown for real and answered with scripted keys and clicks.
#include "classlib/dialogs/Dialogs.h"
#include "platform/dialogs/MessageBox.h"
#include "tests/classlib/controls/ControlFixture.h"

#include <functional>
#include <string>

namespace cl::test {
namespace {

// What the user saw in the last dialog, read when it was activated.
struct SeenDialog {
  String caption;
  String text;
  std::vector<int> buttons;
};

SeenDialog g_seen;
std::function<void(win::HWND)> g_onShown;

String TextOf(win::HWND hwnd) {
  char buffer[256] = {};
  win::GetWindowTextA(hwnd, buffer, sizeof buffer);
  return buffer;
}

win::LRESULT WatchDialogs(int code, win::WPARAM wp, win::LPARAM lp) {
  const auto hwnd = reinterpret_cast<win::HWND>(wp);
  char16_t cls[16] = {};
  if (code == win::HCBT_ACTIVATE && win::GetClassNameW(hwnd, cls, 16) && std::u16string(cls) == u"#32770") {
    g_seen = {TextOf(hwnd), TextOf(win::GetDlgItem(hwnd, win::kMessageBoxTextId)), {}};
    for (int id : {win::IDOK, win::IDCANCEL, win::IDYES, win::IDNO, win::IDABORT, win::IDRETRY, win::IDIGNORE, win::IDHELP})
      if (win::GetDlgItem(hwnd, id)) g_seen.buttons.push_back(id);
    if (g_onShown) g_onShown(hwnd);
  }
  return win::CallNextHookEx(nullptr, code, wp, lp);
}

class DialogsTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    m_saved = PlatformMessageBox;
    PlatformMessageBox = [](win::HWND owner, const String& text, const String& caption, win::UINT flags) {
      return win::MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
    };
    g_seen = {};
    g_onShown = nullptr;
    m_hook = win::SetWindowsHookExW(win::WH_CBT, WatchDialogs, nullptr, 0);
  }
  void TearDown() override {
    win::UnhookWindowsHookEx(m_hook);
    g_onShown = nullptr;
    PlatformMessageBox = m_saved;
    ControlTest::TearDown();
  }
  void Key(win::UINT vk, char16_t ch = 0) {
    screen->KeyDown(vk, ch);
    screen->KeyUp(vk);
  }
  void Type(const std::u16string& text) {
    for (char16_t c : text) screen->TypeChar(c);
  }
  // Clicks the dialog's button as soon as the dialog is on screen.
  void ClickWhenShown(int id) {
    g_onShown = [this, id](win::HWND dialog) {
      win::RECT r;
      win::GetWindowRect(win::GetDlgItem(dialog, id), &r);
      screen->Click(win::InputEvent::Button::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
  }

 private:
  TMessageBoxFunction m_saved;
  win::HHOOK m_hook = nullptr;
};

struct FlagsCase {
  const char* name;
  TMsgDlgType type;
  TMsgDlgButtons buttons;
  win::UINT flags;
};

void PrintTo(const FlagsCase& c, std::ostream* out) { *out << c.name; }

class MessageDlgFlagsTable : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(MessageDlgFlagsTable, PickTheIconAndTheFirstButtonRowThatFits) {
  EXPECT_EQ(MessageDlgFlags(GetParam().type, GetParam().buttons), GetParam().flags);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageDlgFlagsTable,
    ::testing::Values(FlagsCase{"OkCancelConfirm", mtConfirmation, mbOK | mbCancel, 0x21},
                      FlagsCase{"YesNoCancelError", mtError, mbYes | mbNo | mbCancel, 0x13},
                      FlagsCase{"AbortRetryIgnoreWarning", mtWarning, mbAbort | mbRetry | mbIgnore, 0x32},
                      FlagsCase{"RetryCancelInformation", mtInformation, mbRetry | mbCancel, 0x45},
                      FlagsCase{"OkWinsOverYes", mtCustom, mbOK | mbYes, 0x00},
                      FlagsCase{"YesNoWithHelp", mtCustom, mbYes | mbNo | mbHelp, 0x4004},
                      FlagsCase{"NothingGivesOk", mtCustom, 0, 0x00}),
    [](const ::testing::TestParamInfo<FlagsCase>& info) { return std::string(info.param.name); });

TEST_F(DialogsTest, MessageDlgShowsTheKindsCaptionAndAnswersTheButtonClicked) {
  ClickWhenShown(win::IDNO);
  EXPECT_EQ(MessageDlg("Delete the feed?", mtConfirmation, mbYes | mbNo | mbCancel), mrNo);
  EXPECT_EQ(g_seen.caption, "Confirm");
  EXPECT_EQ(g_seen.text, "Delete the feed?");
  EXPECT_EQ(g_seen.buttons, (std::vector<int>{win::IDCANCEL, win::IDYES, win::IDNO}));
}

TEST_F(DialogsTest, ShowMessageUsesTheApplicationsTitle) {
  Application->SetTitle("Vesperine");
  Key(win::VK_RETURN, u'\r');
  ShowMessage("Done");
  EXPECT_EQ(g_seen.caption, "Vesperine");
  EXPECT_EQ(g_seen.buttons, std::vector<int>{win::IDOK});
}

TEST_F(DialogsTest, InputBoxReturnsTheTypedTextOnOk) {
  Type(u"news");
  Key(win::VK_RETURN, u'\r');
  EXPECT_EQ(InputBox("Feed", "Name:", "default"), "news");
  EXPECT_EQ(g_seen.caption, "Feed");
}

TEST_F(DialogsTest, InputBoxReturnsTheDefaultOnCancel) {
  Type(u"typed");
  Key(win::VK_ESCAPE, 0x1B);
  EXPECT_EQ(InputBox("Feed", "Name:", "default"), "default");
}

TEST_F(DialogsTest, InputQueryKeepsTheValueWhenCancelIsClicked) {
  String value = "kept";
  ClickWhenShown(win::IDCANCEL);
  EXPECT_FALSE(InputQuery("Feed", "Name:", value));
  EXPECT_EQ(value, "kept");
}

TEST_F(DialogsTest, InputQueryOffersTheValueForEditing) {
  String value = "abc";
  Key(win::VK_END);
  Type(u"d");
  ClickWhenShown(win::IDOK);
  EXPECT_TRUE(InputQuery("Feed", "Name:", value));
  EXPECT_EQ(value, "abcd");
}

TEST_F(DialogsTest, HandleExceptionShowsTheMessageAndGoesOn) {
  Application->SetTitle("Vesperine");
  Key(win::VK_RETURN, u'\r');
  try {
    throw Exception("The feed could not be read");
  } catch (...) {
    Application->HandleException(nullptr);
  }
  EXPECT_EQ(g_seen.caption, "Vesperine");
  EXPECT_EQ(g_seen.text, "The feed could not be read.");
  EXPECT_EQ(g_seen.buttons, std::vector<int>{win::IDOK});
}

}  // namespace
}  // namespace cl::test
