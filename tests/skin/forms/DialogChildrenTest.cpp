// The children of a foreign dialog under the skin hook: the adapter each kind of child gets, when
// the dialog walks its children again, and that an adapter goes with its window.
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Colors.h"
#include "platform/controls/Button.h"
#include "platform/gdi/Gdi.h"
#include "platform/system/GuiResources.h"
#include "platform/window/Painting.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/acSpinWnd.h"
#include "skin/data/sMaskData.h"
#include "skin/forms/DialogChildren.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/sCommonData.h"
#include "tests/skin/forms/HookFixture.h"
#include "tests/support/SurfacePixel.h"

namespace skin::test {
namespace {

// A foreign program's own window classes of the names the walk knows.
const char* const kForeignClasses[] = {"TPanel",      "TSilentPaintPanel",         "ComboBoxEx32", "SysLink",
                                       "Link Window", "My_SHBrowseForFolder_View", "RichEdit20A"};

void RegisterForeignClasses() {
  for (const char* name : kForeignClasses) {
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = win::DefWindowProcA;
    wc.lpszClassName = name;
    win::RegisterClassA(&wc);
  }
}

class DialogChildren : public SkinHook {
 protected:
  void SetUp() override {
    SkinHook::SetUp();
    RegisterForeignClasses();
  }
  void TearDown() override {
    for (win::HWND d : dialogs) win::DestroyWindow(d);
    SkinHook::TearDown();
  }
  win::HWND MakeDialog() {
    dialogs.push_back(win::CreateWindowExA(0, "#32770", "Foreign", win::WS_POPUP | win::WS_CAPTION | win::DS_MODALFRAME,
                                           100, 100, 400, 300, nullptr, nullptr, nullptr, nullptr));
    return dialogs.back();
  }
  static win::HWND MakeChild(win::HWND parent, const char* cls, win::DWORD style, int x = 10, int y = 10, int w = 80,
                             int h = 40) {
    return win::CreateWindowExA(0, cls, "Go", style, x, y, w, h, parent, nullptr, nullptr, nullptr);
  }
  // The dialog taken over by the hook, as its activation does it.
  TacProvider& Attach(win::HWND dialog) {
    EXPECT_TRUE(AttachProviderToWindow(dialog));
    TacProvider* record = FindProviderOfWindow(dialog);
    EXPECT_TRUE(record && record->DialogWnd);
    return *record;
  }
  static std::string AdapterClass(win::HWND wnd) {
    const TacMainWnd* adapter = GetAdapterOfWindow(wnd);
    return adapter ? adapter->ClassName() : "none";
  }

