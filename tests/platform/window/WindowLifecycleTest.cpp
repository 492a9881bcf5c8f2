/*
 * Takes windows through creation, style and text changes, subclassing and destruction, and
 * compares the messages and return values with exact expectations. Hook and window procedures
 * write into one shared message log, so a test clears the log just before the step it measures and
 * reads the order back afterwards. Those procedures are plain functions without a context
 * argument, so saved procedures and results pass through globals that a test sets up before it
 * sends messages. The later tests cover the border between A and W callers and what a handle
 * answers once its window is gone.
 */
#include <cstring>
#include <functional>
#include <string>

#include "platform/system/LastError.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

using Seq = std::vector<std::pair<HWND, UINT>>;

class Lifecycle : public WindowTest {};

HHOOK g_cbt = nullptr;
// Hook codes are logged as kCbtBase plus the code, which puts them in the same sequence as window
// messages and lets a test check their relative order. For the create and destroy codes, wp
// carries the window handle.
LRESULT RecordCbt(int code, WPARAM wp, LPARAM lp) {
  MessageLog::Instance().Add({reinterpret_cast<HWND>(wp), kCbtBase + static_cast<UINT>(code), wp, lp});
  return CallNextHookEx(g_cbt, code, wp, lp);
}

TEST_F(Lifecycle, CreationSendsNcCreateNcCalcSizeCreateThenSizeMoveAndTellsTheParent) {
  const HWND parent = MakeTop(WS_OVERLAPPEDWINDOW);
  // The hook goes in after the parent exists, so only the child's creation is recorded. It comes
  // out again before the assertions, so a failed one cannot leave it installed for later tests.
  g_cbt = SetWindowsHookExW(WH_CBT, RecordCbt, nullptr, 0);
  log.Clear();
  const HWND child = MakeChild(parent, {10, 10, 60, 40}, WS_CHILD, 7);
  UnhookWindowsHookEx(g_cbt);
  ASSERT_TRUE(child);
  const Seq expected = {{child, kCbtBase + HCBT_CREATEWND},
                        {child, WM_NCCREATE},
                        {child, WM_NCCALCSIZE},
                        {child, WM_CREATE},
                        {child, WM_SIZE},
                        {child, WM_MOVE},
                        {parent, WM_PARENTNOTIFY}};
  EXPECT_EQ(log.Sequence(), expected) << Describe(log.Sequence());
  const auto notify = log.Last(parent, WM_PARENTNOTIFY);
  // The low word of wp names the event, the high word holds the child's id, 7 as given to
  // MakeChild, and lp is the child's handle.
  EXPECT_EQ(LOWORD(notify->wp), WM_CREATE);
  EXPECT_EQ(HIWORD(notify->wp), 7);
  EXPECT_EQ(reinterpret_cast<HWND>(notify->lp), child);
}

// Builds top with children a and b, and a1 inside a, then destroys a. WM_DESTROY travels from
// parent to child and WM_NCDESTROY from child to parent, so a window can still reach its children
// in its WM_DESTROY.
TEST_F(Lifecycle, DestroySendsDestroyParentFirstAndNcDestroyLast) {
  const HWND top = MakeTop(WS_OVERLAPPEDWINDOW);
  const HWND a = MakeChild(top, {0, 0, 50, 50});
  const HWND b = MakeChild(top, {50, 0, 100, 50});
  const HWND a1 = MakeChild(a, {0, 0, 10, 10});
  g_cbt = SetWindowsHookExW(WH_CBT, RecordCbt, nullptr, 0);
  log.Clear();
  ASSERT_TRUE(DestroyWindow(a));
  UnhookWindowsHookEx(g_cbt);
  // The hook and the parent notification appear for a alone, not for a1, which goes down as part
  // of its parent. The position messages come from hiding a before it is destroyed. The sibling b
  // receives nothing.
  const Seq expected = {{a, kCbtBase + HCBT_DESTROYWND},
                        {top, WM_PARENTNOTIFY},
                        {a, WM_WINDOWPOSCHANGING},
                        {a, WM_WINDOWPOSCHANGED},
                        {a, WM_DESTROY},
                        {a1, WM_DESTROY},
                        {a1, WM_NCDESTROY},
                        {a, WM_NCDESTROY}};
  EXPECT_EQ(log.Sequence(), expected) << Describe(log.Sequence());
  EXPECT_FALSE(IsWindow(a));
  EXPECT_FALSE(IsWindow(a1));
  EXPECT_TRUE(IsWindow(b));
  EXPECT_EQ(GetWindow(top, GW_CHILD), b);
}

