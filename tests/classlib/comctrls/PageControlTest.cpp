/*
 * Builds a TPageControl with two sheets for every test and checks which sheet shows, what the tabs
 * say and which events a change raises. Sheets are added in order, so an index into the sheets
 * vector is also the tab index until a sheet is freed. User changes go through ClickTab, which
 * sends a real mouse click through the headless screen and pumps messages, while changes by code
 * call the control directly. The tab window is queried by message to confirm that it agrees with
 * the control.
 */
#include "classlib/comctrls/PageControl.h"
#include "platform/commctrl/TabControl.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

using Log = std::vector<String>;

class PageControlTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    form = MakeShownForm(100, 100, 300, 250);
    pages = NewComponent<TPageControl>(form.get());
    pages->SetParent(form.get());
    pages->SetBounds(0, 0, 280, 200);
    for (const char* caption : {"Status List", "Second"}) {
      auto* sheet = NewComponent<TTabSheet>(form.get());
      // The sheet joins the page control before it has a caption, so the caption has to reach a
      // tab that already exists.
      sheet->SetPageControl(pages);
      sheet->SetCaption(caption);
      sheets.push_back(sheet);
    }
    Pump();
  }

  void ClickTab(int index) {
    clock.Advance(1000);  // not a double click
    win::RECT r;
    // A failure here leaves only this helper; the calling test carries on without the click.
    ASSERT_TRUE(win::SendMessageA(pages->Handle(), win::TCM_GETITEMRECT, static_cast<win::WPARAM>(index),
                                  reinterpret_cast<win::LPARAM>(&r)));
    const TPoint p = pages->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    screen->Click(win::InputEvent::Button::Left, p.x, p.y);
    Pump();
  }

  String TabText(int index) {
    char text[32] = {};
    win::TCITEMA item;
    item.mask = win::TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    win::SendMessageA(pages->Handle(), win::TCM_GETITEMA, static_cast<win::WPARAM>(index),
                      reinterpret_cast<win::LPARAM>(&item));
    return text;
  }

  TOwned<TForm> form;
  TPageControl* pages = nullptr;
  // Plain pointers to sheets the form owns; an entry must not be used once its sheet has been
  // removed from the form.
  std::vector<TTabSheet*> sheets;
  Log log;
};

TEST_F(PageControlTest, TheFirstSheetShowsInTheDisplayAreaAndTabsCarryTheCaptions) {
  EXPECT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  EXPECT_TRUE(sheets[0]->Visible());
  EXPECT_FALSE(sheets[1]->Visible());
  EXPECT_EQ(sheets[0]->BoundsRect(), pages->DisplayRect());
  EXPECT_GT(pages->DisplayRect().top, 0) << "the tabs stay above the page";
  EXPECT_EQ(TabText(0), "Status List");
  sheets[1]->SetCaption("Renamed");
  EXPECT_EQ(TabText(1), "Renamed");
}

TEST_F(PageControlTest, ClickingATabAsksThenChangesThePage) {
  // Captured by reference, so the same handler can refuse the first click and allow the second.
  bool refuse = true;
  pages->OnChanging = [&](TObject*, bool& allow) {
    log.push_back("changing from " + pages->ActivePage()->Caption());
    allow = !refuse;
  };
  pages->OnChange = [&](TObject*) { log.push_back("change to " + pages->ActivePage()->Caption()); };
  ClickTab(1);
  EXPECT_EQ(pages->ActivePage(), sheets[0]);
  refuse = false;
  ClickTab(1);
  // The refused click leaves one "changing" entry and no "change". In OnChanging the active page
  // is still the old one, and in OnChange it is already the new one.
  EXPECT_EQ(log, (Log{"changing from Status List", "changing from Status List", "change to Second"}));
  EXPECT_TRUE(sheets[1]->Visible());
  EXPECT_FALSE(sheets[0]->Visible());
  log.clear();
  pages->SetActivePageIndex(0);
  EXPECT_EQ(log, Log{}) << "a change by code raises nothing";
  EXPECT_EQ(win::SendMessageA(pages->Handle(), win::TCM_GETCURSEL, 0, 0), 0);
}

TEST_F(PageControlTest, AFreedSheetTakesItsTabAndTheNextSheetShows) {
  form->RemoveComponent(sheets[0]);  // frees it
  EXPECT_EQ(pages->PageCount(), 1);
  EXPECT_EQ(win::SendMessageA(pages->Handle(), win::TCM_GETITEMCOUNT, 0, 0), 1);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  EXPECT_TRUE(sheets[1]->Visible());
  // The remaining sheet moves from tab 1 to tab 0, so index 0 now carries its caption.
  EXPECT_EQ(TabText(0), "Second");
}

}  // namespace
}  // namespace cl::test