  std::vector<win::HWND> dialogs;
};

constexpr win::DWORD kChild = win::WS_CHILD | win::WS_VISIBLE;

struct KindCase {
  const char* cls;
  win::DWORD style;
  const char* adapter;
  const char* section;
};

// The classes and types of a foreign dialog's children and what each gets; a name written in any
// case is the same class.
const KindCase kKinds[] = {
    {"Static", kChild | 0x0 /* SS_LEFT */, "TacStaticWnd", "CHECKBOX"},
    {"Static", kChild | 0x3 /* SS_ICON */, "TacIconWnd", "CHECKBOX"},
    {"Static", kChild | 0x7 /* SS_BLACKFRAME */, "TacIconWnd", "CHECKBOX"},
    {"Static", kChild | 0x9 /* SS_WHITEFRAME */, "none", ""},
    {"Static", kChild | 0xE /* SS_BITMAP */, "TacIconWnd", "CHECKBOX"},
    {"Static", kChild | 0xF /* SS_ENHMETAFILE */, "TacIconWnd", "CHECKBOX"},
    {"Static", kChild | 0xD /* SS_OWNERDRAW */, "none", ""},
    {"#32770", kChild, "TacTransPanelWnd", "CHECKBOX"},
    // A panel that no control of the application stands behind is drawn as a group.
    {"TPanel", kChild, "TacDlgPanelWnd", "GROUPBOX"},
    {"TSilentPaintPanel", kChild, "TacDlgPanelWnd", "GROUPBOX"},
    {"Button", kChild | 0x7 /* BS_GROUPBOX */, "TacGroupBoxWnd", "GROUPBOX"},
    {"Button", kChild | 0x3 /* BS_AUTOCHECKBOX */, "TacCheckBoxWnd", "CHECKBOX"},
    {"Button", kChild | 0x9 /* BS_AUTORADIOBUTTON */, "TacCheckBoxWnd", "CHECKBOX"},
    {"Button", kChild | 0x1 /* BS_DEFPUSHBUTTON */, "TacBtnWnd", "BUTTON"},
    {"ComboBox", kChild | 0x3 /* CBS_DROPDOWNLIST */, "TacComboBoxWnd", "COMBOBOX"},
    {"ComboBoxEx32", kChild, "TacComboBoxWnd", "COMBOBOX"},
    {"ScrollBar", kChild, "TacSizerWnd", "CHECKBOX"},
    {"SysTabControl32", kChild, "TacTabControlWnd", "PAGECONTROL"},
    {"SysTabControl32", kChild | 0x2000 /* TCS_OWNERDRAWFIXED */, "none", ""},
    {"SysListView32", kChild, "TacListViewWnd", "EDIT"},
    {"msctls_updown32", kChild, "TacSpinWnd", "SPEEDBUTTON_SMALL"},
    {"ListBox", kChild, "TacEditWnd", "EDIT"},
    {"SysLink", kChild, "TacLinkWnd", "CHECKBOX"},
    {"Link Window", kChild, "TacLinkWnd", "CHECKBOX"},
    {"ToolbarWindow32", kChild, "TacToolBarWnd", "CHECKBOX"},
    {"ToolbarWindow32", kChild | 0x200 /* TBSTYLE_FLAT */, "TacToolBarWnd", "BAR"},
    {"Edit", kChild, "TacEditWnd", "EDIT"},
    {"SysTreeView32", kChild, "TacTreeViewWnd", "EDIT"},
    {"My_SHBrowseForFolder_View", kChild, "TacTransPanelWnd", "CHECKBOX"},
    {"RichEdit20A", kChild, "none", ""},
};

TEST_F(DialogChildren, EachKindGetsItsAdapterOnTheFirstWalkAndOneByOne) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(std::string(c.cls) + " style " + std::to_string(c.style & 0xFFFF));
    // Nested in a panel: the walk goes down to the grandchildren.
    const win::HWND walked = MakeDialog();
    const win::HWND holder = MakeChild(walked, "TPanel", kChild, 0, 0, 380, 200);
    const win::HWND inWalk = MakeChild(holder, c.cls, c.style);
    ASSERT_TRUE(inWalk);
    Attach(walked);
    EXPECT_EQ(AdapterClass(inWalk), c.adapter);
    // One child by itself, in a dialog already taken over.
    TacProvider& record = Attach(MakeDialog());
    const win::HWND single = MakeChild(record.Wnd, c.cls, c.style);
    const std::size_t before = record.ChildAdapters.size();
    EXPECT_TRUE(CreateChildAdapter(record, single));
    EXPECT_EQ(AdapterClass(single), c.adapter);
    const bool adapted = std::string(c.adapter) != "none";
    ASSERT_EQ(record.ChildAdapters.size(), before + (adapted ? 1 : 0));
    if (!adapted) continue;
    const TacMainWnd& adapter = *record.ChildAdapters.back();
    EXPECT_EQ(adapter.SkinData->SkinSection(), c.section);
    EXPECT_TRUE(adapter.ForeignDialog);
    if (const auto* spin = dynamic_cast<const TacSpinWnd*>(&adapter)) {
      EXPECT_EQ(spin->LeftInset, 2);
    }
  }
}

TEST_F(DialogChildren, AWalkAdaptsOnlyWhatCameSinceAndPassesOverPopupsToTheirChildren) {
  const win::HWND dialog = MakeDialog();
  MakeChild(dialog, "Button", kChild);
  MakeChild(dialog, "Edit", kChild, 10, 60);
  // A pop-up window placed under the dialog gets no adapter; its own children do.
  const win::HWND popup =
      win::CreateWindowExA(0, "TPanel", "", win::WS_POPUP, 0, 0, 100, 60, nullptr, nullptr, nullptr, nullptr);
  win::SetParent(popup, dialog);
  const win::HWND inPopup = MakeChild(popup, "Button", kChild);
  TacProvider& record = Attach(dialog);
  win::ShowWindow(dialog, win::SW_SHOW);
  Pump();
  EXPECT_EQ(AdapterClass(popup), "none");
  EXPECT_EQ(AdapterClass(inPopup), "TacBtnWnd");
  ASSERT_EQ(record.ChildAdapters.size(), 3u);
  EXPECT_TRUE(InitDialogChildren(record, dialog));
  EXPECT_EQ(record.ChildAdapters.size(), 3u) << "a second walk adds nothing";
  // A child made later waits for the next walk: a frame repaint, or the message that children came.
  for (const win::UINT walk : {win::UINT(win::WM_NCPAINT), DialogChildrenChanged}) {
    SCOPED_TRACE(walk);
    const win::HWND later = MakeChild(dialog, "Static", kChild, 200, 10);
    EXPECT_FALSE(Handled(later));
    win::SendMessageA(dialog, walk, 0, 0);
    EXPECT_EQ(AdapterClass(later), "TacStaticWnd");
  }
  EXPECT_EQ(record.ChildAdapters.size(), 5u);
}

