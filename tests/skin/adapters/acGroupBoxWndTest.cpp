// The skinned group box: its message table (a new caption reaches the box once) and its pictures.
#include <gtest/gtest.h>

#include "platform/Api.h"
#include "platform/controls/Button.h"
#include "skin/adapters/acGroupBoxWnd.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/PaintBitmaps.h"
#include "tests/skin/adapters/BackdropFixture.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/Golden.h"

namespace skin::test {
namespace {

// Checks TacGroupBoxWnd both as an ordinary group box and as one made for a foreign dialog, which
// handles the frame and erasing differently. The fixture hooks the recorder in beneath the
// adapter, paints what is pending and clears the record, so that the message rows start from a
// quiet window. The picture test prints a captioned and an empty box on each project skin.
class GroupBoxWndTest : public BackdropTest {
 protected:
  win::HWND MakeGroupBox(const char* text, bool foreign = false) {
    const win::HWND wnd = MakeWindow("Button", text, win::BS_GROUPBOX, {20, 30, 140, 90});
    RecordWhatReaches(wnd);
    // Has to be set before Adapt makes the adapter, and is reset straight after, so that adapters
    // made later are ordinary ones.
    MakingForeignDialogChildren = foreign;
    box = &Adapt<TacGroupBoxWnd>(wnd, "GROUPBOX");
    MakingForeignDialogChildren = false;
    // Paints now what is still pending, so that no leftover paint mixes into a test's messages.
    win::UpdateWindow(wnd);
    Reached().clear();
    return wnd;
  }

  TacGroupBoxWnd* box = nullptr;  // the last one made
};

TEST_F(GroupBoxWndTest, MessageTable) {
  using namespace win;
  static char text[] = "Other";
  const HWND wnd = MakeGroupBox("Group");
  // Read while the caption is still "Group". The last row expects the same height after the first
  // row has changed the text to "Other".
  const LRESULT captionHeight = box->CaptionRect().bottom;
  ASSERT_GE(captionHeight, 6);
  CheckMessageRows(
      wnd, Reached(),
      {
          {"a new caption reaches the box once", WM_SETTEXT, 0, {WM_SETTEXT}, TRUE, reinterpret_cast<LPARAM>(text)},
          {"painting is the adapter's", WM_PAINT, 0, {}, 0},
          {"erasing is answered", WM_ERASEBKGND, 0, {}, 1},
          {"printing is the adapter's", WM_PRINT, 0, {}, {}, PRF_CLIENT},
          {"the frame goes on", WM_NCPAINT, 1, {WM_NCPAINT}},
          {"the caption's height is answered", SM_ALPHACMD, SkinCommandWParam(CmdQueryContainer), {}, captionHeight},
      });
  EXPECT_EQ(box->WndText, u"Other");

  const HWND foreign = MakeGroupBox("Group", true);
  CheckMessageRows(foreign, Reached(),
                   {
                       {"a dialog's box paints its frame itself", WM_NCPAINT, 1, {}, 1},
                       // The platform's box would paint its caption over the skin's on the dialog's plain face.
                       {"and again on a repaint, never the platform's box", WM_PAINT, 0, {}, 0},
                       {"erasing goes on", WM_ERASEBKGND, 0, {WM_ERASEBKGND}},
                   });
}

TEST_F(GroupBoxWndTest, Pictures) {
  for (const auto& skin : vesp::test::ProjectSkins()) {
    SCOPED_TRACE(skin.Name);
    UseSkin(skin);
    // Both boxes take the same place on the backdrop, so this one is printed before the next is
    // made.
    const auto captioned = Printed(MakeGroupBox("Group"));
    const auto empty = Printed(MakeGroupBox(""));
    for (int x = 0; x < 120; ++x)
      for (int y = 0; y < 3; ++y)
        EXPECT_EQ(painttest::PixelAt(*empty, x, y), backdrop->PixelAt(20 + x, 30 + y))
            << "an empty caption's frame starts three pixels down, at " << x << "," << y;
    // Two pictures of 120 x 60 with a gap of 4 make 244 x 60; the second starts at x = 124.
    auto sheet = NewBitmap24(2 * 120 + 4, 60);
    win::BitBlt(sheet->Canvas()->Handle(), 0, 0, 120, 60, captioned->Canvas()->Handle(), 0, 0, win::SRCCOPY);
    win::BitBlt(sheet->Canvas()->Handle(), 124, 0, 120, 60, empty->Canvas()->Handle(), 0, 0, win::SRCCOPY);
    EXPECT_TRUE(
        vesp::test::MatchesGolden(sheet->Handle(), vesp::test::GoldenName("skin/adapters/group-boxes.png", skin)));
  }
}

}  // namespace
}  // namespace skin::test
