/*
 * Checks how an attached adapter divides a window between client area and scroll bars, and when a
 * control gets or loses such an adapter. The layout test builds a window for each mix of styles
 * and sizes, and compares client area, bars and corner box with room worked out from the border
 * and bar width. The other test takes one panel through RefreshScrollBarMode() again and again;
 * each step starts from the adapter the step before left, so their order matters.
 */
#include <string>

#include "platform/commctrl/FlatScrollBars.h"
#include "platform/system/Ole.h"
#include "skin/adapters/ScrollBarGeometry.h"
#include "tests/skin/adapters/ScrollAdapterFixture.h"

namespace skin::test {

namespace {

using namespace scrolltest;

constexpr int kBar = 16;  // SM_CXVSCROLL, SM_CYHSCROLL
constexpr int kBorder = 1;

class ScrollWnd : public ScrollAdapterTest {};

TEST_F(ScrollWnd, TheClientAreaGivesRoomToTheBarsThatFit) {
  // Without its borders the low window is 17 - 2 = 15 high, one pixel less than the bar needs, so
  // that bar is dropped and takes no room. The narrow window does the same for the width.
  const struct {
    const char* name;
    win::DWORD style, exStyle;
    cl::TRect r;
    bool horz, vert;
  } cases[] = {
      {"vertical", win::WS_VSCROLL, 0, {10, 10, 130, 130}, false, true},
      {"vertical on the left", win::WS_VSCROLL, win::WS_EX_LEFTSCROLLBAR, {10, 10, 130, 130}, false, true},
      {"both", win::WS_VSCROLL | win::WS_HSCROLL, 0, {10, 10, 130, 130}, true, true},
      {"both, vertical on the left",
       win::WS_VSCROLL | win::WS_HSCROLL,
       win::WS_EX_LEFTSCROLLBAR,
       {10, 10, 130, 130},
       true,
       true},
      {"too low for the horizontal bar",
       win::WS_VSCROLL | win::WS_HSCROLL,
       0,
       {10, 10, 130, 10 + 2 * kBorder + 15},
       false,
       true},
      {"too narrow for the vertical bar",
       win::WS_VSCROLL | win::WS_HSCROLL,
       0,
       {10, 10, 10 + 2 * kBorder + 15, 130},
       true,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeScrolled(c.style, c.r, c.exStyle);
    ASSERT_EQ(GetAdapterOfWindow(wnd), adapter.get());
    // An answer of 1 shows that the adapter is reached through the window's messages, not just
    // through the lookup above.
    EXPECT_EQ(adaptertest::SendCommand(wnd, CmdIsHandled), 1);
    EXPECT_EQ(adapter->HorzBar->BarVisible, c.horz);
    EXPECT_EQ(adapter->VertBar->BarVisible, c.vert);
    EXPECT_EQ(adapter->Borders.Left, kBorder);
    EXPECT_EQ(adapter->Borders.Bottom, kBorder);

    const win::RECT w = WindowRect(), client = ClientRect();
    const bool left = c.exStyle != 0;
    // A hidden bar takes 0 pixels. With both bars the client area of a 120 pixel window is 120 - 2
    // - 16 = 102 each way.
    const int vw = c.vert ? kBar : 0, hw = c.horz ? kBar : 0;
    EXPECT_EQ(client.left, w.left + kBorder + (left ? vw : 0));
    EXPECT_EQ(client.right, w.right - kBorder - (left ? 0 : vw));
    EXPECT_EQ(client.top, w.top + kBorder);
    EXPECT_EQ(client.bottom, w.bottom - kBorder - hw);

    // The bars lie in that room: the vertical one beside the client area, the horizontal one below it.
    const win::RECT vert = GetVertScrollRect(*adapter, wnd), horz = GetHorzScrollRect(*adapter, wnd);
    if (c.vert) {
      EXPECT_EQ(vert.left, left ? client.left - kBar : client.right);
      EXPECT_EQ(vert.right - vert.left, kBar);
      EXPECT_EQ(vert.top, client.top);
      EXPECT_EQ(vert.bottom, client.bottom);
    }
    if (c.horz) {
      EXPECT_EQ(horz.top, client.bottom);
      EXPECT_EQ(horz.bottom - horz.top, kBar);
      EXPECT_EQ(horz.left, client.left);
      EXPECT_EQ(horz.right, client.right);
    }
    if (c.horz && c.vert) {
      // The box is where the two bars' strips cross: its sides come from the vertical bar, its top
      // and bottom from the horizontal one. This holds with the vertical bar on either side.
      const win::RECT corner = CornerBoxIn(*adapter, w);
      EXPECT_EQ(corner.left, vert.left);
      EXPECT_EQ(corner.top, horz.top);
      EXPECT_EQ(corner.right, vert.right);
      EXPECT_EQ(corner.bottom, horz.bottom);
    }
    // The styles must stay even where a bar was too big to show, as the window has to keep its own
    // idea of its bars.
    EXPECT_TRUE(win::GetWindowLongA(wnd, win::GWL_STYLE) & c.style) << "the window keeps its scroll styles";
    adapter.reset();
    win::DestroyWindow(wnd);
  }
}

TEST_F(ScrollWnd, AControlWhoseBarsFollowTheSkinGetsAnAdapterWhileSkinned) {
  auto* panel = MakePanel();
  TsCommonData data(panel, true);
  data.SetSkinSection("EDIT");
  const win::HWND h = panel->Handle();
  TacAdapterPtr<TacScrollWnd> scroll;
  RefreshScrollBarMode(&data, scroll);
  ASSERT_TRUE(scroll);
  EXPECT_EQ(GetAdapterOfWindow(h), scroll.get());
  // UninitializeFlatSB returns S_FALSE when the window has no flat bars to remove and S_OK when it
  // had some. The call is itself a change, so it can tell this only once per state.
  EXPECT_EQ(win::UninitializeFlatSB(h), win::S_FALSE) << "no flat bars while skinned";
  TacScrollWnd* first = scroll.get();
  RefreshScrollBarMode(&data, scroll);
  EXPECT_EQ(scroll.get(), first) << "an attached adapter stays";

  // Letting go leaves the pointer set and marks the object as detached, so the refresh cannot go
  // by the pointer alone.
  DetachAdapter(false, false, scroll);
  RefreshScrollBarMode(&data, scroll);
  ASSERT_TRUE(scroll);
  EXPECT_FALSE(scroll->Detached) << "one that let go is replaced";
  EXPECT_EQ(GetAdapterOfWindow(h), scroll.get());

  // A section the skin lacks means the control is no longer skinned, so the refresh drops the
  // adapter and clears the pointer.
  data.SetSkinSection("NOSUCHSECTION");
  RefreshScrollBarMode(&data, scroll);
  EXPECT_FALSE(scroll);
  EXPECT_EQ(GetAdapterOfWindow(h), nullptr);
  EXPECT_EQ(win::UninitializeFlatSB(h), win::S_OK) << "the flat bars are back";
}

}  // namespace

}  // namespace skin::test