TEST_F(DialogChildren, TheSpinsButtonsStandTwoPixelsInFromItsLeftEdgeOverTheDialogsBackground) {
  const win::HWND dialog = MakeDialog();
  const win::HWND spin = MakeChild(dialog, "msctls_updown32", kChild, 50, 40, 17, 30);
  // A spin two pixels narrower, right-aligned with the first, drawn without the inset.
  const win::HWND narrow = MakeChild(dialog, "msctls_updown32", kChild, 52, 40, 15, 30);
  Attach(dialog);
  win::ShowWindow(dialog, win::SW_SHOW);
  Pump();
  auto* inset = dynamic_cast<TacSpinWnd*>(GetAdapterOfWindow(spin));
  auto* plain = dynamic_cast<TacSpinWnd*>(GetAdapterOfWindow(narrow));
  ASSERT_TRUE(inset && plain);
  plain->LeftInset = 0;
  inset->PrepareCache();
  plain->PrepareCache();
  const win::HDC withInset = inset->SkinData->CacheBitmap->Canvas()->Handle();
  const win::HDC without = plain->SkinData->CacheBitmap->Canvas()->Handle();
  BackgroundQuery query;
  QueryParentBackgroundWnd(query, dialog, false);
  const auto background = [&](int x, int y) -> win::COLORREF {
    if (query.Kind != BackgroundBitmap) return cl::ColorToRGB(query.Color);
    return win::GetPixel(query.Bitmap->Canvas()->Handle(), inset->ParentPos.x + query.OffsetX + x,
                         inset->ParentPos.y + query.OffsetY + y);
  };
  int arrowPixels = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x : {0, 1}) EXPECT_EQ(win::GetPixel(withInset, x, y), background(x, y)) << x << ", " << y;
    for (int x = 0; x < 15; ++x) {
      EXPECT_EQ(win::GetPixel(withInset, x + 2, y), win::GetPixel(without, x, y)) << x << ", " << y;
      arrowPixels += win::GetPixel(without, x, y) != background(x + 2, y);
    }
  }
  EXPECT_GT(arrowPixels, 10) << "the buttons show on the background";
}

TEST_F(DialogChildren, AnAdapterGoesWithItsWindowOverAThousandChildrenMadeAndDestroyed) {
  const win::HWND dialog = MakeDialog();
  MakeChild(dialog, "Button", kChild);
  TacProvider& record = Attach(dialog);
  win::ShowWindow(dialog, win::SW_SHOW);
  Pump();
  // A button by itself, and a panel whose button goes with it.
  const auto cycle = [&] {
    const win::HWND button = MakeChild(dialog, "Button", kChild, 10, 60);
    const win::HWND panel = MakeChild(dialog, "TPanel", kChild, 100, 60, 150, 80);
    const win::HWND inPanel = MakeChild(panel, "Button", kChild);
    win::SendMessageA(dialog, DialogChildrenChanged, 0, 0);
    const bool adapted = Handled(button) && Handled(panel) && Handled(inPanel);
    win::DestroyWindow(button);
    win::DestroyWindow(panel);
    return adapted;
  };
  ASSERT_TRUE(cycle());  // the first fills what lives on
  const std::size_t adapters = record.ChildAdapters.size();
  EXPECT_EQ(adapters, 1u);
  const win::HANDLE self = win::GetCurrentProcess();
  const win::DWORD gdi = win::GetGuiResources(self, win::GR_GDIOBJECTS);
  const win::DWORD user = win::GetGuiResources(self, win::GR_USEROBJECTS);
  int adapted = 0;
  for (int i = 0; i < 1000; ++i) adapted += cycle();
  EXPECT_EQ(adapted, 1000);
  EXPECT_EQ(record.ChildAdapters.size(), adapters);
  EXPECT_EQ(win::GetGuiResources(self, win::GR_GDIOBJECTS), gdi);
  EXPECT_EQ(win::GetGuiResources(self, win::GR_USEROBJECTS), user);
}

