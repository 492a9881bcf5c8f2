// The message box: the windows a CBT hook sees, its answers to scripted keys and clicks, its
// placement and its picture.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/Static.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/display/Surface.h"
#include "platform/gdi/PixelView.h"
#include "tests/platform/window/MessageLog.h"
#include "tests/support/Golden.h"

namespace win::test {
namespace {

// MessageBoxW does not return until the box is answered, so a test queues steps beforehand and the
// fixture runs one whenever the owner receives WM_ENTERIDLE, whose lParam is the box's window. A
// step presses keys, clicks a button or measures the box, and the assertions follow once the call
// has returned. Tests that look at creation or activation also install a CBT hook. A hook
// procedure gets no context argument, so what it records goes into globals.
struct Seen {
  int code;
  std::u16string className;
  int id;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* out) {
  *out << "{" << s.code << ", " << std::string(s.className.begin(), s.className.end()) << ", " << s.id << "}";
}

std::vector<Seen> g_seen;
RECT g_activatedRect{};
std::u16string g_activatedCaption;

std::u16string ClassOf(HWND hwnd) {
  char16_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

// Each event is passed on with CallNextHookEx and its result returned: a nonzero answer from a CBT
// hook would stop the window from being created or activated.
LRESULT RecordCbt(int code, WPARAM wp, LPARAM lp) {
  const HWND hwnd = reinterpret_cast<HWND>(wp);
  if (code == HCBT_CREATEWND) {
    const auto* create = reinterpret_cast<CBT_CREATEWNDW*>(lp);
    const bool child = (create->lpcs->style & WS_CHILD) != 0;
    // The hMenu field holds a control id only for child windows; for a top-level window it is a
    // menu handle, so 0 is stored instead.
    g_seen.push_back(
        {code, ClassOf(hwnd), child ? static_cast<int>(reinterpret_cast<INT_PTR>(create->lpcs->hMenu)) : 0});
  } else if (code == HCBT_ACTIVATE) {
    g_seen.push_back({code, ClassOf(hwnd), 0});
    // Other windows may be activated too. They are logged, but return here so that the saved
    // rectangle and caption stay those of the dialog.
    if (ClassOf(hwnd) != u"#32770") return CallNextHookEx(nullptr, code, wp, lp);
    GetWindowRect(hwnd, &g_activatedRect);
    char16_t caption[64] = {};
    GetWindowTextW(hwnd, caption, 64);
    g_activatedCaption = caption;
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

// An owner window; a script of steps, one run each time the box's loop waits for input (the owner
// hears WM_ENTERIDLE), so that the test acts while the box is up.
class MessageBoxTest : public WindowTest {
 protected:
  // The log is global and outlives a test, so it is emptied here. The owner's rectangle has its
  // centre at (450, 350), which the placement test relies on. The messages of its creation are
  // pumped before the handler is set.
  void SetUp() override {
    WindowTest::SetUp();
    g_seen.clear();
    owner = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {200, 150, 700, 550});
    Pump();
    log.handler = [this](HWND hwnd, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
      if (hwnd == owner && msg == WM_ENTERIDLE && !script.empty()) {
        box = reinterpret_cast<HWND>(lp);
        // The step is taken off the queue before it runs, so if it leads to another WM_ENTERIDLE,
        // the next step runs and not the same one again.
        auto step = std::move(script.front());
        script.pop_front();
        step();
      }
      return std::nullopt;
    };
  }
  // The hook goes first, so that windows closed by the base class are no longer recorded. Tests
  // that never hooked have a null handle here.
  void TearDown() override {
    if (m_hook) UnhookWindowsHookEx(m_hook);
    WindowTest::TearDown();
  }
  void HookCbt() { m_hook = SetWindowsHookExW(WH_CBT, RecordCbt, nullptr, 0); }

  void Key(UINT vk, char16_t ch = 0) {
    screen->KeyDown(vk, ch);
    screen->KeyUp(vk);
  }
  // Works only from within a step, since box is set just before the step runs. The click goes to
  // the middle of the button in screen coordinates, as GetWindowRect gives them.
  void ClickButton(int id) {
    RECT r;
    GetWindowRect(GetDlgItem(box, id), &r);
    screen->Click(InputEvent::Button::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  HWND owner = nullptr;
  // Null until the first step runs. It keeps its value after the box has closed, which lets a test
  // ask whether that window still exists.
  HWND box = nullptr;
  std::deque<std::function<void()>> script;

 private:
  HHOOK m_hook = nullptr;
};

TEST_F(MessageBoxTest, HookSeesTheDialogThenItsIconTextAndButtonsThenItsActivation) {
  HookCbt();
  script = {[&] { Key(VK_ESCAPE, 0x1B); }};
  EXPECT_EQ(MessageBoxW(owner, u"Save the changes?", u"Feed", MB_YESNOCANCEL | MB_ICONQUESTION), IDCANCEL);
  const std::vector<Seen> expected{{HCBT_CREATEWND, u"#32770", 0},
                                   {HCBT_CREATEWND, u"Static", kMessageBoxIconId},
                                   {HCBT_CREATEWND, u"Static", kMessageBoxTextId},
                                   {HCBT_CREATEWND, u"Button", IDYES},
                                   {HCBT_CREATEWND, u"Button", IDNO},
                                   {HCBT_CREATEWND, u"Button", IDCANCEL},
                                   {HCBT_ACTIVATE, u"#32770", 0}};
  // The comparison below takes only the first seven events, as others may follow when the box
  // closes. Without this check a shorter log would make the iterator range run past its end.
  ASSERT_GE(g_seen.size(), expected.size());
  EXPECT_EQ(std::vector<Seen>(g_seen.begin(), g_seen.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
}

struct AnswerCase {
  const char* name;
  UINT type;
  std::vector<int> actions;  // positive: a key; negative: a click on the button of that id
  int answer;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class MessageBoxAnswers : public MessageBoxTest, public ::testing::WithParamInterface<AnswerCase> {};

// Each action writes ownerDisabled anew, so the assertion speaks of the last one that ran. The
// steps hold a reference to this local, which is sound because they run inside the MessageBoxW
// call below.
TEST_P(MessageBoxAnswers, AnswerWithTheButtonChosen) {
  bool ownerDisabled = false;
  for (int action : GetParam().actions) {
    script.push_back([this, action, &ownerDisabled] {
      ownerDisabled = !IsWindowEnabled(owner);
      if (action < 0) {
        // The sign is undone here: an action of -IDNO clicks the button whose id is IDNO.
        ClickButton(-action);
        return;
      }
      const auto vk = static_cast<UINT>(action);
      Key(vk, vk == VK_RETURN ? u'\r' : vk == VK_ESCAPE ? 0x1B : vk == VK_TAB ? u'\t' : 0);
    });
  }
  EXPECT_EQ(MessageBoxW(owner, u"Text", u"Caption", GetParam().type), GetParam().answer);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_FALSE(IsWindow(box));
}

// An ignored key shows only if the box is still there for the next action. In YesNoIgnoresEscape
// the first step presses Escape, the loop goes idle again, and the second presses Enter, giving
// IDYES. The names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxAnswers,
    ::testing::Values(AnswerCase{"OkByEnter", MB_OK, {VK_RETURN}, IDOK},
                      AnswerCase{"OkAloneByEscape", MB_OK, {VK_ESCAPE}, IDOK},
                      AnswerCase{"CancelByEscape", MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL},
                      AnswerCase{"YesNoIgnoresEscape", MB_YESNO, {VK_ESCAPE, VK_RETURN}, IDYES},
                      AnswerCase{"AbortRetryIgnoreIgnoresEscape", MB_ABORTRETRYIGNORE, {VK_ESCAPE, -IDRETRY}, IDRETRY},
                      AnswerCase{"SecondDefault", MB_YESNO | MB_DEFBUTTON2, {VK_RETURN}, IDNO},
                      AnswerCase{"ThirdDefault", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, {VK_RETURN}, IDIGNORE},
                      AnswerCase{"DefaultPastTheLastIsTheLast", MB_OKCANCEL | MB_DEFBUTTON4, {VK_RETURN}, IDCANCEL},
                      AnswerCase{"TabMovesToTheNextButton", MB_RETRYCANCEL, {VK_TAB, VK_RETURN}, IDCANCEL},
                      AnswerCase{"ClickNo", MB_YESNOCANCEL, {-IDNO}, IDNO},
                      AnswerCase{"HelpDoesNotClose", MB_OK | MB_HELP, {-IDHELP, -IDOK}, IDOK}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// The script is empty and no input is queued, so the call has to end by itself. Its 0 is no
// button's id, and the owner must be enabled again on this path too.
TEST_F(MessageBoxTest, WithNoAnswerToComeItReturnsZeroAndFreesTheOwner) {
  EXPECT_EQ(MessageBoxW(owner, u"Text", u"Caption", MB_OK), 0);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(MessageBoxTest, LongTextWrapsAndTheBoxSitsCentredOverItsOwner) {
  std::u16string text;
  for (int i = 0; i < 60; ++i) text += u"word ";
  RECT boxRect{}, textRect{}, oneLine{};
  LONG exStyle = 0;
  // Everything is measured inside the step, because the box and its controls are gone once
  // MessageBoxW returns. The Enter key must come last.
  script = {[&] {
    GetWindowRect(box, &boxRect);
    GetWindowRect(GetDlgItem(box, kMessageBoxTextId), &textRect);
    GetWindowRect(GetDlgItem(box, IDOK), &oneLine);
    exStyle = GetWindowLongW(box, GWL_EXSTYLE);
    Key(VK_RETURN, u'\r');
  }};
  EXPECT_EQ(MessageBoxW(owner, text.c_str(), u"Wrapped", MB_OK | MB_TOPMOST), IDOK);
  // The limit is three fifths of the screen's width of 1024, or 614 pixels. The 300 characters of
  // text cannot fit on one such line, and the height of the OK button serves as the yardstick for
  // a line.
  EXPECT_LE(textRect.right - textRect.left, 1024 * 3 / 5);
  EXPECT_GT(textRect.bottom - textRect.top, 2 * (oneLine.bottom - oneLine.top)) << "the text takes several lines";
  // The owner spans 200 to 700 across and 150 to 550 down, hence 450 and 350. One pixel of slack
  // allows for halving odd sizes.
  EXPECT_NEAR((boxRect.left + boxRect.right) / 2, 450, 1);
  EXPECT_NEAR((boxRect.top + boxRect.bottom) / 2, 350, 1);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
}

TEST_F(MessageBoxTest, WithoutOwnerItIsCentredOnTheScreenAndTheCaptionDefaultsToError) {
  // No step can run here to measure the box, so its rectangle and caption come from what the hook
  // saved at activation.
  HookCbt();
  // Nobody hears WM_ENTERIDLE without an owner: the answer is typed ahead.
  screen->KeyDown(VK_RETURN, u'\r');
  screen->KeyUp(VK_RETURN);
  EXPECT_EQ(MessageBoxA(nullptr, "Text", nullptr, MB_OK), IDOK);
  EXPECT_EQ(g_activatedCaption, u"Error");
  // The centre of a 1024 x 768 screen.
  EXPECT_NEAR((g_activatedRect.left + g_activatedRect.right) / 2, 512, 1);
  EXPECT_NEAR((g_activatedRect.top + g_activatedRect.bottom) / 2, 384, 1);
}

TEST_F(MessageBoxTest, LooksLikeAClassicMessageBox) {
  std::optional<Surface> shown;
  script = {[&] {
    // RDW_UPDATENOW paints the frame, the background and the child controls before the call
    // returns, so the surface is complete when it is read.
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The picture is taken before Enter is pressed, as the box does not outlive its answer. If
    // there is no surface, shown stays empty and the assertion after the call stops the test
    // before it is dereferenced.
    if (const Surface* surface = screen->GetSurface(box)) shown = *surface;
    Key(VK_RETURN, u'\r');
  }};
  EXPECT_EQ(
      MessageBoxW(owner, u"The feed could not be read.\nTry again later?", u"Vesperine", MB_YESNO | MB_ICONEXCLAMATION),
      IDYES);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(vesp::test::MatchesGolden(gdi::ViewOf(*shown), "platform/dialogs/message-box.png"));
}

}  // namespace
}  // namespace win::test
