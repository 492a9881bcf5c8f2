/*
 * Tests the adapter that skins a raw tab control together with the pages lying in it as child
 * windows. A test builds the control on the fixture's form, fills its display area with a page,
 * hangs the adapter on the control, and then checks the page adapters, the routing of messages,
 * the background answers or a golden picture. Pages made before the adapter are picked up by a
 * repaint or by AttachPages, later ones as they are created. A ProcLog has to subclass its window
 * before the adapter does, or it would not sit beneath it and show what the adapter lets through.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/commctrl/TabControl.h"
#include "platform/gdi/SysColors.h"
#include "skin/adapters/acPageControlWnd.h"
#include "skin/paint/BackgroundQuery.h"
#include "tests/skin/adapters/AdapterFixture.h"
#include "tests/skin/adapters/EditAdapterFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace adaptertest;
using edittest::EditAdapterTest;

// Pages of a class that erases itself black, so that a page painted without its adapter shows.
constexpr const char* PageClassName = "VespAdapterTestPage";

class PageControlWnd : public EditAdapterTest {
 protected:
  void SetUp() override {
    EditAdapterTest::SetUp();
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = win::DefWindowProcA;
    wc.lpszClassName = PageClassName;
    // Windows reads a small value here as a system colour index plus one, so without the + 1 the
    // brush would be that of another colour.
    wc.hbrBackground = reinterpret_cast<win::HBRUSH>(win::COLOR_WINDOWTEXT + 1);
    win::RegisterClassA(&wc);
  }
  void TearDown() override {
    // UnregisterClassA fails while a window of the class still exists, so the class goes after the
    // base's tear-down.
    EditAdapterTest::TearDown();
    win::UnregisterClassA(PageClassName, nullptr);
  }
  // R is in client coordinates of the form. Tabs may be at most 5: it indexes the captions without
  // a check.
  win::HWND MakePageControl(cl::TRect R, int Tabs = 3) {
    const win::HWND wnd =
        win::CreateWindowExA(0, "SysTabControl32", "", win::WS_CHILD | win::WS_VISIBLE, R.left, R.top, R.right - R.left,
                             R.bottom - R.top, form->Handle(), nullptr, nullptr, nullptr);
    const char* captions[] = {"General", "Feeds", "Skin", "Timers", "Status"};
    for (int i = 0; i < Tabs; ++i) {
      // TCITEMA wants a writable char pointer, so the literal is copied; the copy has to live
      // until the message returns.
      std::string text = captions[i];
      win::TCITEMA item;
      item.mask = win::TCIF_TEXT;
      item.pszText = text.data();
      // Index 99 lies past the last tab, so each tab is appended and the tabs keep the order of
      // the captions.
      win::SendMessageA(wnd, win::TCM_INSERTITEMA, 99, reinterpret_cast<win::LPARAM>(&item));
    }
    return wnd;
  }
  // A page filling the control's display area.
  win::HWND MakePage(win::HWND Control) {
    win::RECT r;
    win::GetClientRect(Control, &r);
    // FALSE asks for the display area that belongs to a window rectangle, that is, the client area
    // less the tabs and the borders; TRUE would compute the other way round.
    win::SendMessageA(Control, win::TCM_ADJUSTRECT, win::FALSE, reinterpret_cast<win::LPARAM>(&r));
    return win::CreateWindowExA(0, PageClassName, "page", win::WS_CHILD | win::WS_VISIBLE, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, Control, nullptr, nullptr, nullptr);
  }
  // The caller owns the adapter. Held in a local of the test, it is gone before TearDown runs.
  TacAdapterPtr<TacPageControlWnd> Adapt(win::HWND Wnd) {
    return CreateAdapter<TacPageControlWnd>({Wnd, nullptr, manager, "PAGECONTROL", false});
  }
};

using PageControlLook = vesp::test::OnEachSkin<PageControlWnd>;

TEST_F(PageControlWnd, PagesGetOneAdapterEachAndTheArrowsNone) {
  // Five captions do not fit across 100 pixels, which makes the tab control add its up-down arrows
  // as a further child window.
  const win::HWND control = MakePageControl({10, 10, 110, 110}, 5);
  const win::HWND first = MakePage(control);
  auto pages = Adapt(control);
  // RDW_FRAME adds WM_NCPAINT to the repaint, the message on which the adapter looks for pages;
  // AttachPages is not called here.
  win::RedrawWindow(control, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_FRAME | win::RDW_UPDATENOW);
  ASSERT_EQ(pages->PageAdapters.size(), 1u);
  EXPECT_EQ(pages->PageAdapters[0]->Handle, first);
  EXPECT_EQ(pages->PageAdapters[0]->SkinData->SkinSection(), "CHECKBOX");
  EXPECT_EQ(pages->PageAdapters[0]->SkinManager, manager);
  const win::HWND arrows = win::FindWindowExA(control, nullptr, "msctls_updown32", nullptr);
  ASSERT_NE(arrows, nullptr);
  // The arrows are a child of the control just as a page is, but their adapter is kept in
  // SpinAdapter and not counted in PageAdapters.
  EXPECT_EQ(dynamic_cast<TacSpinWnd*>(GetAdapterOfWindow(arrows)), pages->SpinAdapter.get());

  const win::HWND second = MakePage(control);  // told through WM_PARENTNOTIFY
  ASSERT_EQ(pages->PageAdapters.size(), 2u);
  EXPECT_EQ(pages->PageAdapters[1]->Handle, second);
  pages->AttachPages();
  EXPECT_EQ(pages->PageAdapters.size(), 2u) << "a page with an adapter gets no second one";
}

TEST_F(PageControlWnd, MessageTable) {
  const win::HWND control = MakePageControl({10, 10, 210, 110});
  ProcLog log(control);
  auto pages = Adapt(control);
  const win::HDC dc = win::GetDC(control);
  // A row gives its name, the message, its WParam, whether the message reaches the logged
  // procedure, and the result, with {} where none is named. The last row passes through to the
  // control, which answers with its three tabs.
  CheckMessageRows(control, log.Log,
                   {{"erase paints and says so", win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(dc), false, 1},
                    {"frame: only the pages are looked for", win::WM_NCPAINT, 1, false, {}},
                    {"handled", SM_ALPHACMD, Command(CmdIsHandled), false, 1},
                    {"tab messages go on", win::TCM_GETITEMCOUNT, 0, true, 3}});
  win::ReleaseDC(control, dc);
  MakePage(control);
  EXPECT_EQ(pages->PageAdapters.size(), 1u) << "a new page is hooked as it is created";
}

// A page has no background of its own to offer: it answers with the control's bitmap, shifted by
// its position. A page at (4, 24) in the control has to report offsets larger by 4 and 24 than the
// control's.
TEST_F(PageControlWnd, APageAnswersWithItsPlaceInTheBody) {
  const win::HWND control = MakePageControl({10, 10, 210, 110});
  const win::HWND page = MakePage(control);
  auto pages = Adapt(control);
  pages->AttachPages();
  win::RedrawWindow(control, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
  BackgroundQuery fromControl, fromPage;
  SendCommand(control, CmdGetBackground, reinterpret_cast<win::LPARAM>(&fromControl));
  SendCommand(page, CmdGetBackground, reinterpret_cast<win::LPARAM>(&fromPage));
  win::RECT r;
  win::GetWindowRect(page, &r);
  win::POINT at{r.left, r.top};
  // GetWindowRect gives screen coordinates, while the offsets are compared within the control.
  win::ScreenToClient(control, &at);
  EXPECT_EQ(fromPage.Kind, fromControl.Kind);
  EXPECT_EQ(fromPage.Bitmap, fromControl.Bitmap);
  EXPECT_EQ(fromPage.OffsetX, fromControl.OffsetX + at.x);
  EXPECT_EQ(fromPage.OffsetY, fromControl.OffsetY + at.y);
}

TEST_F(PageControlWnd, PageMessageTable) {
  const win::HWND control = MakePageControl({10, 10, 210, 110});
  const win::HWND page = MakePage(control);
  ProcLog log(page);
  auto pages = Adapt(control);
  pages->AttachPages();
  // Sent as LParam with the two skin commands below, so that they name the manager this page's
  // adapter works with.
  const auto own = reinterpret_cast<win::LPARAM>(manager);
  const win::HDC dc = win::GetDC(page);
  CheckMessageRows(page, log.Log,
                   {{"erase paints the body", win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(dc), false, 1},
                    {"frame swallowed", win::WM_NCPAINT, 1, false, {}},
                    {"print paints, then the page paints", win::WM_PRINT, reinterpret_cast<win::WPARAM>(dc), false, {}},
                    {"handled", SM_ALPHACMD, Command(CmdIsHandled), false, 1},
                    {"a new skin is not passed on", SM_ALPHACMD, Command(CmdSetNewSkin), false, {}, own},
                    {"a removed skin is", SM_ALPHACMD, Command(CmdRemoveSkin), true, {}, own},
                    {"mouse goes on", win::WM_MOUSEMOVE, 0, true, {}}});
  // The table has sent WM_PRINT already, so its entries must go for a WM_PAINT in the log to come
  // from the next send.
  log.Log.clear();
  win::SendMessageA(page, win::WM_PRINT, reinterpret_cast<win::WPARAM>(dc), 0);
  EXPECT_TRUE(log.Saw(win::WM_PAINT)) << "the page paints its own content after its background";
  win::ReleaseDC(page, dc);
}

TEST_P(PageControlLook, GoldenPageOverTheBody) {
  const win::HWND control = MakePageControl({10, 10, 190, 110});
  win::SendMessageA(control, win::TCM_SETCURSEL, 1, 0);
  const win::HWND page = MakePage(control);
  auto pages = Adapt(control);
  win::RedrawWindow(control, nullptr, nullptr,
                    win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME | win::RDW_UPDATENOW | win::RDW_ALLCHILDREN);
  // at(0) throws when no page was attached, which fails the test instead of reading an empty list.
  ASSERT_EQ(GetAdapterOfWindow(page), pages->PageAdapters.at(0).get());
  EXPECT_TRUE(
      vesp::test::MatchesGolden(Shot({6, 6, 194, 114})->Handle(), Golden("skin/adapters/page-control-page.png")));
}

INSTANTIATE_TEST_SUITE_P(AllSkins, PageControlLook, testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace

}  // namespace skin::test
