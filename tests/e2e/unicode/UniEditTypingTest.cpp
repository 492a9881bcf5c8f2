// Characters beyond the system code page typed with xdotool on a real X server reach the layer's
// wide edit unmangled; the class library's plain edit beside it shows what they were without it.
// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/forms/Form.h"
#include "classlib/stdctrls/Edit.h"
#include "platform/Api.h"
#include "platform/system/CodePage.h"
#include "tests/e2e/support/ChildProcess.h"
#include "tests/e2e/support/FormsOnXDisplayTest.h"
#include "tests/e2e/support/PumpUntil.h"
#include "unicode/UniEdit.h"
#include "unicode/UnicodeUnit.h"

namespace {

using namespace std::chrono_literals;

// Spare key codes of the server's keyboard.
const std::vector<std::string> kKeys = {"keycode 250 = eacute", "keycode 251 = U20AC", "keycode 252 = U03A9",
                                        "keycode 253 = U0436", "keycode 254 = U0E01"};
const std::vector<std::string> kNoKeys = {
    "keycode 250 =", "keycode 251 =", "keycode 252 =", "keycode 253 =", "keycode 254 ="};

class UniEditTypingTest : public e2e::FormsOnXDisplayTest {
 protected:
  void SetUp() override {
    e2e::FormsOnXDisplayTest::SetUp();
    if (SetUpStopped()) return;
    // A keyboard whose layout has the characters: a key bound only while it is typed would be read
    // after the binding is gone again.
    BindKeys(kKeys);
    unicode = std::make_unique<uni::TUnicodeUnit>();
    form = cl::MakeComponent<cl::TForm>();
    form->SetBorderStyle(cl::bsNone);
    form->SetBounds(100, 100, 260, 80);
    form->Show();
  }
  void TearDown() override {
    form.reset();
    unicode.reset();
    if (!IsSkipped()) BindKeys(kNoKeys);
    e2e::FormsOnXDisplayTest::TearDown();
  }
  // Types text into the edit, with the mouse over the form (no window manager: the keys go to the
  // window under the mouse), and lets the loop run until the edit's text has as many characters.
  template <class T>
  bool TypeInto(T* edit, const std::string& utf8, std::size_t characters) {
    edit->SetFocus();
    Xdotool({"mousemove", "200", "140"});
    Xdotool({"type", "--delay", "40", utf8});
    return e2e::PumpUntil([&] { return win::GetWindowTextLengthW(edit->Handle()) >= static_cast<int>(characters); },
                          10s);
  }

  static void BindKeys(const std::vector<std::string>& bindings) {
    std::vector<std::string> argv{"xmodmap"};
    for (const std::string& b : bindings) argv.insert(argv.end(), {"-e", b});
    e2e::ChildProcess xmodmap(argv);
    ASSERT_EQ(xmodmap.Wait(10s), 0);
  }

  std::unique_ptr<uni::TUnicodeUnit> unicode;
  cl::TOwned<cl::TForm> form;
};

const std::string kTypedUtf8 = "a\xC3\xA9\xE2\x82\xAC\xCE\xA9\xD0\xB6\xE0\xB8\x81";  // a é € Ω ж ก
const std::u16string kTyped = u"a\u00E9\u20AC\u03A9\u0436\u0E01";

TEST_F(UniEditTypingTest, TheWideEditTakesTypedCharactersBeyondTheCodePage) {
  auto* edit = cl::NewComponent<uni::TUniEdit>(form.get());
  edit->SetBounds(10, 10, 200, 24);
  edit->SetParent(form.get());
  ASSERT_TRUE(TypeInto(edit, kTypedUtf8, kTyped.size())) << "typed: " << win::WideToAnsi(edit->Text());
  EXPECT_EQ(edit->Text(), kTyped);
}

TEST_F(UniEditTypingTest, ThePlainEditLosesThem) {
  auto* edit = cl::NewComponent<cl::TEdit>(form.get());
  edit->SetBounds(10, 10, 200, 24);
  edit->SetParent(form.get());
  ASSERT_TRUE(TypeInto(edit, kTypedUtf8, kTyped.size()));
  EXPECT_EQ(win::AnsiToWide(edit->Text()), u"a\u00E9\u20AC???");
}

}  // namespace
