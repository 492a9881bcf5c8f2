// A form that scrolls: with AutoScroll its own bars appear when a child reaches beyond the client
// area, a click on a bar's arrow moves the unaligned children, and the bars go (scrolled back) when
// the form grows to hold everything.
#include <gtest/gtest.h>

#include "classlib/controls/ScrollingWinControl.h"
#include "platform/Api.h"
#include "platform/controls/ScrollInfo.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

class ScrollingForm : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    form = MakeShownForm(100, 100, 200, 150);
    child = NewComponent<TTestPanel>(form.get());
    child->SetParent(form.get());
    child->SetBounds(10, 20, 80, 300);
    aligned = NewComponent<TTestPanel>(form.get());
    aligned->SetParent(form.get());
    aligned->SetAlign(alBottom);
    aligned->SetHeight(20);
    Pump();
  }
  bool Shows(int bar) const {
    return (win::GetWindowLongA(form->Handle(), win::GWL_STYLE) &
            (bar == win::SB_VERT ? win::WS_VSCROLL : win::WS_HSCROLL)) != 0;
  }

  TOwned<TForm> form;
  TTestPanel* child = nullptr;
  TTestPanel* aligned = nullptr;
};

TEST_F(ScrollingForm, BarsFollowTheContentsAndAnArrowClickScrollsThem) {
  EXPECT_FALSE(Shows(win::SB_VERT)) << "no bars without AutoScroll";
  form->SetAutoScroll(true);
  Pump();
  ASSERT_TRUE(Shows(win::SB_VERT));
  EXPECT_FALSE(Shows(win::SB_HORZ)) << "the width fits";
  EXPECT_EQ(form->VertScrollBar()->Range(), 320);
  EXPECT_TRUE(form->VertScrollBar()->IsScrollBarVisible());

  win::RECT window{}, client{};
  win::GetWindowRect(form->Handle(), &window);
  win::GetClientRect(form->Handle(), &client);
  const int alignedTop = aligned->Top();
  // The down arrow at the bottom of the bar, right of the client area.
  screen->Click(win::InputEvent::Button::Left, window.right - 4, window.top + client.bottom - 4);
  Pump();
  const int step = form->VertScrollBar()->Increment();
  EXPECT_EQ(form->VertScrollBar()->Position(), step);
  EXPECT_EQ(child->Top(), 20 - step) << "the child moved up";
  EXPECT_EQ(aligned->Top(), alignedTop) << "an aligned control keeps to its edge";
  EXPECT_EQ(win::GetScrollPos(form->Handle(), win::SB_VERT), step);

  form->VertScrollBar()->SetPosition(10000);
  EXPECT_EQ(form->VertScrollBar()->Position(), 320 - client.bottom) << "clamped to the last page";

  form->SetBounds(100, 100, 200, 400);
  Pump();
  EXPECT_FALSE(Shows(win::SB_VERT)) << "everything fits in the taller form";
  EXPECT_EQ(form->VertScrollBar()->Position(), 0);
  EXPECT_EQ(child->Top(), 20) << "scrolled back";
}

}  // namespace
}  // namespace cl::test
