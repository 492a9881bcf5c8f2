// A multi-line edit whose vertical bar is drawn from the program's own skin, on a real X server:
// a click on its down arrow and a drag of its thumb with xdotool scroll the text; screenshots before
// and after are written to the test output.
// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/forms/Form.h"
#include "platform/Api.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/ScrollInfo.h"
#include "skin/adapters/ScrollBarGeometry.h"
#include "skin/adapters/acScrollWnd.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/sSkinManager.h"
#include "tests/e2e/support/FormsOnXDisplayTest.h"
#include "tests/e2e/support/PumpUntil.h"
#include "tests/e2e/support/XDisplayTest.h"
#include "tests/support/Golden.h"

namespace {

using namespace std::chrono_literals;
using e2e::PumpUntil;

class SkinnedScrollBarTest : public e2e::FormsOnXDisplayTest {
 protected:
  // The order matters: the form exists first because it is the manager's owner, and the packed
  // skin is added before SetSkinName asks for it by name.
  void SetUp() override {
    e2e::FormsOnXDisplayTest::SetUp();
    if (SetUpStopped()) return;
    form = cl::MakeComponent<cl::TForm>();
    form->SetBorderStyle(cl::bsNone);
    // With no border the client area starts at the form's corner, so the edit placed at (20, 20)
    // lies at (120, 120) on the screen, and its 200 x 160 fits inside.
    form->SetBounds(100, 100, 260, 220);
    form->Show();
    manager = cl::NewComponent<skin::TsSkinManager>(form.get());
    skin::AddPackedSkin(manager->InternalSkins(), "Pulsar", skin::PulsarSkinData());
    manager->SetSkinName("Pulsar");
  }
  // The adapter is attached to the edit and refers to the manager. Both go with the form, so it
  // has to be released first.
  void TearDown() override {
    adapter.reset();
    form.reset();
    e2e::FormsOnXDisplayTest::TearDown();
  }

  // Zero-based: 0 means the text is at its top, and one line scrolled down gives 1.
  int FirstLine() const { return static_cast<int>(win::SendMessageA(edit, win::EM_GETFIRSTVISIBLELINE, 0, 0)); }
  std::string Save(const std::string& name) {
    const win::RECT r = WindowRect();
    win::Surface shot = Screenshot(r.left, r.top, r.right - r.left, r.bottom - r.top);
    const std::string path = vesp::test::SaveTestPicture(win::gdi::ViewOf(shot), name);
    std::cout << "screenshot: " << path << "\n";
    return path;
  }
  win::RECT WindowRect() const {
    win::RECT r{};
    win::GetWindowRect(edit, &r);
    return r;
  }

  cl::TOwned<cl::TForm> form;
  // Owned by the form, so it is not freed here and is dangling once the form is reset.
  skin::TsSkinManager* manager = nullptr;
  // A child of the form's window; destroying the form destroys it.
  win::HWND edit = nullptr;
  skin::TacAdapterPtr<skin::TacScrollWnd> adapter;
};

TEST_F(SkinnedScrollBarTest, ArrowClickAndThumbDragScrollAMultiLineEdit) {
  std::string text;
  // An edit control breaks lines at "\r\n". A hundred lines are far more than 160 pixels can show,
  // so the bar has a range to scroll through.
  for (int i = 1; i <= 100; ++i) text += "Line " + std::to_string(i) + "\r\n";
  edit = win::CreateWindowExA(0, "EDIT", text.c_str(),
                              win::WS_CHILD | win::WS_VISIBLE | win::WS_BORDER | win::WS_VSCROLL | win::ES_MULTILINE,
                              20, 20, 200, 160, form->Handle(), nullptr, nullptr, nullptr);
  ASSERT_TRUE(edit);
  adapter = skin::CreateAdapter<skin::TacScrollWnd>({edit, nullptr, manager, "EDIT", true});
  ASSERT_TRUE(adapter->VertBar->BarVisible);
  // In screen coordinates, as its use with ScreenPixel and the mouse shows. The edit does not
  // move, so the rectangle holds for the whole test.
  const win::RECT bar = skin::GetVertScrollRect(*adapter, edit);
  const int x = (bar.left + bar.right) / 2;
  int thumbSize = 0, thumbPos = 0;
  skin::CalcThumbSizePos(*adapter->VertBar, bar, thumbSize, thumbPos);
  const int thumbMiddle = thumbPos + thumbSize / 2;
  // The text is at its top and so is the thumb, which leaves bare track 30 pixels above the bar's
  // end. While the skin is not yet drawn the two pixels match; once they differ the thumb is
  // there.
  ASSERT_TRUE(PumpUntil([&] { return ScreenPixel(x, thumbMiddle) != ScreenPixel(x, bar.bottom - 30); }, 5s))
      << "the skinned thumb reaches the screen";
  Save("e2e/scroll-bar-edit-before.png");
  EXPECT_EQ(FirstLine(), 0);

  Xdotool({"mousemove", std::to_string(x), std::to_string(bar.bottom - 8), "click", "1"});
  ASSERT_TRUE(PumpUntil([&] { return FirstLine() != 0; }, 5s)) << "the arrow click scrolled the edit";
  // The condition never holds, so this just runs the message loop for 200 ms. A second scroll from
  // the same click would arrive now and fail the exact check below.
  PumpUntil([] { return false; }, 200ms);
  EXPECT_EQ(FirstLine(), 1) << "one line for one click";
  EXPECT_EQ(win::GetScrollPos(edit, win::SB_VERT), 1);

  // The arrow click moved the thumb, so the drag must start from its new place.
  skin::CalcThumbSizePos(*adapter->VertBar, bar, thumbSize, thumbPos);
  const int from = thumbPos + thumbSize / 2, to = from + 60;
  // Two moves with the button down, 30 pixels each, so the drag passes through a point between its
  // start and its end.
  Xdotool({"mousemove", std::to_string(x), std::to_string(from), "mousedown", "1", "mousemove", std::to_string(x),
           std::to_string(from + 30), "mousemove", std::to_string(x), std::to_string(to), "mouseup", "1"});
  // ThumbTracking is checked too: the lines may pass 20 in mid-drag, before the release has been
  // handled.
  ASSERT_TRUE(PumpUntil([&] { return !adapter->ThumbTracking && FirstLine() > 20; }, 5s))
      << "the thumb drag scrolled the edit far down";
  PumpUntil([] { return false; }, 200ms);
  EXPECT_EQ(FirstLine(), win::GetScrollPos(edit, win::SB_VERT)) << "text and bar agree";
  skin::CalcThumbSizePos(*adapter->VertBar, bar, thumbSize, thumbPos);
  // Together the two checks place the cursor's y in the half-open range from thumbPos to thumbPos
  // + thumbSize.
  EXPECT_LE(thumbPos, to);
  EXPECT_GT(thumbPos + thumbSize, to) << "the thumb stays under the cursor where the drag ended";
  Save("e2e/scroll-bar-edit-after.png");
}

}  // namespace
