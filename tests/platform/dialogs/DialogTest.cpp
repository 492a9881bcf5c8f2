// Dialogs from templates: the modal loop, the dialog manager's keys and the item helpers.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/Static.h"
#include "platform/dialogs/Dialogs.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

// Builds an in-memory template: no menu, the default class, a title and DS_SETFONT.
class TemplateWriter {
 public:
  // Writes the header and the fields that follow it in the order a dialog template is read.
  // DS_SETFONT is forced on because the point size and typeface at the end are read only with that
  // style. The item count stays 0 until Get().
  TemplateWriter(DWORD style, short cx, short cy, const std::u16string& title) {
    DLGTEMPLATE t{style | DS_SETFONT, 0, 0, 10, 10, cx, cy};
    Raw(&t, sizeof t);
    Word(0);  // menu
    Word(0);  // class
    Text(title);
    Word(9);
    Text(u"DejaVu Sans");
  }
  // Appends one control, with r in dialog units as edges: {45, 5, 190, 17} becomes x 45, y 5,
  // width 145, height 12. Each item has to begin on a DWORD boundary, so zero bytes are added
  // first; 70 bytes would grow to 72.
  void Item(WORD classOrdinal, const std::u16string& text, DWORD style, RECT r, WORD id) {
    while (m_bytes.size() % 4) m_bytes.push_back(0);
    DLGITEMTEMPLATE item{style | WS_CHILD | WS_VISIBLE,
                         0,
                         static_cast<short>(r.left),
                         static_cast<short>(r.top),
                         static_cast<short>(r.right - r.left),
                         static_cast<short>(r.bottom - r.top),
                         id};
    Raw(&item, sizeof item);
    // 0xFFFF says that a class ordinal follows instead of a class name.
    Word(0xFFFF);
    Word(classOrdinal);
    Text(text);
    Word(0);
    ++m_count;
  }
  // Stores the current count in the header before handing it out. The pointer leads into m_bytes,
  // so it lasts only until the next Item() or the end of the writer.
  const DLGTEMPLATE* Get() {
    reinterpret_cast<DLGTEMPLATE*>(m_bytes.data())->cdit = m_count;
    return reinterpret_cast<const DLGTEMPLATE*>(m_bytes.data());
  }

 private:
  void Raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const BYTE*>(p);
    m_bytes.insert(m_bytes.end(), b, b + n);
  }
  void Word(WORD w) { Raw(&w, sizeof w); }
  // An empty string still writes its terminating zero, which the reader needs to find the next
  // field.
  void Text(const std::u16string& s) {
    for (char16_t c : s) Word(c);
    Word(0);
  }
  // WORD-sized storage keeps the template's WORD alignment; DWORD alignment is counted from the start.
  std::vector<BYTE> m_bytes;
  WORD m_count = 0;
};

constexpr WORD kButton = 0x80, kEdit = 0x81, kStatic = 0x82;
// The radio ids run on from 110 to 112, since CheckRadioButton takes them as a range.
enum : WORD { kName = 100, kLabel = 101, kRadio1 = 110, kRadio2, kRadio3, kCheck = 120, kApply = 130 };

// A dialog with a label, an edit, three automatic radio buttons in one group, a check box and
// OK / Cancel / Apply buttons (OK the default).
TemplateWriter SampleTemplate(DWORD style) {
  TemplateWriter t(style | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 200, 120, u"Sample");
  t.Item(kStatic, u"Name:", SS_LEFT, {5, 5, 40, 15}, kLabel);
  t.Item(kEdit, u"", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {45, 5, 190, 17}, kName);
  // WS_GROUP opens a group that lasts until the next WS_GROUP, at the check box. Only the first
  // radio button starts as a tab stop, so Tab enters the group once and the arrows move within it.
  t.Item(kButton, u"One", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, {5, 25, 60, 35}, kRadio1);
  t.Item(kButton, u"Two", BS_AUTORADIOBUTTON, {5, 37, 60, 47}, kRadio2);
  t.Item(kButton, u"Three", BS_AUTORADIOBUTTON, {5, 49, 60, 59}, kRadio3);
  t.Item(kButton, u"Check", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, {70, 25, 140, 35}, kCheck);
  t.Item(kButton, u"OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, {10, 95, 60, 109}, IDOK);
  t.Item(kButton, u"Cancel", BS_PUSHBUTTON | WS_TABSTOP, {70, 95, 120, 109}, IDCANCEL);
  t.Item(kButton, u"Apply", BS_PUSHBUTTON | WS_TABSTOP, {130, 95, 180, 109}, kApply);
  return t;
}

// The dialog procedure of the tests: records commands, ends on OK and Cancel.
std::vector<int> g_commands;
std::function<void(HWND)> g_onInit;

INT_PTR SampleProc(HWND dialog, UINT msg, WPARAM wp, LPARAM) {
  if (msg == WM_INITDIALOG) {
    if (g_onInit) g_onInit(dialog);
    // TRUE leaves the initial focus to the dialog manager, which gives it to the first tab stop,
    // the edit.
    return TRUE;
  }
  // The notification code is checked so that the edit's own WM_COMMAND messages, such as
  // EN_CHANGE, are not recorded. Escape and Enter arrive with the same code 0 as a click.
  if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED) {
    g_commands.push_back(LOWORD(wp));
    if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) EndDialog(dialog, LOWORD(wp));
    return TRUE;
  }
  return FALSE;
}

class DialogTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    g_commands.clear();
    g_onInit = nullptr;
    owner = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Pump();
  }
  void TearDown() override {
    // The callback may refer to locals of the finished test, so it is dropped before the base
    // teardown.
    g_onInit = nullptr;
    WindowTest::TearDown();
  }
  void Key(UINT vk, char16_t ch = 0) {
    screen->KeyDown(vk, ch);
    screen->KeyUp(vk);
  }
  void ShiftTab() {
    screen->KeyDown(VK_SHIFT);
    Key(VK_TAB, u'\t');
    screen->KeyUp(VK_SHIFT);
  }
  HWND owner = nullptr;
};

TEST_F(DialogTest, ModalDialogDisablesItsOwnerAndEndsWithTheButtonsId) {
  TemplateWriter t = SampleTemplate(0);
  bool ownerDisabled = false;
  HWND seen = nullptr;
  g_onInit = [&](HWND dialog) { seen = dialog; };
  // The owner hears WM_ENTERIDLE once the dialog's queue is empty: the user answers then.
  log.handler = [&](HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
    if (hwnd == owner && msg == WM_ENTERIDLE && wp == MSGF_DIALOGBOX && reinterpret_cast<HWND>(lp) == seen) {
      // The state is taken while the modal loop runs, because the owner is enabled again before
      // the call returns.
      ownerDisabled = !IsWindowEnabled(owner);
      // Escape becomes an IDCANCEL command, for which SampleProc ends the dialog; without it the
      // loop would have no input to end on.
      Key(VK_ESCAPE, 0x1B);
    }
    return std::nullopt;
  };
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, t.Get(), owner, SampleProc, 0), IDCANCEL);
  EXPECT_EQ(g_commands, std::vector<int>{IDCANCEL});
  EXPECT_FALSE(IsWindow(seen));
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, ModalDialogWithNothingToEndItGivesUpInsteadOfHanging) {
  TemplateWriter t = SampleTemplate(0);
  // No handler queues a key here, so the call has to return by itself, with -1 and the owner
  // enabled again.
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, t.Get(), owner, SampleProc, 0), -1);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

struct KeyCase {
  const char* name;
  std::vector<UINT> keys;  // VK_TAB with a high bit set stands for Shift+Tab
  WORD focusedId;
  std::vector<int> commands;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

// Virtual key codes fit in a byte, so the added bit cannot clash with a real key.
constexpr UINT kShiftTab = 0x10000 | VK_TAB;

class DialogKeys : public DialogTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeys, MoveTheFocusAndAnswerAsAUserExpects) {
  TemplateWriter t = SampleTemplate(WS_VISIBLE);
  const HWND dialog = CreateDialogIndirectParamW(nullptr, t.Get(), owner, SampleProc, 0);
  ASSERT_TRUE(dialog);
  Pump();
  for (UINT k : GetParam().keys) {
    if (k == kShiftTab) {
      ShiftTab();
    } else {
      Key(k, k == VK_TAB ? u'\t' : k == VK_RETURN ? u'\r' : k == VK_ESCAPE ? 0x1B : 0);
    }
    // The queue is emptied after each key, so a focus change takes effect before the next key is
    // sent.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!IsDialogMessageW(dialog, &msg)) DispatchMessageW(&msg);
    }
  }
  if (IsWindow(dialog) && GetParam().focusedId) {
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), GetParam().focusedId);
  }
  EXPECT_EQ(g_commands, GetParam().commands);
  if (IsWindow(dialog)) DestroyWindow(dialog);
}

