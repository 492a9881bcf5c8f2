/*
 * Checks that a TStatusBar's panels become parts of the status window and that the simple text
 * replaces them, also after the window is recreated. Panels are set up through the control and
 * read back by message, with PartText fetching the text of one part.
 */
#include "classlib/comctrls/StatusBar.h"
#include "platform/commctrl/StatusBar.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

class StatusBarTest : public ControlTest {};

String PartText(win::HWND bar, win::WPARAM part) {
  char text[64] = {};
  // This message takes no buffer size, so the texts used in these tests must stay below 64
  // characters.
  win::SendMessageA(bar, win::SB_GETTEXTA, part, reinterpret_cast<win::LPARAM>(text));
  return text;
}

TEST_F(StatusBarTest, PanelsBecomePartsAlongTheBottomAndTheSimpleTextCoversThem) {
  auto form = MakeShownForm(100, 100, 300, 200);
  auto* bar = NewComponent<TStatusBar>(form.get());
  bar->SetParent(form.get());
  TStatusPanel* first = bar->AddPanel();
  first->SetWidth(120);
  first->SetText("Ready");
  bar->AddPanel()->SetText("3 items");
  EXPECT_EQ(bar->Top() + bar->Height(), 200) << "aligned to the bottom";
  EXPECT_EQ(bar->Width(), 300);
  const win::HWND window = bar->Handle();
  win::INT ends[4] = {};
  // The message returns the number of parts, and the array has room for four so that a surplus
  // part would show up.
  ASSERT_EQ(win::SendMessageA(window, win::SB_GETPARTS, 4, reinterpret_cast<win::LPARAM>(ends)), 2);
  EXPECT_EQ(ends[0], 120);
  // An end of -1 means that the last part runs to the right edge, so the second panel needs no
  // width.
  EXPECT_EQ(ends[1], -1);
  EXPECT_EQ(PartText(window, 0), "Ready");
  EXPECT_EQ(PartText(window, 1), "3 items");
  EXPECT_EQ(bar->Panels(1)->Index(), 1);
  EXPECT_THROW(bar->Panels(2), EListError);

  bar->SetSimpleText("Loading...");
  bar->SetSimplePanel(true);
  EXPECT_TRUE(win::SendMessageA(window, win::SB_ISSIMPLE, 0, 0));
  EXPECT_EQ(PartText(window, win::SB_SIMPLEID), "Loading...");
  bar->RecreateWnd();
  EXPECT_TRUE(win::SendMessageA(bar->Handle(), win::SB_ISSIMPLE, 0, 0)) << "a new window shows the same";
  EXPECT_EQ(PartText(bar->Handle(), win::SB_SIMPLEID), "Loading...");
}

}  // namespace
}  // namespace cl::test