TEST_F(Lifecycle, EveryCallOnADeadHandleFailsHarmlessly) {
  const HWND dead = MakeTop();
  const HWND live = MakeTop();
  ASSERT_TRUE(DestroyWindow(dead));
  // The outputs start with recognisable values, so the comparisons below show that a failed call
  // does not write through its pointer.
  RECT r{1, 2, 3, 4};
  POINT p{5, 6};
  char text[8] = "keep";
  EXPECT_FALSE(IsWindow(dead));
  EXPECT_FALSE(DestroyWindow(dead));
  EXPECT_EQ(SendMessageW(dead, WM_USER, 1, 2), 0);
  EXPECT_FALSE(PostMessageW(dead, WM_USER, 1, 2));
  EXPECT_FALSE(GetWindowRect(dead, &r));
  EXPECT_FALSE(GetClientRect(dead, &r));
  EXPECT_EQ(r, (RECT{1, 2, 3, 4}));
  EXPECT_FALSE(ClientToScreen(dead, &p));
  EXPECT_EQ(p, (POINT{5, 6}));
  EXPECT_FALSE(SetWindowPos(dead, nullptr, 0, 0, 10, 10, 0));
  EXPECT_FALSE(ShowWindow(dead, SW_SHOW));
  EXPECT_EQ(GetWindowLongPtrW(dead, GWL_STYLE), 0);
  EXPECT_EQ(SetWindowLongPtrW(dead, GWL_USERDATA, 5), 0);
  EXPECT_FALSE(SetPropW(dead, u"x", live));
  EXPECT_EQ(GetPropW(dead, u"x"), nullptr);
  EXPECT_EQ(GetClassNameA(dead, text, 8), 0);
  EXPECT_FALSE(InvalidateRect(dead, nullptr, TRUE));
  EXPECT_FALSE(RedrawWindow(dead, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW));
  EXPECT_EQ(SetTimer(dead, 1, 100, nullptr), 0u);
  EXPECT_EQ(SetFocus(dead), nullptr);
  EXPECT_EQ(SetActiveWindow(dead), nullptr);
  EXPECT_EQ(SetParent(dead, live), nullptr);
  EXPECT_EQ(GetParent(dead), nullptr);
  EXPECT_EQ(SetWindowRgn(dead, nullptr, TRUE), 0);
  PAINTSTRUCT ps;
  EXPECT_EQ(BeginPaint(dead, &ps), nullptr);
  EXPECT_FALSE(EnableWindow(dead, FALSE));
  EXPECT_EQ(GetWindowTextLengthW(dead), 0);
  // A new window made after the destruction would reveal a recycled handle value, through which an
  // old holder could reach the wrong window.
  const HWND next = MakeTop();
  EXPECT_NE(next, dead) << "handles are never reused";
  EXPECT_TRUE(IsWindow(live));
}