// The tab order is edit, first radio button, check box, OK, Cancel, Apply. Six Tabs therefore come
// back to the edit, and one Shift+Tab from it lands on Apply. In the arrow case Tab reaches the
// first radio button without a command, and three Downs click the second, the third and again the
// first.
INSTANTIATE_TEST_SUITE_P(
    Table, DialogKeys,
    ::testing::Values(KeyCase{"StartsOnFirstTabStop", {}, kName, {}},
                      KeyCase{"TabSkipsTheLabelAndTheGroupsOtherMembers", {VK_TAB, VK_TAB}, kCheck, {}},
                      KeyCase{"TabWrapsAround", {VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_TAB}, kName, {}},
                      KeyCase{"ShiftTabGoesBackAndWraps", {kShiftTab}, kApply, {}},
                      KeyCase{"ArrowsStayInTheRadioGroupAndWrap",
                              {VK_TAB, VK_DOWN, VK_DOWN, VK_DOWN},
                              kRadio1,
                              {kRadio2, kRadio3, kRadio1}},
                      KeyCase{"ArrowUpGoesToTheGroupsLast", {VK_TAB, VK_UP}, kRadio3, {kRadio3}},
                      KeyCase{"EnterInTheEditPressesTheDefault", {VK_RETURN}, 0, {IDOK}},
                      KeyCase{"EnterOnAPushButtonPressesThatButton", {kShiftTab, VK_RETURN}, kApply, {kApply}},
                      KeyCase{"EscapeCancels", {VK_TAB, VK_ESCAPE}, 0, {IDCANCEL}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, ArrowsCheckTheAutomaticRadioButtonThatTakesTheFocus) {
  TemplateWriter t = SampleTemplate(WS_VISIBLE);
  const HWND dialog = CreateDialogIndirectParamW(nullptr, t.Get(), owner, SampleProc, 0);
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, kRadio1)), TRUE);
  Key(VK_DOWN);
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) IsDialogMessageW(dialog, &msg);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadio2), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRadio1), BST_UNCHECKED);
  DestroyWindow(dialog);
}

TEST_F(DialogTest, DefaultIdMovesTheDefaultLookAndEnterFollowsIt) {
  TemplateWriter t = SampleTemplate(WS_VISIBLE);
  const HWND dialog = CreateDialogIndirectParamW(nullptr, t.Get(), owner, SampleProc, 0);
  EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
  SendMessageW(dialog, DM_SETDEFID, kApply, 0);
  EXPECT_EQ(LOWORD(SendMessageW(dialog, DM_GETDEFID, 0, 0)), kApply);
  // Masking drops the other style bits, such as WS_TABSTOP, that would spoil the comparison.
  const auto style = [&](int id) { return GetWindowLongW(GetDlgItem(dialog, id), GWL_STYLE) & BS_TYPEMASK; };
  EXPECT_EQ(style(kApply), static_cast<LONG>(BS_DEFPUSHBUTTON));
  EXPECT_EQ(style(IDOK), static_cast<LONG>(BS_PUSHBUTTON));
  // The focus is in the edit, so Enter goes to the default button, now Apply.
  Key(VK_RETURN, u'\r');
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) IsDialogMessageW(dialog, &msg);
  EXPECT_EQ(g_commands, std::vector<int>{kApply});
  DestroyWindow(dialog);
}

TEST_F(DialogTest, DialogWordsHoldTheProcedureAndTheResult) {
  TemplateWriter t = SampleTemplate(0);
  const HWND dialog = CreateDialogIndirectParamW(nullptr, t.Get(), owner, SampleProc, 0);
  EXPECT_EQ(GetWindowLongPtrW(dialog, DWLP_DLGPROC), reinterpret_cast<LONG_PTR>(&SampleProc));
  SetWindowLongPtrW(dialog, DWLP_USER, 42);
  EXPECT_EQ(GetWindowLongPtrW(dialog, DWLP_USER), 42);
  char16_t cls[16] = {};
  GetClassNameW(dialog, cls, 16);
  // #32770 is the system's own dialog class, chosen by the zero class word in the template.
  EXPECT_EQ(std::u16string(cls), u"#32770");
  DestroyWindow(dialog);
}

