// A windowed control of the layer: its Unicode window takes typed characters beyond the system code
// page through the class library's 8-bit handling and gives them back unmangled.

#include "classlib/stdctrls/Edit.h"
#include "platform/system/CodePage.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/ImeMessages.h"
#include "platform/window/WindowClass.h"
#include "tests/unicode/UniFormFixture.h"
#include "unicode/UniEdit.h"
#include "unicode/WinControlTrap.h"

namespace uni::test {
namespace {

using cl::WideString;

class UniEditTest : public UniUnitFormTest {
 protected:
  template <class T>
  T* FocusedEdit() {
    auto* edit = Add<T>(10, 10);
    edit->SetWidth(200);
    edit->SetFocus();
    Pump();
    return edit;
  }
  void Type(const WideString& text) {
    for (char16_t c : text) screen->TypeChar(c);
    Pump();
  }
};

const WideString kTyped = u"a\u00E9\u20AC\u03A9\u0436\u0E01";  // a é € Ω ж ก

TEST_F(UniEditTest, TypedCharactersBeyondTheCodePageComeBackUnmangled) {
  auto* edit = FocusedEdit<TUniEdit>();
  ASSERT_TRUE(win::IsWindowUnicode(edit->Handle()));
  char16_t className[64] = {};
  win::GetClassNameW(edit->Handle(), className, 64);
  EXPECT_EQ(WideString(className), u"TUniEdit.UnicodeClass");

  // The class library's key handling sees one placeholder per wide character, the real one above it.
  std::vector<win::WPARAM> seen;
  const cl::TWndMethod before = edit->WindowProc();
  edit->SetWindowProc([&](cl::TMessage& m) {
    if (m.Msg == win::WM_CHAR) seen.push_back(m.WParam);
    before(m);
  });
  Type(kTyped);
  edit->SetWindowProc(before);
  EXPECT_EQ(edit->Text(), kTyped);
  EXPECT_EQ(edit->cl::TCustomEdit::Text(), win::WideToAnsi(kTyped)) << "the 8-bit side holds the code-page form";
  ASSERT_EQ(seen.size(), kTyped.size());
  EXPECT_EQ(seen[0], u'a');
  EXPECT_EQ(seen[1], 0xE9u);
  EXPECT_EQ(seen[3], (win::WPARAM{0x03A9} << 16) | 0xFF);
}

// Its window is 8-bit: the loop's 8-bit dispatch keeps the low byte of each wide character (the
// control character left of U+0E01 the edit drops).
TEST_F(UniEditTest, ThePlainEditOfTheClassLibraryManglesThem) {
  auto* edit = FocusedEdit<cl::TEdit>();
  Type(kTyped);
  EXPECT_EQ(win::AnsiToWide(edit->Text()), u"a\u00E9\u00AC\u00A96");
}

TEST_F(UniEditTest, ImeCharactersTextsAndNotifyFormatGoTheWideWay) {
  auto* edit = FocusedEdit<TUniEdit>();
  win::SendMessageW(edit->Handle(), win::WM_IME_CHAR, 0x4E2D, 1);
  EXPECT_EQ(edit->Text(), u"\u4E2D");
  // Text set by the class library's own 8-bit code arrives widened.
  edit->cl::TCustomEdit::SetText("caf\xE9");
  EXPECT_EQ(edit->Text(), u"caf\u00E9");
  edit->SetText(u"\u0E01\u0E02");
  EXPECT_EQ(edit->cl::TCustomEdit::Text(), "??");
  // A child asks what its notifications should carry.
  EXPECT_EQ(win::SendMessageW(edit->Handle(), win::WM_NOTIFYFORMAT, reinterpret_cast<win::WPARAM>(edit->Handle()),
                              kNotifyQuery),
            win::NFR_UNICODE);
  EXPECT_EQ(win::SendMessageW(edit->Handle(), win::WM_NOTIFYFORMAT, reinterpret_cast<win::WPARAM>(form->Handle()),
                              kNotifyQuery),
            win::NFR_ANSI);
}

TEST_F(UniEditTest, UndoingTheSubclassingGivesTheWindowBackAndARecreatedWindowKeepsTheWideText) {
  auto* edit = FocusedEdit<TUniEdit>();
  const win::LONG_PTR trapped = win::GetWindowLongPtrW(edit->Handle(), win::GWLP_WNDPROC);
  win::SendMessageW(edit->Handle(), UniVclDestroyWindowMsg, 0, 0);
  EXPECT_NE(win::GetWindowLongPtrW(edit->Handle(), win::GWLP_WNDPROC), trapped);
  win::WNDCLASSW unicodeClass;
  ASSERT_TRUE(win::GetClassInfoW(nullptr, u"TUniEdit.UnicodeClass", &unicodeClass));
  EXPECT_EQ(win::GetWindowLongPtrW(edit->Handle(), win::GWLP_WNDPROC),
            reinterpret_cast<win::LONG_PTR>(unicodeClass.lpfnWndProc));

  edit->RecreateWnd();
  edit->SetText(u"\u03A9mega");
  edit->RecreateWnd();
  edit->HandleNeeded();
  EXPECT_EQ(edit->Text(), u"\u03A9mega");
  edit->SetFocus();
  Type(u"\u0436");
  EXPECT_NE(edit->Text().find(u'\u0436'), WideString::npos) << "the new window is trapped again";
}

// An edit that makes its window again from inside its own handling of a typed character, as a
// control does when a key changes a style that only a new window can take.
class TRecreatingEdit : public TUniEdit {
  CL_CLASS(TRecreatingEdit, TUniEdit)
 public:
  using TUniEdit::TUniEdit;
  int recreations = 0;

 protected:
  void WndProc(cl::TMessage& message) override {
    TUniEdit::WndProc(message);
    if (message.Msg != win::WM_CHAR) return;
    ++recreations;
    RecreateWnd();
    HandleNeeded();
    SetFocus();
  }
};

TEST_F(UniEditTest, AWindowMadeAgainInsideItsOwnCharacterHandlingLeavesTheOldTrapBehindUnharmed) {
  auto* edit = FocusedEdit<TRecreatingEdit>();
  const win::HWND first = edit->Handle();
  Type(u"\u0436");
  EXPECT_EQ(edit->recreations, 1);
  EXPECT_FALSE(win::IsWindow(first));
  EXPECT_EQ(edit->Text(), u"\u0436");
  // The new window is trapped again and goes the same way.
  Type(u"\u03A9");
  EXPECT_EQ(edit->recreations, 2);
  const WideString text = edit->Text();
  EXPECT_EQ(text.size(), 2u);
  EXPECT_NE(text.find(u'\u03A9'), WideString::npos);
}

}  // namespace
}  // namespace uni::test