TEST_F(Lifecycle, ClassNamesAreFoundWithoutCaseAndReportedExactly) {
  WNDCLASSA wc;
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "TMixedCase_Form";
  ASSERT_NE(RegisterClassA(&wc), 0);
  EXPECT_EQ(RegisterClassA(&wc), 0) << "a second registration of the name fails";
  const HWND hwnd =
      CreateWindowExA(0, "tmixedcase_FORM", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(hwnd);
  char name[128];
  // The result counts characters without the terminator: the registered name has 15, reported in
  // its registered spelling although the window was created with another.
  EXPECT_EQ(GetClassNameA(hwnd, name, 128), 15);
  EXPECT_STREQ(name, "TMixedCase_Form");
  // A buffer of 5 holds 4 characters and the terminator, so the name is cut to "TMix" and the
  // result is 4.
  EXPECT_EQ(GetClassNameA(hwnd, name, 5), 4);
  EXPECT_STREQ(name, "TMix");
  EXPECT_EQ(FindWindowA("TMIXEDCASE_FORM", nullptr), hwnd);
  EXPECT_FALSE(UnregisterClassA("TMixedCase_Form", nullptr)) << "windows of the class still exist";
  // The order matters: the class can be unregistered only after its last window is gone.
  DestroyWindow(hwnd);
  EXPECT_TRUE(UnregisterClassA("TMixedCase_Form", nullptr));
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "x", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(Lifecycle, CloseCommandClosesUnlessTheClassSaysNoClose) {
  struct Case {
    const char16_t* cls;
    bool closes;
  };
  for (const Case& c : {Case{u"Recorder", true}, Case{u"RecorderNoClose", false}}) {
    const HWND hwnd = MakeTop(WS_OVERLAPPEDWINDOW, {0, 0, 200, 100}, 0, c.cls);
    SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    // IsWindow is compared with FALSE to turn it into "has closed", which must equal the flag of
    // the case.
    EXPECT_EQ(IsWindow(hwnd) == FALSE, c.closes);
    EXPECT_EQ(GetClassLongW(hwnd, GCL_STYLE) & CS_NOCLOSE, c.closes ? 0u : CS_NOCLOSE);
    // Removes the window that refused to close; in the other case the handle is already dead and
    // the call just fails.
    DestroyWindow(hwnd);
  }
}

TEST_F(Lifecycle, StyleChangesAskFirstAndRepaintNothing) {
  const HWND hwnd = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // Pending messages are handled before the change, so that the update region checked at the end
  // is not left over from showing the window.
  Pump();
  // WM_STYLECHANGING hands over a structure that the receiver may edit before the style is stored.
  // The handler adds WS_VSCROLL there, and the stored style below contains it although the caller
  // never asked for it.
  log.handler = [](HWND, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (msg == WM_STYLECHANGING) reinterpret_cast<STYLESTRUCT*>(lp)->styleNew |= WS_VSCROLL;  // the window insists
    return std::nullopt;
  };
  log.Clear();
  const LONG_PTR old = GetWindowLongPtrW(hwnd, GWL_STYLE);
  EXPECT_EQ(SetWindowLongPtrW(hwnd, GWL_STYLE, old & ~WS_THICKFRAME), old);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWL_STYLE), (old & ~WS_THICKFRAME) | WS_VSCROLL);
  const Seq expected = {{hwnd, WM_STYLECHANGING}, {hwnd, WM_STYLECHANGED}};
  EXPECT_EQ(log.Sequence(), expected) << Describe(log.Sequence());
  // wp tells which of the two style words is changing, so one handler can tell GWL_STYLE from
  // GWL_EXSTYLE.
  EXPECT_EQ(log.Last(hwnd, WM_STYLECHANGING)->wp, static_cast<WPARAM>(GWL_STYLE));
  SetWindowLongPtrW(hwnd, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
  EXPECT_EQ(log.Last(hwnd, WM_STYLECHANGED)->wp, static_cast<WPARAM>(GWL_EXSTYLE));
  RECT update;
  EXPECT_FALSE(GetUpdateRect(hwnd, &update, FALSE)) << "a style change invalidates nothing";
  RECT client;
  GetClientRect(hwnd, &client);
  // The client width stays 292 although the sizing border was removed and a scroll bar and client
  // edge were added.
  EXPECT_EQ(client.right, 300 - 8) << "the frame is recomputed only by SWP_FRAMECHANGED";
}

// A subclass that takes itself out while it handles a message, then passes the message on.
WNDPROC g_saved = nullptr;
int g_subclassCalls = 0;
// The message is forwarded with lp + 1, so the log can tell a message that came through here (41
// becomes 42) from one that did not.
LRESULT SelfRemovingSubclass(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_USER + 1) {
    ++g_subclassCalls;
    // Only the window's entry changes here. g_saved keeps its value, so the call below can still
    // forward the message after the removal.
    SetWindowLongPtrW(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(g_saved));
    return CallWindowProcW(g_saved, hwnd, msg, wp, lp + 1);
  }
  return CallWindowProcW(g_saved, hwnd, msg, wp, lp);
}

TEST_F(Lifecycle, ASubclassCanUnhookItselfInsideItsOwnCall) {
  const HWND hwnd = MakeTop();
  g_subclassCalls = 0;
  g_saved =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(SelfRemovingSubclass)));
  EXPECT_EQ(g_saved, RecorderProc);
  log.Clear();
  // Both sends are identical; the first removes the subclass while it is running, so only the
  // second finds the recorder directly.
  SendMessageW(hwnd, WM_USER + 1, 0, 41);
  SendMessageW(hwnd, WM_USER + 1, 0, 41);
  EXPECT_EQ(g_subclassCalls, 1);
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[0].lp, 42) << "the subclass passed its own version on";
  EXPECT_EQ(log.Entries()[1].lp, 41) << "the second message went straight to the original";
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(RecorderProc));
}

