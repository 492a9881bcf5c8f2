// The frame of a skinned foreign dialog under the mouse of the headless screen: what its title bar
// answers, what presses, releases and double clicks do, and what the dialog has back when the skin
// lets it go.
#include <stdexcept>

#include "platform/controls/OwnerDraw.h"
#include "platform/controls/Static.h"
#include "platform/display/InputEvent.h"
#include "platform/display/Surface.h"
#include "platform/gdi/PixelView.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/Activation.h"
#include "platform/window/Metrics.h"
#include "skin/data/SkinMessageBoxes.h"
#include "skin/forms/DialogChildren.h"
#include "skin/forms/DialogSystemMenu.h"
#include "skin/forms/acDialogWnd.h"
#include "skin/paint/BackgroundQuery.h"
#include "tests/skin/forms/HookFixture.h"
#include "tests/skin/forms/MenuScript.h"
#include "tests/support/Golden.h"
#include "tests/support/WindowRegion.h"

namespace skin::test {
namespace {

using Button = win::InputEvent::Button;

// What reaches the dialog's own procedure, behind the adapter. System commands are recorded and not
// carried out, so that a dialog stays as it is for the next step.
struct Received {
  std::vector<win::WPARAM> commands;
  std::vector<win::WPARAM> hitCodes;  // of WM_NCMOUSEMOVE: what the screen took the point for
  int leftReleases = 0;
  std::vector<int> ownerDrawModes;  // the background mode of each owner-drawn static's DC
  bool keepsRegion = false;         // answers the skin's region question with "keep mine"
  bool failsActivation = false;     // raises from WM_NCACTIVATE
};
Received g_received;
win::WNDPROC g_dialogClassProc = nullptr;

win::LRESULT RecordingDialogProc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  switch (msg) {
    case win::WM_SYSCOMMAND: g_received.commands.push_back(wp & 0xFFF0); return 0;
    case win::WM_NCMOUSEMOVE: g_received.hitCodes.push_back(wp); break;
    case win::WM_LBUTTONUP: ++g_received.leftReleases; break;
    case win::WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const win::DRAWITEMSTRUCT*>(lp);
      if (item.CtlType != win::ODT_STATIC) break;
      g_received.ownerDrawModes.push_back(win::GetBkMode(item.hDC));
      win::RECT r = item.rcItem;
      win::DrawTextA(item.hDC, "Drawn by the dialog", -1, &r, win::DT_SINGLELINE | win::DT_VCENTER);
      return win::TRUE;
    }
    case win::WM_NCACTIVATE:
      if (g_received.failsActivation) throw std::runtime_error("activation failed");
      break;
    case KeepRegionQuery:
      if (g_received.keepsRegion && wp == KeepRegionAnswer) return KeepRegionAnswer;
      break;
  }
  return win::CallWindowProcA(g_dialogClassProc, wnd, msg, wp, lp);
}

constexpr win::DWORD kSizeable =
    win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU | win::WS_THICKFRAME | win::WS_MINIMIZEBOX | win::WS_MAXIMIZEBOX;
constexpr win::DWORD kModalFrame = win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU | win::DS_MODALFRAME;

// The fixture Base (the hook under a main form, on one skin or on each) with dialogs and the mouse.
template <class Base>
class DialogFrameOf : public Base {
 protected:
  void TearDown() override {
    for (win::HWND d : m_dialogs)
      if (win::IsWindow(d)) win::DestroyWindow(d);
    g_received = {};
    Base::TearDown();
  }

