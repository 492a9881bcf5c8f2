/*
 * Checks the adapter that skins a tab control, from message routing to finished pictures on each
 * skin. The tests create the control with its captions, hang the adapter on it, force a repaint,
 * and then read the adapter's fields or take a picture of the form. A strip too narrow for its
 * tabs gets an up-down child from the platform, and the adapter keeps a second adapter for that
 * child, whose lifetime is followed through resizes. Where windows are replaced within a test, the
 * adapter is released before its window is destroyed.
 */
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/commctrl/TabControl.h"
#include "skin/adapters/acTabControlWnd.h"
#include "tests/skin/adapters/AdapterFixture.h"
#include "tests/skin/adapters/EditAdapterFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace adaptertest;
using edittest::EditAdapterTest;

class TabControlWnd : public EditAdapterTest {
 protected:
  // An empty caption list gives a control without tabs, which the body section test needs.
  win::HWND MakeTabs(cl::TRect R, win::DWORD Style = 0,
                     std::initializer_list<const char*> Captions = {"General", "Feeds", "Skin"}) {
    const win::HWND wnd =
        win::CreateWindowExA(0, "SysTabControl32", "", win::WS_CHILD | win::WS_VISIBLE | Style, R.left, R.top,
                             R.right - R.left, R.bottom - R.top, form->Handle(), nullptr, nullptr, nullptr);
    for (const char* caption : Captions) {
      // The item structure takes a writable buffer, so the caption is copied. The copy only has to
      // last for the call, as the control keeps its own text.
      std::string text = caption;
      win::TCITEMA item;
      item.mask = win::TCIF_TEXT;
      item.pszText = text.data();
      // An index beyond the last tab appends, so 99 keeps the captions in the order of the list.
      win::SendMessageA(wnd, win::TCM_INSERTITEMA, 99, reinterpret_cast<win::LPARAM>(&item));
    }
    return wnd;
  }
  TacAdapterPtr<TacTabControlWnd> Adapt(win::HWND Wnd, const char* Section = "PAGECONTROL") {
    return CreateAdapter<TacTabControlWnd>({Wnd, nullptr, manager, Section, false});
  }
  // The platform makes this child only while a single-row strip overflows, so the result is null
  // when all tabs fit.
  static win::HWND UpDownOf(win::HWND Wnd) { return win::FindWindowExA(Wnd, nullptr, "msctls_updown32", nullptr); }
  void Resize(win::HWND Wnd, int W, int H) {
    win::SetWindowPos(Wnd, nullptr, 0, 0, W, H, win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
    Pump();
  }
};

// The same on each of the program's skins.
using TabStripLook = vesp::test::OnEachSkin<TabControlWnd>;

TEST_F(TabControlWnd, MessageTable) {
  const win::HWND wnd = MakeTabs({10, 10, 210, 110});
  ProcLog log(wnd);
  auto tabs = Adapt(wnd);
  const auto own = reinterpret_cast<win::LPARAM>(manager);
  // The log was hooked before the adapter, so the flag in each row tells whether the adapter
  // passed the message down. The count of 3 comes from the default captions, and selecting tab 2
  // returns the previous selection, 0, because the first tab inserted is selected.
  CheckMessageRows(wnd, log.Log,
                   {{"paint goes to the erase", win::WM_PAINT, 0, false, {}},
                    {"erase paints", win::WM_ERASEBKGND, 0, false, 0},
                    {"frame swallowed", win::WM_NCPAINT, 1, false, {}},
                    {"print is the adapter's", win::WM_PRINT, 0, false, {}, win::PRF_CLIENT},
                    {"handled", SM_ALPHACMD, Command(CmdIsHandled), false, 1},
                    {"container is the manager", SM_ALPHACMD, Command(CmdQueryContainer), false, own},
                    {"not updating", SM_ALPHACMD, Command(CmdGetUpdating), false, 0},
                    {"a new skin is not passed on", SM_ALPHACMD, Command(CmdSetNewSkin), false, {}, own},
                    {"a refresh is not passed on", SM_ALPHACMD, Command(CmdRefresh), false, {}, own},
                    {"tab messages go on", win::TCM_GETITEMCOUNT, 0, true, 3},
                    {"selection goes on", win::TCM_SETCURSEL, 2, true, 0},
                    {"size goes on", win::WM_SIZE, 0, true, {}, win::MAKELPARAM(200, 100)}});
}

TEST_F(TabControlWnd, TheSpinAdapterStaysWhileItsUpDownStays) {
  // Four captions do not fit into a width of 100, which makes the platform add the arrows this
  // test depends on.
  const win::HWND wnd = MakeTabs({10, 10, 110, 90}, 0, {"General", "Feeds", "Skin", "Timers"});
  auto tabs = Adapt(wnd);
  win::UpdateWindow(wnd);
  const win::HWND arrows = UpDownOf(wnd);
  ASSERT_NE(arrows, nullptr) << "the strip overflows";
  ASSERT_TRUE(tabs->SpinAdapter);
  // Kept as a plain pointer to compare identity: an adapter rebuilt during one of the steps would
  // show as a different object.
  TacSpinWnd* spin = tabs->SpinAdapter.get();
  EXPECT_EQ(GetAdapterOfWindow(arrows), spin);
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const win::HDC dc = win::GetDC(wnd);
  // None of these steps may replace the adapter. The resize to 104 still leaves the strip too
  // narrow, so the up-down stays, and the click lands 3 pixels inside the top right corner of the
  // arrows.
  const Step steps[] = {
      {"erase", [&] { win::SendMessageA(wnd, win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(dc), 0); }},
      {"print", [&] { win::SendMessageA(wnd, win::WM_PRINT, reinterpret_cast<win::WPARAM>(dc), win::PRF_CLIENT); }},
      {"resize", [&] { Resize(wnd, 104, 84); }},
      {"arrow clicked",
       [&] {
         win::RECT r;
         win::GetWindowRect(arrows, &r);
         screen->Click(win::InputEvent::Button::Left, r.right - 3, r.top + 3);
         Pump();
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(tabs->SpinAdapter.get(), spin);
    EXPECT_EQ(GetAdapterOfWindow(arrows), spin);
  }
  win::ReleaseDC(wnd, dc);

  // At a width of 400 the platform drops the up-down, and the adapter has to go with it.
  Resize(wnd, 400, 84);
  EXPECT_EQ(UpDownOf(wnd), nullptr) << "everything fits";
  EXPECT_FALSE(tabs->SpinAdapter);
  Resize(wnd, 100, 80);
  const win::HWND again = UpDownOf(wnd);
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(tabs->SpinAdapter);
  // The new adapter is recognised by the window it serves. Comparing it with the old pointer would
  // prove nothing, as a new object may get the freed address.
  EXPECT_EQ(tabs->SpinAdapter->Handle, again);
  EXPECT_EQ(tabs->SpinAdapter->SkinData->SkinSection(), "UPDOWNBTN");
}

TEST_F(TabControlWnd, TheBodySectionFollowsTheSideOnlyForThePageControlSection) {
  struct Case {
    const char* section;
    win::DWORD style;
    bool tabs;
    const char* body;
  };
  // The last column names the section whose index the adapter must end up with. PANEL stays the
  // same for vertical tabs, while a control without tabs takes CHECKBOX even though its section is
  // PAGECONTROL.
  const Case cases[] = {
      {"PAGECONTROL", 0, true, "PAGECONTROL"},
      {"PAGECONTROL", win::TCS_BOTTOM, true, "PAGECONTROLBOTTOM"},
      {"PAGECONTROL", win::TCS_VERTICAL | win::TCS_RIGHT, true, "PAGECONTROLRIGHT"},
      {"PANEL", win::TCS_VERTICAL, true, "PANEL"},
      {"PAGECONTROL", 0, false, "CHECKBOX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.section << " style " << c.style << " tabs " << c.tabs);
    const win::HWND wnd = c.tabs ? MakeTabs({10, 10, 210, 110}, c.style) : MakeTabs({10, 10, 210, 110}, c.style, {});
    auto tabs = Adapt(wnd, c.section);
    // A full repaint is forced so that the index is read after the adapter has painted with this
    // style and these tabs.
    win::RedrawWindow(wnd, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
    EXPECT_EQ(tabs->SkinData->SkinIndex, manager->Skin().FindSectionIndex(c.body));
    EXPECT_EQ(tabs->SkinData->SkinSection(), c.section) << "the section name itself stays";
    tabs.reset();
    win::DestroyWindow(wnd);
  }
}

TEST_P(TabStripLook, GoldenPageControlWithTheSelectedTabEnlarged) {
  const win::HWND top = MakeTabs({10, 10, 190, 90});
  const win::HWND bottom = MakeTabs({10, 100, 190, 180}, win::TCS_BOTTOM);
  // The middle one of three tabs is selected, so its enlarged picture meets a neighbour on both
  // sides. The bottom strip keeps its first tab selected, which shows the enlargement at the
  // strip's end.
  win::SendMessageA(top, win::TCM_SETCURSEL, 1, 0);
  auto topTabs = Adapt(top);
  auto bottomTabs = Adapt(bottom);
  for (const win::HWND wnd : {top, bottom})
    win::RedrawWindow(wnd, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
  EXPECT_TRUE(vesp::test::MatchesGolden(Shot({6, 6, 194, 184})->Handle(), Golden("skin/adapters/page-control.png")));
}

TEST_P(TabStripLook, GoldenSideTabsTurnTheirCaptions) {
  // Left captions read upwards, right ones downwards.
  const win::HWND left = MakeTabs({10, 10, 140, 180}, win::TCS_VERTICAL);
  const win::HWND right = MakeTabs({150, 10, 280, 180}, win::TCS_VERTICAL | win::TCS_RIGHT);
  // The right strip has its last tab selected and the left one its first, so the picture covers
  // both ends of a vertical strip.
  win::SendMessageA(right, win::TCM_SETCURSEL, 2, 0);
  auto leftTabs = Adapt(left);
  auto rightTabs = Adapt(right);
  for (const win::HWND wnd : {left, right})
    win::RedrawWindow(wnd, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
  EXPECT_TRUE(
      vesp::test::MatchesGolden(Shot({6, 6, 284, 184})->Handle(), Golden("skin/adapters/tab-control-sides.png")));
}

TEST_P(TabStripLook, EveryRowOfAMultiRowStripIsDrawn) {
  const std::initializer_list<const char*> many = {"General",  "Feeds",   "Skin",  "Status", "Tray",
                                                   "Rotation", "Network", "Fonts", "About"};
  const win::HWND top = MakeTabs({10, 10, 200, 150}, win::TCS_MULTILINE, many);
  const win::HWND left = MakeTabs({205, 10, 295, 190}, win::TCS_MULTILINE | win::TCS_VERTICAL,
                                  {"General", "Feeds", "Skin", "Status", "Tray", "Rotation"});
  auto topTabs = Adapt(top);
  auto leftTabs = Adapt(left);
  const struct {
    win::HWND wnd;
    TacTabControlWnd* adapter;
    int rows;
  } strips[] = {{top, topTabs.get(), 3}, {left, leftTabs.get(), 2}};
  for (const auto& strip : strips) {
    // The platform decides how the tabs wrap. If the captions fell into another number of rows,
    // the checks below would not test what they are meant to, so the test stops here.
    ASSERT_EQ(win::SendMessageA(strip.wnd, win::TCM_GETROWCOUNT, 0, 0), strip.rows) << "the strip's layout";
    // The set keeps distinct row numbers. With 3 entries, a smallest of 1 and a largest of 3, the
    // rows can only be 1, 2 and 3, so no row is missing and no tab is numbered outside the strip.
    std::set<int> rows;
    const int count = static_cast<int>(win::SendMessageA(strip.wnd, win::TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) rows.insert(strip.adapter->TabRow(i));
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(strip.rows)) << "a row of tabs is drawn";
    EXPECT_EQ(*rows.begin(), 1);
    EXPECT_EQ(*rows.rbegin(), strip.rows);
    win::RedrawWindow(strip.wnd, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
  }
  EXPECT_TRUE(vesp::test::MatchesGolden(Shot({6, 6, 298, 194})->Handle(), Golden("skin/adapters/tab-strip-rows.png")));
}

// A strip painted once shows no trace of what it was: after each change it looks as a strip made that
// way from the start.
TEST_P(TabStripLook, AChangedStripLooksAsOneMadeThatWay) {
  const cl::TRect at{10, 10, 200, 100};
  auto paint = [](win::HWND wnd) {
    win::RedrawWindow(wnd, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
  };
  auto setCaption = [](win::HWND wnd, int index, const char* caption) {
    std::string text = caption;
    win::TCITEMA item;
    item.mask = win::TCIF_TEXT;
    item.pszText = text.data();
    win::SendMessageA(wnd, win::TCM_SETITEMA, static_cast<win::WPARAM>(index), reinterpret_cast<win::LPARAM>(&item));
  };
  // The change is applied to a strip already painted; the captions, selection and enabled state
  // describe the second strip, which must look the same.
  struct Case {
    const char* name;
    std::function<void(win::HWND)> change;
    std::initializer_list<const char*> captions;  // of the strip made that way
    int selection = 0;
    bool enabled = true;
  };
  const Case cases[] = {
      {"CaptionSet", [&](win::HWND wnd) { setCaption(wnd, 1, "Network"); }, {"General", "Network", "Skin"}},
      {"TabDeleted", [](win::HWND wnd) { win::SendMessageA(wnd, win::TCM_DELETEITEM, 2, 0); }, {"General", "Feeds"}},
      {"SelectedByAClick",
       [&](win::HWND wnd) {
         // The control gives the tab's rectangle in client coordinates, and its centre is
         // converted because the simulated mouse works on the screen.
         win::RECT tab{};
         win::SendMessageA(wnd, win::TCM_GETITEMRECT, 2, reinterpret_cast<win::LPARAM>(&tab));
         win::POINT p{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
         win::ClientToScreen(wnd, &p);
         screen->Click(win::InputEvent::Button::Left, p.x, p.y);
         Pump();
       },
       {"General", "Feeds", "Skin"},
       2},
      {"Disabled", [](win::HWND wnd) { win::EnableWindow(wnd, win::FALSE); }, {"General", "Feeds", "Skin"}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const win::HWND changed = MakeTabs(at);
    auto changedTabs = Adapt(changed);
    // Painting before the change matters: anything the adapter keeps from this first paint could
    // then show up in the second one.
    paint(changed);
    c.change(changed);
    paint(changed);
    const auto shot = Shot(at);
    // The first strip is gone before the second is made at the same place, so neither can cover
    // the other in a picture.
    changedTabs.reset();
    win::DestroyWindow(changed);

    const win::HWND made = MakeTabs(at, 0, c.captions);
    // Selection and enabled state are set before the adapter is hung on, so it never sees this
    // strip in any other state.
    win::SendMessageA(made, win::TCM_SETCURSEL, static_cast<win::WPARAM>(c.selection), 0);
    win::EnableWindow(made, c.enabled ? win::TRUE : win::FALSE);
    auto madeTabs = Adapt(made);
    paint(made);
    // Two pictures from the same run are compared, so this test needs no stored image.
    EXPECT_TRUE(SamePixels(*shot, *Shot(at)));
    madeTabs.reset();
    win::DestroyWindow(made);
  }
}

INSTANTIATE_TEST_SUITE_P(AllSkins, TabStripLook, testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace

}  // namespace skin::test