// Two subclasses stacked on one window: an A procedure with a property naming it, then a wide one
// on top (as a text-conversion layer adds later). The earlier one may leave only while it is on top;
// otherwise it stays in the chain and passes everything on.
struct Stacked {
  LONG_PTR underA = 0;  // what the A subclass found, as an A caller sees it
  LONG_PTR underW = 0;  // what the wide subclass found, as a wide caller sees it
  std::string calls;    // 'W', 'A' per message, in order
  bool aLeftAtNcDestroy = false;
  HANDLE propAtNcDestroy = nullptr;
};
// Reset as a whole at the start of the test, since both procedures read their next procedure from
// it.
Stacked g_stack;
// Only its address matters: it is the property value that the test recognises when it reads or
// removes the property.
int g_marker = 0;

// Logs 'A' for the test message, and at WM_NCDESTROY takes itself and its property off the window.
// SetWindowLongPtrA returns the procedure it replaced, so getting StackedA back proves that it was
// on top.
LRESULT StackedA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_USER + 7) g_stack.calls += 'A';
  if (msg == WM_NCDESTROY) {
    // The window is still there for its last message: the subclass can leave and take its property.
    g_stack.aLeftAtNcDestroy =
        SetWindowLongPtrA(hwnd, GWL_WNDPROC, g_stack.underA) == reinterpret_cast<LONG_PTR>(StackedA);
    g_stack.propAtNcDestroy = RemovePropA(hwnd, "ACSBSC");
  }
  // Also reached after leaving, so underA must stay filled in. The value may be a token instead of
  // a callable address, which is why it goes through CallWindowProcA and is never called directly.
  return CallWindowProcA(reinterpret_cast<WNDPROC>(g_stack.underA), hwnd, msg, wp, lp);
}

LRESULT StackedW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_USER + 7) g_stack.calls += 'W';
  return CallWindowProcW(reinterpret_cast<WNDPROC>(g_stack.underW), hwnd, msg, wp, lp);
}

// The earlier subclass's rule for leaving: put back what it found only when it is still on top.
bool LeaveIfOnTop(HWND hwnd) {
  if (GetWindowLongPtrA(hwnd, GWL_WNDPROC) != reinterpret_cast<LONG_PTR>(StackedA)) return false;
  // Doing this with StackedW on top would drop StackedW from the chain as well, because the window
  // stores just the topmost procedure.
  SetWindowLongPtrA(hwnd, GWL_WNDPROC, g_stack.underA);
  return true;
}

TEST_F(Lifecycle, StackedSubclassesOfBothKindsLeaveInAnyOrderWithoutCuttingTheChain) {
  const HWND hwnd = MakeTop();
  g_stack = Stacked{};
  // Each SetWindowLongPtr result is the next link of the chain: StackedW forwards to StackedA,
  // which forwards to the recorder.
  g_stack.underA = SetWindowLongPtrA(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(StackedA));
  SetPropA(hwnd, "ACSBSC", &g_marker);
  g_stack.underW = SetWindowLongPtrW(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(StackedW));
  log.Clear();
  // Returns the path of one message as letters in calling order, with "R" added when the recorder
  // logged it. "WAR" therefore means that both subclasses ran and the message still arrived.
  auto send = [&] {
    g_stack.calls.clear();
    log.Clear();
    SendMessageA(hwnd, WM_USER + 7, 0, 0);
    return g_stack.calls + (log.Last(hwnd, WM_USER + 7) ? "R" : "");
  };
  EXPECT_EQ(send(), "WAR");
  EXPECT_FALSE(LeaveIfOnTop(hwnd)) << "the wide subclass is on top";
  // Taking the property away does not touch the chain; StackedA keeps forwarding through underA.
  EXPECT_EQ(RemovePropA(hwnd, "ACSBSC"), &g_marker);
  EXPECT_EQ(send(), "WAR") << "the A subclass stays as a pass-through";

  // The wide one leaves first: what it found was the A subclass, now seen again as itself.
  SetWindowLongPtrW(hwnd, GWL_WNDPROC, g_stack.underW);
  EXPECT_EQ(send(), "AR");
  // StackedA is on top again, so the same check that refused before now lets it leave.
  EXPECT_TRUE(LeaveIfOnTop(hwnd));
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(RecorderProc));
  EXPECT_EQ(send(), "R");

  // Leaving at WM_NCDESTROY works; afterwards every call on the handle fails harmlessly.
  g_stack.underA = SetWindowLongPtrA(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(StackedA));
  SetPropA(hwnd, "ACSBSC", &g_marker);
  // DestroyWindow sends WM_NCDESTROY to StackedA, which records its leaving in g_stack; the values
  // are read once the call has returned.
  DestroyWindow(hwnd);
  EXPECT_TRUE(g_stack.aLeftAtNcDestroy);
  EXPECT_EQ(g_stack.propAtNcDestroy, &g_marker);
  // The handle is dead now, so neither a procedure nor a property can be attached or found.
  EXPECT_EQ(SetWindowLongPtrA(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(StackedA)), 0);
  EXPECT_EQ(GetPropA(hwnd, "ACSBSC"), nullptr);
  EXPECT_EQ(RemovePropA(hwnd, "ACSBSC"), nullptr);
  EXPECT_FALSE(SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED));
  EXPECT_EQ(SendMessageA(hwnd, WM_USER + 7, 0, 0), 0);
}