class DialogChildrenOnEverySkin : public SkinHookOnEverySkin {
 protected:
  void SetUp() override {
    SkinHookOnEverySkin::SetUp();
    RegisterForeignClasses();
  }
};

// A panel that shows the dialog through it answers its children with the dialog's background, moved
// to the panel's place in it.
TEST_P(DialogChildrenOnEverySkin, AChildOfASeeThroughPanelFindsItsBackgroundAtThePanelsPlace) {
  const win::HWND dialog =
      win::CreateWindowExA(0, "#32770", "Foreign", win::WS_POPUP | win::WS_CAPTION | win::DS_MODALFRAME, 100, 100, 400,
                           300, nullptr, nullptr, nullptr, nullptr);
  const win::HWND panel =
      win::CreateWindowExA(0, "TPanel", "", kChild, 120, 70, 200, 150, dialog, nullptr, nullptr, nullptr);
  win::CreateWindowExA(0, "Static", "Feeds:", kChild, 10, 6, 80, 16, panel, nullptr, nullptr, nullptr);
  ASSERT_TRUE(AttachProviderToWindow(dialog));
  win::ShowWindow(dialog, win::SW_SHOW);
  Pump();
  const TacMainWnd* adapter = GetAdapterOfWindow(panel);
  ASSERT_TRUE(adapter);
  const TsGeneralData* section = adapter->SkinData->Section();
  ASSERT_TRUE(section);
  BackgroundQuery fromDialog, fromPanel;
  QueryParentBackgroundWnd(fromDialog, dialog, false);
  QueryParentBackgroundWnd(fromPanel, panel, false);
  ASSERT_EQ(section->Transparency, 100) << "each project skin's panel is see-through";
  if (fromDialog.Kind == BackgroundColor) {
    EXPECT_EQ(fromPanel.Kind, BackgroundColor);
    EXPECT_EQ(fromPanel.Color, fromDialog.Color);
  } else {
    ASSERT_EQ(fromPanel.Kind, BackgroundBitmap);
    EXPECT_EQ(fromPanel.Bitmap, fromDialog.Bitmap);
    // The panel's place in the dialog's client area: it has no frame of its own.
    EXPECT_EQ(fromPanel.OffsetX, fromDialog.OffsetX + 120);
    EXPECT_EQ(fromPanel.OffsetY, fromDialog.OffsetY + 70);
  }
  win::DestroyWindow(dialog);
}

// The platform's group box paints its caption on the plain face its dialog gives it; repainted, a
// foreign dialog's box keeps the skin's caption.
TEST_P(DialogChildrenOnEverySkin, ARepaintedGroupBoxKeepsTheSkinsCaption) {
  const win::HWND dialog =
      win::CreateWindowExA(0, "#32770", "Foreign", win::WS_POPUP | win::WS_CAPTION | win::DS_MODALFRAME, 100, 100, 300,
                           200, nullptr, nullptr, nullptr, nullptr);
  const win::HWND box = win::CreateWindowExA(0, "Button", "Update", kChild | win::BS_GROUPBOX, 10, 10, 200, 120, dialog,
                                             nullptr, nullptr, nullptr);
  ASSERT_TRUE(AttachProviderToWindow(dialog));
  win::ShowWindow(dialog, win::SW_SHOW);
  Pump();
  win::InvalidateRect(box, nullptr, win::TRUE);
  win::UpdateWindow(box);
  win::RECT outer{}, r{};
  win::GetWindowRect(dialog, &outer);
  win::GetWindowRect(box, &r);
  const win::Surface& surface = *screen->GetSurface(dialog);
  int plain = 0;
  for (int y = r.top; y < r.top + 16; ++y)
    for (int x = r.left; x < r.left + 80; ++x)
      plain += vesp::test::SurfacePixel(surface, x - outer.left, y - outer.top) == win::RGB(212, 208, 200);
  EXPECT_EQ(plain, 0);
  win::DestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(AllSkins, DialogChildrenOnEverySkin, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
}  // namespace skin::test