  // A foreign dialog of these styles, 240 x 150 at (320, 240) with an OK button, its own procedure
  // recording; shown, activated and skinned unless `show` is false.
  win::HWND Dialog(win::DWORD style, bool show = true, win::DWORD exStyle = 0) {
    const win::HWND dialog = win::CreateWindowExA(exStyle, "#32770", "Foreign", style, 320, 240, 240, 150, nullptr,
                                                  nullptr, nullptr, nullptr);
    win::CreateWindowExA(0, "Button", "OK", win::WS_CHILD | win::WS_VISIBLE, 80, 70, 75, 23, dialog,
                         reinterpret_cast<win::HMENU>(win::IDOK), nullptr, nullptr);
    g_dialogClassProc = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtrA(dialog, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&RecordingDialogProc)));
    m_dialogs.push_back(dialog);
    if (show) Show(dialog);
    return dialog;
  }
  void Show(win::HWND dialog) {
    win::ShowWindow(dialog, win::SW_SHOW);
    win::SetActiveWindow(dialog);
    this->Pump();
  }
  static TacDialogWnd& AdapterOf(win::HWND dialog) {
    TacProvider* record = FindProviderOfWindow(dialog);
    if (!record || !record->DialogWnd) throw std::runtime_error("the dialog is not skinned");
    return *record->DialogWnd;
  }
  // A point of the dialog's window on the screen.
  static win::POINT At(win::HWND dialog, int x, int y) {
    win::RECT r{};
    win::GetWindowRect(dialog, &r);
    return {r.left + x, r.top + y};
  }
  // The middle of a title button on the screen.
  static win::POINT Middle(win::HWND dialog, const DialogTitleButton& button) {
    const cl::TRect& r = button.Rect;
    return At(dialog, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // A point of the caption band just right of the icon.
  static win::POINT CaptionMiddle(win::HWND dialog) {
    TacDialogWnd& a = AdapterOf(dialog);
    return At(dialog, a.FrameWidth() + win::GetSystemMetrics(win::SM_CXSMICON) + 8,
              (a.CaptionHeight() + a.FrameHeight()) / 2);
  }
  // What the dialog's own procedure answers for a screen point.
  static win::WPARAM DialogsOwnHit(win::HWND dialog, win::POINT p) {
    return static_cast<win::WPARAM>(
        win::CallWindowProcA(g_dialogClassProc, dialog, win::WM_NCHITTEST, 0,
                             win::MAKELPARAM(static_cast<win::WORD>(p.x), static_cast<win::WORD>(p.y))));
  }
  void Move(win::POINT p) {
    this->screen->MoveMouse(p.x, p.y);
    this->Pump();
  }
  void Press(Button b, win::POINT p) {
    this->screen->Press(b, p.x, p.y);
    this->Pump();
  }
  void Release(Button b, win::POINT p) {
    this->screen->Release(b, p.x, p.y);
    this->Pump();
  }
  void Click(Button b, win::POINT p) {
    Move(p);
    Press(b, p);
    Release(b, p);
    // The next click is not a double click.
    this->clock.Advance(2000);
  }

 private:
  std::vector<win::HWND> m_dialogs;
};

using DialogFrame = DialogFrameOf<SkinHook>;
using DialogFrameOnEverySkin = DialogFrameOf<SkinHookOnEverySkin>;

TEST_F(DialogFrame, TheTitleBarAnswersForItsPartsAndLeavesTheRestToTheDialog) {
  const win::HWND dialog = Dialog(kSizeable, true, win::WS_EX_CONTEXTHELP);
  TacDialogWnd& a = AdapterOf(dialog);
  const int band = (a.CaptionHeight() + a.FrameHeight()) / 2;
  constexpr win::WPARAM kDialogs = 0;  // the dialog's own answer
  struct Case {
    const char* name;
    win::POINT at;
    win::WPARAM hit;
    int hot;
  };
  const Case cases[] = {
      {"icon", At(dialog, a.FrameWidth() + 2, band), win::HTSYSMENU, win::HTSYSMENU},
      {"close", Middle(dialog, a.CloseButton()), win::HTCLOSE, win::HTCLOSE},
      {"maximise", Middle(dialog, a.MaxButton()), win::HTMAXBUTTON, win::HTMAXBUTTON},
      {"minimise", Middle(dialog, a.MinButton()), win::HTMINBUTTON, win::HTMINBUTTON},
      {"help", Middle(dialog, a.HelpButton()), win::HTHELP, win::HTHELP},
      {"caption", CaptionMiddle(dialog), win::HTCAPTION, 0},
      {"left border in the button band", At(dialog, 0, band), kDialogs, 0},
      {"right border", At(dialog, 239, 100), kDialogs, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_received.hitCodes.clear();
    Move(c.at);
    ASSERT_FALSE(g_received.hitCodes.empty());
    EXPECT_EQ(g_received.hitCodes.back(), c.hit == kDialogs ? DialogsOwnHit(dialog, c.at) : c.hit);
    EXPECT_EQ(a.HotButton(), c.hot);
  }
}

// A title button the skin has no glyph for is never drawn: its place on the bar is empty, and the
// left edge of the bar is the frame's.
TEST_F(DialogFrame, AButtonNeverDrawnAnswersNowhere) {
  const win::HWND dialog = Dialog(kModalFrame, false, win::WS_EX_CONTEXTHELP);
  // The skin of this test's own manager loses its help glyphs.
  TsLoadedSkin& skin = const_cast<TsLoadedSkin&>(form->Manager->Skin());
  for (const char* name : {"SICONHELP", "BICONHELP"})
    if (const int help = skin.FindGlobalMaskIndex(name); help >= 0)
      skin.ma[static_cast<std::size_t>(help)].PropertyName = "NOHELP";
  Show(dialog);
  TacDialogWnd& a = AdapterOf(dialog);
  const int band = (a.CaptionHeight() + a.FrameHeight()) / 2;
  g_received.hitCodes.clear();
  ASSERT_EQ(a.HelpButton().Rect, (cl::TRect{}));
  Move(At(dialog, 0, band));
  ASSERT_FALSE(g_received.hitCodes.empty());
  EXPECT_EQ(g_received.hitCodes.back(), DialogsOwnHit(dialog, At(dialog, 0, band)));
  EXPECT_EQ(a.HotButton(), 0);
}

// A zoomed dialog lets the mouse through its outer rim below the caption: 2 pixels at the left, 4 at
// the right and bottom.
TEST_F(DialogFrame, AZoomedDialogLetsTheMouseThroughItsRim) {
  const win::HWND dialog = Dialog(kSizeable);
  win::ShowWindow(dialog, win::SW_MAXIMIZE);
  Pump();
  win::RECT r{};
  win::GetWindowRect(dialog, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  struct Case {
    int x, y;
    bool through;
  };
  const Case cases[] = {{1, 200, true},          {2, 200, false},         {width - 4, 200, true},
                        {width - 5, 200, false}, {200, height - 4, true}, {200, height - 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    const win::POINT p = At(dialog, c.x, c.y);
    EXPECT_EQ(win::SendMessageA(dialog, win::WM_NCHITTEST, 0, win::MAKELPARAM(p.x, p.y)) == win::HTTRANSPARENT,
              c.through);
  }
}

// A title button acts when the left button is released on it after a press on it; a release with
// keys or other buttons held is the dialog's like any other.
TEST_F(DialogFrame, TitleButtonsActOnReleaseAfterAPressOnThem) {
  enum Gesture { ClickOn, PressOffRelease, PressMoveRelease, ReleaseOnBandEdge, CtrlClickClient };
  struct Case {
    const char* name;
    Gesture gesture;
    int button;  // hit code of the title button
    std::vector<win::WPARAM> commands;
    int releasesReaching;
  };
  const Case cases[] = {
      {"a click on close", ClickOn, win::HTCLOSE, {win::SC_CLOSE}, 0},
      {"a click on minimise", ClickOn, win::HTMINBUTTON, {win::SC_MINIMIZE}, 0},
      {"a click on maximise", ClickOn, win::HTMAXBUTTON, {win::SC_MAXIMIZE}, 0},
      {"a press on close, released on the caption", PressOffRelease, win::HTCLOSE, {}, 0},
      {"a press on minimise, released on close", PressMoveRelease, win::HTMINBUTTON, {}, 0},
      // The band's last row is the button's for the hit test, and just outside its rectangle.
      {"a press on minimise, released on the band's edge below it", ReleaseOnBandEdge, win::HTMINBUTTON, {}, 0},
      {"a click in the client with Ctrl held", CtrlClickClient, 0, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const win::HWND dialog = Dialog(kSizeable);
    TacDialogWnd& a = AdapterOf(dialog);
    const DialogTitleButton& button = c.button == win::HTCLOSE       ? a.CloseButton()
                                      : c.button == win::HTMINBUTTON ? a.MinButton()
                                                                     : a.MaxButton();
    g_received = {};
    switch (c.gesture) {
      case ClickOn: Click(Button::Left, Middle(dialog, button)); break;
      case PressOffRelease:
        Move(Middle(dialog, button));
        Press(Button::Left, Middle(dialog, button));
        Move(CaptionMiddle(dialog));
        Release(Button::Left, CaptionMiddle(dialog));
        break;
      case PressMoveRelease:
        Move(Middle(dialog, button));
        Press(Button::Left, Middle(dialog, button));
        Move(Middle(dialog, a.CloseButton()));
        Release(Button::Left, Middle(dialog, a.CloseButton()));
        break;
      case ReleaseOnBandEdge: {
        const win::POINT edge = At(dialog, (button.Rect.left + button.Rect.right) / 2, button.Rect.bottom);
        Move(Middle(dialog, button));
        Press(Button::Left, Middle(dialog, button));
        g_received.hitCodes.clear();
        Move(edge);
        ASSERT_EQ(g_received.hitCodes, std::vector<win::WPARAM>{win::HTMINBUTTON});
        Release(Button::Left, edge);
        break;
      }
      case CtrlClickClient:
        screen->KeyDown(win::VK_CONTROL);
        Click(Button::Left, At(dialog, 40, 100));
        screen->KeyUp(win::VK_CONTROL);
        Pump();
        break;
    }
    EXPECT_EQ(g_received.commands, c.commands);
    EXPECT_EQ(g_received.leftReleases, c.releasesReaching);
    clock.Advance(2000);
    win::DestroyWindow(dialog);
  }
}

// A title button pressed on one dialog and the left button released in the client of another, with
// Shift and the middle button held (key flags that read as the close code): the second dialog gets
// its release and is not closed.
TEST_F(DialogFrame, AReleaseInTheClientIsNeverTakenForATitleButton) {
  const win::HWND first = Dialog(kSizeable);
  const win::HWND second = Dialog(kModalFrame, false);
  // Only a dialog with a tool bar is skinned while another is up.
  win::CreateWindowExA(0, "ToolbarWindow32", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0, 100, 24, second, nullptr,
                       nullptr, nullptr);
  win::SetWindowPos(second, nullptr, 620, 240, 0, 0, win::SWP_NOSIZE | win::SWP_NOZORDER);
  Show(second);
  ASSERT_TRUE(FindProviderOfWindow(second) && FindProviderOfWindow(second)->DialogWnd);
  g_received = {};
  const win::POINT minimise = Middle(first, AdapterOf(first).MinButton());
  Move(minimise);
  Press(Button::Left, minimise);
  const win::POINT client = At(second, 40, 100);
  Move(client);
  Press(Button::Middle, client);
  screen->KeyDown(win::VK_SHIFT);
  Release(Button::Left, client);
  screen->KeyUp(win::VK_SHIFT);
  Release(Button::Middle, client);
  EXPECT_EQ(g_received.commands, std::vector<win::WPARAM>{});
  EXPECT_EQ(g_received.leftReleases, 1);
  EXPECT_TRUE(win::IsWindow(second));
}

TEST_F(DialogFrame, DoubleClicksOnTheCaptionAndTheIcon) {
  struct Case {
    const char* name;
    win::DWORD style;
    bool onIcon;
    std::vector<win::WPARAM> commands;
  };
  const Case cases[] = {
      {"caption of a sizeable dialog", kSizeable, false, {win::SC_MAXIMIZE}},
      {"caption of a dialog that cannot maximise", kModalFrame, false, {}},
      {"icon", kModalFrame, true, {win::SC_CLOSE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const win::HWND dialog = Dialog(c.style);
    TacDialogWnd& a = AdapterOf(dialog);
    const win::POINT p =
        c.onIcon ? At(dialog, a.FrameWidth() + 2, (a.CaptionHeight() + a.FrameHeight()) / 2) : CaptionMiddle(dialog);
    MenuScript menus;  // a press on the icon drops the system menu: the script closes it
    Move(p);
    g_received = {};
    for (int i = 0; i < 2; ++i) {
      screen->Press(Button::Left, p.x, p.y);
      screen->Release(Button::Left, p.x, p.y);
    }
    Pump();
    // A press on the caption may start the dialog's own move; only the commands of the double click count.
    std::erase_if(g_received.commands, [](win::WPARAM w) { return w == win::SC_MOVE; });
    EXPECT_EQ(g_received.commands, c.commands);
    clock.Advance(2000);
    win::DestroyWindow(dialog);
  }
}

// A click on the caption of a zoomed dialog that is not active gives it the focus.
TEST_F(DialogFrame, AClickOnTheCaptionOfAnInactiveZoomedDialogGivesItTheFocus) {
  const win::HWND dialog = Dialog(kSizeable);
  win::ShowWindow(dialog, win::SW_MAXIMIZE);
  Pump();
  win::SetActiveWindow(form->Handle());
  Pump();
  ASSERT_FALSE(AdapterOf(dialog).IsActive());
  ASSERT_NE(win::GetFocus(), dialog);
  Click(Button::Left, CaptionMiddle(dialog));
  EXPECT_EQ(win::GetActiveWindow(), dialog);
  const win::HWND focus = win::GetFocus();
  EXPECT_TRUE(focus == dialog || win::IsChild(dialog, focus));
}

// An owner-drawn static is drawn by the dialog on the skinned background: its DC comes transparent, and
// the text shows no block of its own behind it.
TEST_P(DialogFrameOnEverySkin, AnOwnerDrawnStaticIsDrawnOnTheSkinnedBackground) {
  const win::HWND dialog = Dialog(kModalFrame, false);
  win::CreateWindowExA(0, "Static", "", win::WS_CHILD | win::WS_VISIBLE | win::SS_OWNERDRAW, 10, 10, 210, 20, dialog,
                       reinterpret_cast<win::HMENU>(7), nullptr, nullptr);
  Show(dialog);
  ASSERT_FALSE(g_received.ownerDrawModes.empty());
  for (int mode : g_received.ownerDrawModes) EXPECT_EQ(mode, win::TRANSPARENT);
  win::Surface* surface = screen->GetSurface(dialog);
  ASSERT_NE(surface, nullptr);
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(*surface), Golden("dialog-owner-drawn-static")));
}

INSTANTIATE_TEST_SUITE_P(AllSkins, DialogFrameOnEverySkin, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

// Children that ask for their background get the dialog's cache with the client's place in it (Linen's
// dialog is a gradient, so the answer is the cache).
TEST_F(DialogFrame, ChildrenFindTheirBackgroundBelowTheFrame) {
  vesp::test::ScopedSkinFolder skins;
  form->Manager->SetSkinDirectory(vesp::test::ProgramSkinDirectory);
  form->Manager->SetSkinName("Linen");
  Pump();
  const win::HWND dialog = Dialog(kSizeable);
  win::RECT window{}, client{};
  win::GetWindowRect(dialog, &window);
  win::GetClientRect(dialog, &client);
  TacDialogWnd& a = AdapterOf(dialog);
  const int left = (window.right - window.left - client.right) / 2;
  const int top = (window.bottom - window.top - client.bottom) - a.FrameHeight();
  BackgroundQuery query;
  SendSkinCommand(dialog, CmdGetBackground, reinterpret_cast<win::LPARAM>(&query));
  ASSERT_EQ(query.Kind, BackgroundBitmap);
  EXPECT_EQ(query.OffsetX, left);
  EXPECT_EQ(query.OffsetY, top);
  const win::LRESULT offset = SendSkinCommand(dialog, CmdGetClientOffset, 0);
  EXPECT_EQ(win::LOWORD(offset), left);
  EXPECT_EQ(win::HIWORD(offset), top);
}

// The skin cuts the corners of its frame out of the dialog's region, unless the dialog answers that it
// keeps its own.
TEST_F(DialogFrame, TheDialogKeepsItsOwnRegionWhenItSaysSo) {
  for (const bool keeps : {false, true}) {
    SCOPED_TRACE(keeps ? "keeps its own" : "takes the skin's");
    g_received.keepsRegion = keeps;
    const win::HWND dialog = Dialog(kSizeable, false);
    win::SetWindowRgn(dialog, win::CreateRectRgn(10, 0, 240, 150), win::FALSE);
    Show(dialog);
    ASSERT_TRUE(FindProviderOfWindow(dialog));
    EXPECT_EQ(vesp::test::ShownByWindow(dialog, 5, 75), !keeps) << "the dialog's own cut";
    EXPECT_EQ(vesp::test::ShownByWindow(dialog, 0, 0), false) << "a corner";
    win::DestroyWindow(dialog);
  }
}

// The adapter holds the dialog's redrawing while the dialog's own procedure takes a change of activation;
// a procedure that raises (the window procedure hands the error to the application) leaves the dialog
// shown all the same.
TEST_F(DialogFrame, ADialogThatFailsItsActivationStaysShown) {
  const win::HWND dialog = Dialog(kModalFrame);
  ASSERT_TRUE(FindProviderOfWindow(dialog));
  g_received.failsActivation = true;
  win::SendMessageA(dialog, win::WM_NCACTIVATE, win::FALSE, 0);
  g_received.failsActivation = false;
  EXPECT_TRUE(win::IsWindowVisible(dialog));
}

// The skin turned off gives the dialog back its system menu and its region; turned on again, the
// dialog has its title buttons and Close in its menu as the first time.
TEST_F(DialogFrame, TheSkinOffAndOnWithADialogUp) {
  const win::HWND dialog = Dialog(kSizeable, false);
  const auto style = [&] { return static_cast<win::DWORD>(win::GetWindowLongA(dialog, win::GWL_STYLE)); };
  const win::DWORD before = style();
  Show(dialog);
  const auto shown = [&] { return vesp::test::ShownByWindow(dialog, 0, 0); };
  TacDialogWnd* a = &AdapterOf(dialog);
  ASSERT_FALSE(shown()) << "the skin cuts the corner";
  const cl::TRect close = a->CloseButton().Rect;
  ASSERT_GT(close.right, close.left);
  form->Manager->SetActive(false);
  Pump();
  EXPECT_EQ(FindProviderOfWindow(dialog), nullptr);
  EXPECT_EQ(style() & ~win::WS_VISIBLE, before);
  win::HRGN region = win::CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(win::GetWindowRgn(dialog, region), win::ERROR) << "no region, as before the skin";
  win::DeleteObject(region);
  form->Manager->SetActive(true);
  win::SetActiveWindow(form->Handle());
  Pump();
  win::SetActiveWindow(dialog);
  Pump();
  a = &AdapterOf(dialog);
  EXPECT_TRUE(a->HasStyle(win::WS_SYSMENU));
  EXPECT_EQ(a->CloseButton().Rect, close);
  a->SystemMenu()->UpdateDialogSystemMenu();
  EXPECT_TRUE(a->SystemMenu()->miClose->Visible());
  EXPECT_FALSE(shown());
}

// Each change of the dialog's look paints its frame and its children once: the region, when its shape
// stays, is not set again (which would paint them all once more).
TEST_F(DialogFrame, ARebuildRepaintsTheFrameAndTheChildrenOnce) {
  static int childPaints = 0, framePaints = 0;
  static win::WNDPROC adapterProc = nullptr;
  win::WNDCLASSA wc{};
  wc.lpfnWndProc = [](win::HWND w, win::UINT msg, win::WPARAM wp, win::LPARAM lp) -> win::LRESULT {
    if (msg == win::WM_PAINT) ++childPaints;
    return win::DefWindowProcA(w, msg, wp, lp);
  };
  wc.lpszClassName = "PaintCounter";
  win::RegisterClassA(&wc);
  const win::HWND dialog = Dialog(kSizeable, false);
  win::CreateWindowExA(0, "PaintCounter", "", win::WS_CHILD | win::WS_VISIBLE, 10, 10, 50, 20, dialog, nullptr, nullptr,
                       nullptr);
  Show(dialog);
  // In front of the adapter, which paints the frame itself.
  adapterProc = reinterpret_cast<win::WNDPROC>(win::SetWindowLongPtrA(
      dialog, win::GWL_WNDPROC,
      reinterpret_cast<win::LONG_PTR>(+[](win::HWND w, win::UINT msg, win::WPARAM wp, win::LPARAM lp) -> win::LRESULT {
        if (msg == win::WM_NCPAINT) ++framePaints;
        return win::CallWindowProcA(adapterProc, w, msg, wp, lp);
      })));
  const struct {
    const char* name;
    std::function<void()> change;
    int framePaints;
  } changes[] = {
      {"deactivated", [&] { win::SetActiveWindow(form->Handle()); }, 1},
      {"activated", [&] { win::SetActiveWindow(dialog); }, 1},
      // The new size's shape is set once, and that paints the frame again.
      {"resized", [&] { win::SetWindowPos(dialog, nullptr, 0, 0, 260, 170, win::SWP_NOMOVE | win::SWP_NOZORDER); }, 2},
      {"told its children changed", [&] { win::SendMessageA(dialog, DialogChildrenChanged, 0, 0); }, 1},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    childPaints = framePaints = 0;
    c.change();
    Pump();
    EXPECT_EQ(childPaints, 1);
    EXPECT_EQ(framePaints, c.framePaints);
  }
  win::SetWindowLongPtrA(dialog, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(adapterProc));
}

// The skin library's own box comes up where it was asked to, owned by the application window.
TEST_F(DialogFrame, TheMessageBoxComesUpWhereAskedOwnedByTheApplication) {
  struct Seen {
    win::RECT placed{};
    win::HWND owner = nullptr;
    bool skinned = false;
  } seen;
  // The box's idle steps reach its owner, the application window.
  static std::function<void(win::HWND)> step;
  static win::WNDPROC applicationProc = nullptr;
  step = [&](win::HWND box) {
    seen.placed = screen->PlacedAt(box);
    seen.owner = win::GetWindow(box, win::GW_OWNER);
    seen.skinned = FindProviderOfWindow(box) != nullptr;
    screen->KeyDown(win::VK_RETURN, '\r');
    screen->KeyUp(win::VK_RETURN);
    step = nullptr;
  };
  // The fixture answers boxes without showing them; this one must come up.
  PlatformMessageBox = [](win::HWND owner, const String& text, const String& caption, win::UINT flags) {
    return win::MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
  };
  const win::HWND application = Application->Handle();
  applicationProc = reinterpret_cast<win::WNDPROC>(win::SetWindowLongPtrA(
      application, win::GWL_WNDPROC,
      reinterpret_cast<win::LONG_PTR>(+[](win::HWND w, win::UINT msg, win::WPARAM wp, win::LPARAM lp) -> win::LRESULT {
        if (msg == win::WM_ENTERIDLE && step) step(reinterpret_cast<win::HWND>(lp));
        return win::CallWindowProcA(applicationProc, w, msg, wp, lp);
      })));
  EXPECT_EQ(ShowSkinMessageBoxAt("", "Placed.", MessageKind::Information, MessageButton::OK, 0, 130, 90, ""),
            win::IDOK);
  win::SetWindowLongPtrA(application, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(applicationProc));
  EXPECT_TRUE(seen.skinned);
  EXPECT_EQ(seen.owner, application);
  EXPECT_EQ(seen.placed.left, 130);
  EXPECT_EQ(seen.placed.top, 90);
}

}  // namespace
}  // namespace skin::test