// Logs the byte length of the text as wp and its first byte as lp, because the text pointer may
// not outlive the call. The unsigned cast keeps 0x80 as 128 where char is signed. Other messages
// go to the default procedure unlogged.
LRESULT AnsiProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_SETTEXT && lp)
    MessageLog::Instance().Add({hwnd, msg, static_cast<WPARAM>(std::strlen(reinterpret_cast<const char*>(lp))),
                                static_cast<unsigned char>(reinterpret_cast<const char*>(lp)[0])});
  return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST_F(Lifecycle, TextCrossesBetweenAnsiAndWideProceduresThroughCodePage1252) {
  const HWND hwnd = MakeTop();
  // A wide window written through the A entry point and read back through both.
  ASSERT_TRUE(SetWindowTextA(hwnd, "Caf\xe9 \x80"));
  char16_t wide[16];
  // Six characters on both sides: in code page 1252 the accented letter and the euro sign take one
  // byte each, 0xE9 and 0x80.
  EXPECT_EQ(GetWindowTextW(hwnd, wide, 16), 6);
  EXPECT_EQ(std::u16string(wide), u"Caf\u00e9 \u20ac");
  char narrow[16];
  EXPECT_EQ(GetWindowTextA(hwnd, narrow, 16), 6);
  EXPECT_STREQ(narrow, "Caf\xe9 \x80");
  // Room for 4 bytes gives 3 characters and the terminator.
  EXPECT_EQ(GetWindowTextA(hwnd, narrow, 4), 3);
  EXPECT_STREQ(narrow, "Caf");
  EXPECT_EQ(GetWindowTextLengthA(hwnd), 6);
  // An A subclass in front of the wide procedure: the wide caller's text arrives as 1252 bytes,
  // and what the A subclass passes on reaches the wide default procedure widened again.
  EXPECT_TRUE(IsWindowUnicode(hwnd));
  const LONG_PTR original = SetWindowLongPtrA(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(AnsiProc));
  EXPECT_FALSE(IsWindowUnicode(hwnd));
  EXPECT_NE(original, reinterpret_cast<LONG_PTR>(RecorderProc)) << "an A caller sees a token for a wide procedure";
  log.Clear();
  SetWindowTextW(hwnd, u"\u20ac\u0e01");
  // AnsiProc hands the message to the default procedure, not to the recorder it replaced, so there
  // is one entry.
  ASSERT_EQ(log.Entries().size(), 1u);
  // Two wide characters become two bytes: the euro sign turns into 0x80, and the Thai letter into
  // a question mark that stays when the text is widened again.
  EXPECT_EQ(log.Entries()[0].wp, 2u);
  EXPECT_EQ(log.Entries()[0].lp, 0x80);
  EXPECT_EQ(GetWindowTextW(hwnd, wide, 16), 2);
  EXPECT_EQ(std::u16string(wide), u"\u20ac?") << "Thai has no 1252 form";
  // Putting the token back restores the real wide procedure, not a converting wrapper around it:
  // the window counts as Unicode again and a W caller reads RecorderProc.
  SetWindowLongPtrA(hwnd, GWL_WNDPROC, original);
  EXPECT_TRUE(IsWindowUnicode(hwnd));
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(RecorderProc));
}

