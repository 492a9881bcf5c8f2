// Foreign dialogs under the skin hook: the message box, dialogs of each border kind, the tab-control
// rule, and what a skinned dialog gives back when it goes.
#include "platform/controls/Button.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/display/Surface.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PixelView.h"
#include "platform/system/GuiResources.h"
#include "platform/window/Activation.h"
#include "skin/data/WindowHook.h"
#include "skin/forms/acDialogWnd.h"
#include "tests/skin/forms/HookFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {
namespace {

using DialogHook = SkinHook;

// A foreign dialog window of the given styles, 240 x 150, with a push button.
win::HWND MakeDialog(win::DWORD style, const char* caption = "Foreign") {
  const win::HWND dialog =
      win::CreateWindowExA(0, "#32770", caption, style, 320, 240, 240, 150, nullptr, nullptr, nullptr, nullptr);
  win::CreateWindowExA(0, "Button", "OK", win::WS_CHILD | win::WS_VISIBLE | win::BS_DEFPUSHBUTTON, 80, 70, 75, 23,
                       dialog, reinterpret_cast<win::HMENU>(win::IDOK), nullptr, nullptr);
  return dialog;
}

TEST_F(DialogHook, TheMessageBoxComesUpSkinnedAndItsRecordGoesWithIt) {
  bool seen = false;
  IdleScript() = {[&](win::HWND box) {
    seen = true;
    TacProvider* record = FindProviderOfWindow(box);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->DialogWnd);
    EXPECT_EQ(record->DialogWnd->BorderKind(), bkModalFrame);
    EXPECT_TRUE(Handled(box));
    EXPECT_TRUE(Handled(win::GetDlgItem(box, win::IDOK)));
    win::Surface* surface = screen->GetSurface(box);
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(*surface), "skin/forms/message-box-pulsar.png"));
    screen->KeyDown(win::VK_RETURN, '\r');
    screen->KeyUp(win::VK_RETURN);
  }};
  EXPECT_EQ(win::MessageBoxA(owner, "This program is already running.", "Vesperine", win::MB_OK), win::IDOK);
  EXPECT_TRUE(seen);
  // A modal-frame dialog's record goes with its window, and a box after it is skinned again.
  EXPECT_EQ(ProviderCount(), 0u);
  seen = false;
  IdleScript() = {[&](win::HWND box) {
    seen = true;
    EXPECT_TRUE(Handled(box));
    screen->KeyDown(win::VK_RETURN, '\r');
    screen->KeyUp(win::VK_RETURN);
  }};
  win::MessageBoxA(owner, "Again.", "Vesperine", win::MB_OK);
  EXPECT_TRUE(seen);
  EXPECT_EQ(ProviderCount(), 0u);
}

TEST_F(DialogHook, EachBorderKindPaintsItsFrameActiveAndInactive) {
  struct Case {
    const char* name;
    win::DWORD style;
    TacBorderKind kind;
  };
  const win::DWORD shown = win::WS_POPUP | win::WS_VISIBLE;
  const Case cases[] = {
      {"modal-frame", shown | win::WS_CAPTION | win::WS_SYSMENU | win::DS_MODALFRAME, bkModalFrame},
      {"popup", shown | win::WS_THICKFRAME, bkPopup},
      {"sizeable",
       shown | win::WS_CAPTION | win::WS_SYSMENU | win::WS_THICKFRAME | win::WS_MINIMIZEBOX | win::WS_MAXIMIZEBOX,
       bkSizeable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const win::HWND dialog = MakeDialog(c.style);
    win::SetActiveWindow(dialog);
    Pump();
    TacProvider* record = FindProviderOfWindow(dialog);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->DialogWnd);
    EXPECT_EQ(record->DialogWnd->BorderKind(), c.kind);
    EXPECT_TRUE(Handled(win::GetDlgItem(dialog, win::IDOK)));
    win::Surface* surface = screen->GetSurface(dialog);
    ASSERT_NE(surface, nullptr);
    const std::string name = std::string("skin/forms/dialog-") + c.name;
    EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(*surface), name + "-active-pulsar.png"));
    win::SetActiveWindow(form->Handle());
    Pump();
    EXPECT_FALSE(record->DialogWnd->IsActive());
    EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(*surface), name + "-inactive-pulsar.png"));
    win::DestroyWindow(dialog);
    EXPECT_EQ(FindProviderOfWindow(dialog), nullptr);
  }
  EXPECT_EQ(ProviderCount(), 0u);
}