TEST_F(DialogTest, DialogUnitsFollowTheTemplatesFont) {
  TemplateWriter t = SampleTemplate(0);
  const HWND dialog = CreateDialogIndirectParamW(nullptr, t.Get(), owner, SampleProc, 0);
  // Four horizontal units are an average character's width and eight vertical ones its height, so
  // this rectangle maps to the font's base size.
  RECT units{0, 0, 4, 8};
  ASSERT_TRUE(MapDialogRect(dialog, &units));
  EXPECT_GT(units.right, 3);  // one average character of a 9-point font
  EXPECT_GT(units.bottom, 9);
  RECT edit;
  GetWindowRect(GetDlgItem(dialog, kName), &edit);
  // The same rectangle as the edit in SampleTemplate, and it has to change with it. Sizes alone
  // are compared because one rectangle is in screen coordinates and the other is relative to the
  // dialog.
  RECT expected{45, 5, 190, 17};
  MapDialogRect(dialog, &expected);
  EXPECT_EQ(edit.right - edit.left, expected.right - expected.left);
  EXPECT_EQ(edit.bottom - edit.top, expected.bottom - expected.top);
  DestroyWindow(dialog);
}

struct IntCase {
  const char* name;
  const char* text;
  BOOL isSigned;
  UINT value;
  BOOL translated;
};

void PrintTo(const IntCase& c, std::ostream* out) { *out << c.name; }

class DialogInts : public DialogTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(DialogInts, ReadNumbersAndRejectTheRest) {
  TemplateWriter t = SampleTemplate(0);
  const HWND dialog = CreateDialogIndirectParamW(nullptr, t.Get(), owner, SampleProc, 0);
  SetDlgItemTextA(dialog, kName, GetParam().text);
  // 2 is neither TRUE nor FALSE, so a call that leaves it unwritten fails the check.
  BOOL translated = 2;
  EXPECT_EQ(GetDlgItemInt(dialog, kName, &translated, GetParam().isSigned), GetParam().value);
  EXPECT_EQ(translated, GetParam().translated);
  DestroyWindow(dialog);
}

// The limits are just passed: 4294967296 is one more than a UINT holds, 2147483648 one more than a
// signed int. A failed conversion gives 0, so only the flag tells it from a real zero.
INSTANTIATE_TEST_SUITE_P(
    Table, DialogInts,
    ::testing::Values(IntCase{"Plain", "42", FALSE, 42, TRUE}, IntCase{"Blanks", "  7 ", FALSE, 7, TRUE},
                      IntCase{"Negative", "-5", TRUE, static_cast<UINT>(-5), TRUE},
                      IntCase{"NegativeUnsigned", "-5", FALSE, 0, FALSE}, IntCase{"Letters", "12a", FALSE, 0, FALSE},
                      IntCase{"Empty", "", FALSE, 0, FALSE}, IntCase{"TooLarge", "4294967296", FALSE, 0, FALSE},
                      IntCase{"SignedTooLarge", "2147483648", TRUE, 0, FALSE}),
    [](const ::testing::TestParamInfo<IntCase>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, ItemHelpersReachTheControlsById) {
  TemplateWriter t = SampleTemplate(0);
  const HWND dialog = CreateDialogIndirectParamW(nullptr, t.Get(), owner, SampleProc, 0);
  SetDlgItemInt(dialog, kName, static_cast<UINT>(-12), TRUE);
  char text[16];
  EXPECT_EQ(GetDlgItemTextA(dialog, kName, text, 16), 3u);
  EXPECT_STREQ(text, "-12");
  // The buffer still holds -12 from the call before, so the empty string shows that a missing
  // control clears it.
  EXPECT_EQ(GetDlgItemTextA(dialog, 999, text, 16), 0u);
  EXPECT_STREQ(text, "");
  CheckDlgButton(dialog, kCheck, BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), BST_CHECKED);
  CheckRadioButton(dialog, kRadio1, kRadio3, kRadio3);
  EXPECT_EQ(SendDlgItemMessageW(dialog, kRadio3, BM_GETCHECK, 0, 0), BST_CHECKED);
  DestroyWindow(dialog);
}

}  // namespace
}  // namespace win::test