// Whoever still holds the handle of a window that is gone learns from the last error that the call
// reached no window; calls on a live window leave the last error alone.
TEST_F(Lifecycle, WordsPropertiesAndPlacingOfAGoneWindowReportAnInvalidHandle) {
  const HWND live = MakeTop(), dead = MakeTop();
  DestroyWindow(dead);
  int value = 0;
  // The calls run in table order on the same live window, so GetPropA and RemovePropA find the
  // property that SetPropA stored.
  const struct {
    const char* name;
    std::function<void(HWND)> call;
  } calls[] = {
      {"GetWindowLongPtrA", [](HWND h) { GetWindowLongPtrA(h, GWL_WNDPROC); }},
      {"SetWindowLongPtrA", [](HWND h) { SetWindowLongPtrA(h, GWL_USERDATA, 7); }},
      {"SetWindowLongA", [](HWND h) { SetWindowLongA(h, GWL_STYLE, WS_POPUP); }},
      {"SetPropA", [&](HWND h) { SetPropA(h, "P", &value); }},
      {"GetPropA", [](HWND h) { GetPropA(h, "P"); }},
      {"RemovePropA", [](HWND h) { RemovePropA(h, "P"); }},
      {"SetWindowPos", [](HWND h) { SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER); }},
  };
  for (const auto& c : calls) {
    // Cleared for each row because the dead call of the row before left its error behind. The live
    // call must keep the 0, and the dead one must then replace it.
    SetLastError(0);
    c.call(live);
    EXPECT_EQ(GetLastError(), 0u) << c.name;
    c.call(dead);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE) << c.name;
  }
}

TEST_F(Lifecycle, PropertiesAndWindowWords) {
  const HWND hwnd = MakeTop();
  int a = 0, b = 0;
  EXPECT_TRUE(SetPropA(hwnd, "ACSBSC", &a));
  EXPECT_EQ(GetPropA(hwnd, "acsbsc"), &a) << "property names ignore case";
  // A and W share one property table: the wide call replaces the value, so the narrow lookup finds
  // b, and one removal leaves nothing.
  EXPECT_TRUE(SetPropW(hwnd, u"ACSBSC", &b));
  EXPECT_EQ(GetPropA(hwnd, "ACSBSC"), &b);
  EXPECT_EQ(RemovePropA(hwnd, "ACSBSC"), &b);
  EXPECT_EQ(GetPropA(hwnd, "ACSBSC"), nullptr);
  EXPECT_EQ(RemovePropA(hwnd, "ACSBSC"), nullptr);
  EXPECT_EQ(SetWindowLongPtrW(hwnd, GWL_USERDATA, 1234), 0);
  // Each write answers the value before it, 0 and then 1234, and both entry points use the same
  // word. The -5 read back shows that the sign survives.
  EXPECT_EQ(SetWindowLongPtrA(hwnd, GWL_USERDATA, -5), 1234);
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWL_USERDATA), -5);
  // WS_POPUP is the top bit, so the signed result is turned into a DWORD before the test.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)) & WS_POPUP, 0u);
  // A procedure would be cut to 32 bits: the short forms refuse it and change nothing.
  for (const int index : {GWL_WNDPROC, GWL_HINSTANCE, GWL_HWNDPARENT}) {
    // A return of 0 could also be a previous value, so the last error is what marks the refusal.
    SetLastError(0);
    EXPECT_EQ(SetWindowLongA(hwnd, index, 0x1234), 0) << index;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX) << index;
    EXPECT_EQ(GetWindowLongW(hwnd, index), 0) << index;
  }
  // Had 0x1234 been stored in spite of the error, this read would show it and the next message
  // would jump to it.
  EXPECT_EQ(GetWindowLongPtrW(hwnd, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(RecorderProc));
  SendMessageW(hwnd, WM_USER + 9, 0, 0);
  EXPECT_TRUE(log.Last(hwnd, WM_USER + 9)) << "messages still reach the procedure";
}

}  // namespace
}  // namespace win::test