TEST_F(DialogHook, ATabControlOfTheOneRefusedSizeKeepsTheWholeDialogPlain) {
  struct Case {
    int width, height;
    bool skinned;
  };
  for (const Case c : {Case{470, 349, false}, Case{471, 349, true}, Case{470, 350, true}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const win::HWND dialog =
        win::CreateWindowExA(0, "#32770", "Tabs", win::WS_POPUP | win::WS_CAPTION | win::DS_MODALFRAME, 100, 100, 520,
                             420, nullptr, nullptr, nullptr, nullptr);
    // The tab control sits in a nested dialog, after a button: the walk meets the button first.
    const win::HWND button = win::CreateWindowExA(0, "Button", "Go", win::WS_CHILD | win::WS_VISIBLE, 4, 4, 60, 20,
                                                  dialog, nullptr, nullptr, nullptr);
    const win::HWND page = win::CreateWindowExA(0, "#32770", "", win::WS_CHILD | win::WS_VISIBLE, 4, 30, 500, 370,
                                                dialog, nullptr, nullptr, nullptr);
    win::CreateWindowExA(0, "SysTabControl32", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0, c.width, c.height, page,
                         nullptr, nullptr, nullptr);
    EXPECT_EQ(AttachProviderToWindow(dialog), c.skinned);
    EXPECT_EQ(Handled(dialog), c.skinned);
    EXPECT_EQ(Handled(button), c.skinned);
    EXPECT_EQ(ProviderCount(), c.skinned ? 1u : 0u);
    win::DestroyWindow(dialog);
    EXPECT_EQ(ProviderCount(), 0u);
  }
}

TEST_F(DialogHook, TheDialogKeepsOneBackgroundBrushAndDropsItOnASkinChange) {
  const win::HWND dialog = MakeDialog(win::WS_POPUP | win::WS_VISIBLE | win::WS_CAPTION | win::DS_MODALFRAME);
  win::SetActiveWindow(dialog);
  Pump();
  ASSERT_TRUE(Handled(dialog));
  const auto ask = [&] { return reinterpret_cast<win::HBRUSH>(win::SendMessageA(dialog, win::WM_CTLCOLORDLG, 0, 0)); };
  const win::HBRUSH first = ask();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ask(), first);
  SendSkinCommand(dialog, CmdSetNewSkin, reinterpret_cast<win::LPARAM>(form->Manager));
  EXPECT_EQ(win::GetObjectType(first), 0u) << "the old brush is freed";
  const win::HBRUSH second = ask();
  EXPECT_NE(second, nullptr);
  win::DestroyWindow(dialog);
  EXPECT_EQ(win::GetObjectType(second), 0u) << "the brush goes with the dialog";
}

TEST_F(DialogHook, TheManagerReachesTheSkinnedDialogsOnScreen) {
  const win::HWND dialog = MakeDialog(win::WS_POPUP | win::WS_VISIBLE | win::WS_CAPTION | win::DS_MODALFRAME);
  win::SetActiveWindow(dialog);
  Pump();
  ASSERT_TRUE(Handled(dialog));
  EXPECT_EQ(VisibleHookedDialogs(), std::vector<win::HWND>{dialog});
  win::ShowWindow(dialog, win::SW_HIDE);
  EXPECT_TRUE(VisibleHookedDialogs().empty());
  win::ShowWindow(dialog, win::SW_SHOW);
  form->Manager->SetActive(false);
  EXPECT_TRUE(VisibleHookedDialogs().empty()) << "the records go with the skin";
  EXPECT_FALSE(Handled(dialog));
  win::DestroyWindow(dialog);
}

TEST_F(DialogHook, WhileASkinnedDialogIsShownAnotherIsTakenOnlyWithAToolBar) {
  const win::DWORD style = win::WS_POPUP | win::WS_VISIBLE | win::WS_CAPTION | win::DS_MODALFRAME;
  const win::HWND first = MakeDialog(style);
  win::SetActiveWindow(first);
  Pump();
  ASSERT_TRUE(Handled(first));
  const win::HWND plain = MakeDialog(style);
  EXPECT_FALSE(AttachProviderToWindow(plain));
  const win::HWND withBar = MakeDialog(style);
  win::CreateWindowExA(0, "ToolbarWindow32", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0, 100, 24, withBar, nullptr,
                       nullptr, nullptr);
  EXPECT_TRUE(AttachProviderToWindow(withBar));
  for (win::HWND w : {first, plain, withBar}) win::DestroyWindow(w);
  EXPECT_EQ(ProviderCount(), 0u);
}

TEST_F(DialogHook, AThousandSkinnedMessageBoxesAndPopupsLeaveNoObjectBehind) {
  const auto showBox = [&] {
    bool skinned = false;
    IdleScript() = {[&](win::HWND box) {
      skinned = Handled(box);
      screen->KeyDown(win::VK_RETURN, '\r');
      screen->KeyUp(win::VK_RETURN);
    }};
    EXPECT_EQ(win::MessageBoxA(owner, "This program is already running.", "Vesperine", win::MB_OK), win::IDOK);
    return skinned;
  };
  // A pop-up without caption keeps its own region: the one made for it must go again.
  const auto showPopup = [&] {
    const win::HWND popup = MakeDialog(win::WS_POPUP | win::WS_VISIBLE | win::WS_BORDER);
    win::SetActiveWindow(popup);
    Pump();
    const bool skinned = Handled(popup);
    win::DestroyWindow(popup);
    return skinned;
  };
  // The first of each fills what lives on (fonts, glyph pictures of the skin).
  ASSERT_TRUE(showBox());
  ASSERT_TRUE(showPopup());
  const win::HANDLE self = win::GetCurrentProcess();
  const win::DWORD gdi = win::GetGuiResources(self, win::GR_GDIOBJECTS);
  const win::DWORD user = win::GetGuiResources(self, win::GR_USEROBJECTS);
  ASSERT_GT(gdi, 0u);
  ASSERT_GT(user, 0u);
  int skinned = 0;
  for (int i = 0; i < 1000; ++i) skinned += showBox() + showPopup();
  EXPECT_EQ(skinned, 2000);
  EXPECT_EQ(win::GetGuiResources(self, win::GR_GDIOBJECTS), gdi);
  EXPECT_EQ(win::GetGuiResources(self, win::GR_USEROBJECTS), user);
  EXPECT_EQ(ProviderCount(), 0u);
}

}  // namespace
}  // namespace skin::test
