// The combo box adapters on the class library's combo box: what of each message reaches the control
// and its list, the list's own adapter and colours, and the pictures of a closed and a dropped box.
#include "classlib/stdctrls/ComboBox.h"
#include "platform/controls/ComboBoxMessages.h"
#include "platform/controls/ListBoxMessages.h"
#include "skin/adapters/ScrollBar.h"
#include "skin/adapters/ScrollTrackState.h"
#include "skin/adapters/acComboBoxWnd.h"
#include "skin/adapters/acComboListWnd.h"
#include "skin/adapters/acComboPaint.h"
#include "tests/skin/adapters/EditAdapterFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace edittest;
using TNotedCombo = TNoted<cl::TComboBox>;

// Notes what reaches the drop-down list's own procedure, under any adapter.
struct ListSpy {
  // The list's procedure before the spy went in. It is static because a window procedure carries
  // no object, so the spy can serve one list at a time.
  static inline win::WNDPROC previous = nullptr;
  static inline MessageLog log;
  static win::LRESULT Proc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
    log.push_back(msg);
    return win::CallWindowProcA(previous, wnd, msg, wp, lp);
  }
  // Attach once to each list. A second call on the same window would store Proc as its own
  // predecessor, and the next message would recurse without end.
  static void Attach(win::HWND list) {
    log.clear();
    previous = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtrA(list, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(Proc)));
  }
};

class ComboBoxWnd : public EditAdapterTest {
 protected:
  // Style and items are set before HandleNeeded, so the window is created from finished settings.
  // With more than one item the second, "feed 2", becomes current; with one or none there is no
  // current item.
  TNotedCombo* MakeCombo(cl::TComboBoxStyle style, int items = 5, cl::TRect r = {20, 20, 170, 44}) {
    auto* combo = cl::NewComponent<TNotedCombo>(form.get());
    combo->SetStyle(style);
    combo->SetParent(form.get());
    for (int i = 0; i < items; ++i) combo->Items()->Add("feed " + std::to_string(i + 1));
    combo->HandleNeeded();
    combo->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    combo->SetItemIndex(items > 1 ? 1 : -1);
    return combo;
  }
  static win::HWND ListOf(cl::TComboBox* combo) {
    win::COMBOBOXINFO info;
    win::SendMessageA(combo->Handle(), win::CB_GETCOMBOBOXINFO, 0, reinterpret_cast<win::LPARAM>(&info));
    return info.hwndList;
  }
  // The combo box's list, dropped, with ListSpy noting what reaches it.
  win::HWND DropWithSpy(cl::TComboBox* combo) {
    const win::HWND list = ListOf(combo);
    // The spy must go in before the drop. Dropping makes the list ask for its colours, and that
    // question hangs the list's adapter. The adapter's procedure then lies above the spy, which
    // sees only what the adapter passes on.
    ListSpy::Attach(list);
    combo->SetDroppedDown(true);
    Pump();
    return list;
  }
};

using ComboLook = vesp::test::OnEachSkin<ComboBoxWnd>;

TEST_F(ComboBoxWnd, WhatReachesTheComboBoxAndWhatIsAnswered) {
  TNotedCombo* combo = MakeCombo(cl::csDropDownList);
  auto adapter = Hang<TacComboBoxWnd>(combo);
  Pump();
  auto dc = NewBitmap24(150, 24);
  // The erase, paint and print rows carry a bitmap's device context in wParam, so their output
  // lands off screen.
  const auto print = reinterpret_cast<win::WPARAM>(dc->Canvas()->Handle());
  // Each row gives the message, its wParam, whether the control's own log must show it, and the
  // answer. std::nullopt stands where no particular answer is expected.
  CheckMessageRows(combo->Handle(), combo->Log,
                   {
                       {"WM_NCPAINT is swallowed", win::WM_NCPAINT, 1, false, 0},
                       {"WM_ERASEBKGND is swallowed", win::WM_ERASEBKGND, print, false, 0},
                       {"WM_PAINT: the control paints first", win::WM_PAINT, print, true, std::nullopt},
                       {"WM_PRINT is the adapter's alone", win::WM_PRINT, print, false, std::nullopt},
                       {"WM_SETFOCUS goes on", win::WM_SETFOCUS, 0, true, std::nullopt},
                       {"WM_LBUTTONUP goes on", win::WM_LBUTTONUP, 0, true, std::nullopt},
                       {"CmdIsHandled", SM_ALPHACMD, SkinCommandWParam(CmdIsHandled), false, 1},
                       {"CmdMouseEnter goes on", SM_ALPHACMD, SkinCommandWParam(CmdMouseEnter), true, std::nullopt},
                   });
}

TEST_F(ComboBoxWnd, TheFirstColourQuestionOfTheListHangsAnAdapterOnItAndAnswersTheSkinsBrush) {
  TNotedCombo* combo = MakeCombo(cl::csDropDownList);
  auto adapter = Hang<TacComboBoxWnd>(combo);
  const win::HWND list = ListOf(combo);
  EXPECT_EQ(adapter->ListWindow, nullptr) << "nothing before the list asks";
  auto dc = NewBitmap24(10, 10);
  // The question is sent by hand just as a list sends it: the device context in wParam, the list's
  // window in lParam. The answer is a brush handle, and the text colours are set on the device
  // context as a side effect.
  const auto first =
      win::SendMessageA(combo->Handle(), win::WM_CTLCOLORLISTBOX, reinterpret_cast<win::WPARAM>(dc->Canvas()->Handle()),
                        reinterpret_cast<win::LPARAM>(list));
  EXPECT_EQ(adapter->ListWindow, list);
  ASSERT_NE(adapter->ListAdapter, nullptr);
  EXPECT_EQ(GetAdapterOfWindow(list), adapter->ListAdapter.get());
  EXPECT_FALSE(adapter->ListAdapter->SimpleList);
  const auto brush = reinterpret_cast<win::HBRUSH>(first);
  ASSERT_EQ(win::GetObjectType(brush), win::OBJ_BRUSH);
  win::LOGBRUSH lb{};
  win::GetObjectA(brush, sizeof lb, &lb);
  EXPECT_EQ(lb.lbColor, static_cast<win::COLORREF>(cl::ColorToRGB(Section("EDIT").Color)));
  // The text background must equal the brush colour, or the cells behind the item texts would
  // stand out from the rest of the list.
  EXPECT_EQ(win::GetBkColor(dc->Canvas()->Handle()), lb.lbColor);
  EXPECT_EQ(win::GetTextColor(dc->Canvas()->Handle()),
            static_cast<win::COLORREF>(cl::ColorToRGB(Section("EDIT").FontColor[0])));

  const auto second =
      win::SendMessageA(combo->Handle(), win::WM_CTLCOLORLISTBOX, reinterpret_cast<win::WPARAM>(dc->Canvas()->Handle()),
                        reinterpret_cast<win::LPARAM>(list));
  EXPECT_NE(second, first) << "later questions get only the control's own answer";
  // The adapter owns the brush it answered with, so the handle is dead after this line and must
  // not be kept by anyone beyond the adapter's life.
  adapter.reset();
  EXPECT_EQ(win::GetObjectType(brush), 0u) << "the brush goes with the adapter";
  EXPECT_EQ(GetAdapterOfWindow(list), nullptr) << "and so does the list's adapter";
}

TEST_F(ComboBoxWnd, TheListsOwnMessages) {
  TNotedCombo* combo = MakeCombo(cl::csDropDownList, 30);
  auto adapter = Hang<TacComboBoxWnd>(combo);
  const win::HWND list = DropWithSpy(combo);
  ASSERT_NE(adapter->ListAdapter, nullptr) << "the dropped list asked for its colours";
  TacComboListWnd& listAdapter = *adapter->ListAdapter;
  // The list's adapter came into being in the middle of the first drop. Closing and dropping again
  // lets it see a whole drop from its beginning, which is what the tracking flag is checked
  // against.
  combo->SetDroppedDown(false);
  EXPECT_FALSE(listAdapter.ListTracking);
  combo->SetDroppedDown(true);
  EXPECT_TRUE(listAdapter.ListTracking) << "the combo box told the dropped list to track";
  struct Row {
    const char* what;
    win::UINT msg;
    win::WPARAM wp;
    win::LPARAM lp;
    bool reaches;
  };
  win::RECT lr{};
  win::GetWindowRect(list, &lr);
  // Non-client mouse messages carry screen coordinates. The point is the list's leftmost column,
  // five pixels below its top: on the border, yet on no scroll bar.
  const win::LPARAM onFrame = win::MAKELPARAM(static_cast<win::WORD>(lr.left), static_cast<win::WORD>(lr.top + 5));
  const Row rows[] = {
      {"WM_ERASEBKGND goes straight on", win::WM_ERASEBKGND, 0, 0, true},
      {"WM_NCPAINT is the adapter's", win::WM_NCPAINT, 1, 0, false},
      {"a press on the frame outside the bars is swallowed", win::WM_NCLBUTTONDOWN, win::HTBORDER, onFrame, false},
      {"end-tracking goes on", win::LBCB_ENDTRACK, 0, 0, true},
      {"start-tracking goes on", win::LBCB_STARTTRACK, 0, 0, true},
  };
  // The order of the rows matters: end-tracking comes before start-tracking, so the flag is set
  // again when the loop ends. The log is emptied for each row so that an earlier message cannot
  // count for a later one.
  for (const Row& r : rows) {
    ListSpy::log.clear();
    win::SendMessageA(list, r.msg, r.wp, r.lp);
    EXPECT_EQ(Saw(ListSpy::log, r.msg), r.reaches) << r.what;
  }
  EXPECT_TRUE(listAdapter.ListTracking);
  // The flag is cleared by the message itself, with the list still dropped, so it does not depend
  // on the combo box closing.
  win::SendMessageA(list, win::LBCB_ENDTRACK, 0, 0);
  EXPECT_FALSE(listAdapter.ListTracking);
}

// The release of a press on the list's skinned bar arrives in client coordinates; taken from the
// client origin it lands on the bar and ends the press.
TEST_F(ComboBoxWnd, AReleaseOnTheListsBarEndsThePressThere) {
  // Thirty items are more than the dropped list shows, so its bar has somewhere to scroll.
  TNotedCombo* combo = MakeCombo(cl::csDropDownList, 30);
  auto adapter = Hang<TacComboBoxWnd>(combo);
  const win::HWND list = DropWithSpy(combo);
  ASSERT_NE(adapter->ListAdapter, nullptr);
  win::RECT window{}, client{};
  win::GetWindowRect(list, &window);
  win::GetClientRect(list, &client);
  win::POINT origin{0, 0};
  win::ClientToScreen(list, &origin);
  // The one-pixel border makes the test sharp. The arrow's left column is client x = client.right,
  // which is window x = client.right + 1. Measured from the window's corner instead, the release
  // would fall one pixel left of the bar and miss it.
  ASSERT_EQ(origin.x - window.left, 1) << "the list has a one-pixel border";
  // The down arrow's left column, first on the bar right of the client area.
  const win::POINT arrow{origin.x + client.right, origin.y + client.bottom - 5};
  const auto topBefore = win::SendMessageA(list, win::LB_GETTOPINDEX, 0, 0);
  screen->Press(win::InputEvent::Button::Left, arrow.x, arrow.y);
  Pump();
  const auto topAfterPress = win::SendMessageA(list, win::LB_GETTOPINDEX, 0, 0);
  // These two checks prove that the press really landed on the down arrow. Without them the
  // release test below could pass with no press to end.
  ASSERT_EQ(topAfterPress, topBefore + 1) << "the press scrolled one line";
  ASSERT_EQ(TrackState().PressedPart, PartLineDown);
  ListSpy::log.clear();
  screen->Release(win::InputEvent::Button::Left, arrow.x, arrow.y);
  Pump();
  EXPECT_EQ(TrackState().PressedPart, PartNone) << "the release ended the press at once";
  EXPECT_FALSE(Saw(ListSpy::log, win::WM_LBUTTONUP)) << "and did not reach the list";
  // A hundred steps of the test clock, with messages pumped after each, give a repeat timer that
  // was left running every chance to scroll the list further.
  for (int i = 0; i < 100; ++i) {
    clock.Advance(10);
    Pump();
  }
  EXPECT_EQ(win::SendMessageA(list, win::LB_GETTOPINDEX, 0, 0), topAfterPress) << "no repeat after the release";
  EXPECT_TRUE(combo->DroppedDown()) << "the list stays dropped";
  // An open list needs the mouse capture to notice a click outside it, so ending the press must
  // not give the capture away.
  EXPECT_EQ(win::GetCapture(), list) << "and keeps the mouse";
}

TEST_P(ComboLook, ClosedAndDroppedPictures) {
  TNotedCombo* combo = MakeCombo(cl::csDropDownList, 12);
  auto adapter = Hang<TacComboBoxWnd>(combo);
  Pump();
  // The closed picture is taken before the box gets the focus, so it shows neither focus nor drop.
  EXPECT_TRUE(vesp::test::MatchesGolden(Shot({10, 10, 180, 54})->Handle(), Golden("skin/adapters/combo-closed.png")));
  combo->SetFocus();
  combo->SetDroppedDown(true);
  Pump();
  ASSERT_NE(adapter->ListAdapter, nullptr);
  // While the list is down the button is in state 2. The list's window is passed along with the
  // combo box's.
  EXPECT_EQ(ComboButtonState(*adapter->SkinData, combo->Handle(), adapter->ListWindow), 2);
  // The dropped list is a window of its own, not part of the form's surface, so it has to be named
  // to be copied over the picture.
  EXPECT_TRUE(vesp::test::MatchesGolden(Shot({10, 10, 180, 190}, {ListOf(combo)})->Handle(),
                                        Golden("skin/adapters/combo-dropped.png")));
}

TEST_F(ComboBoxWnd, TheButtonTurnsHotAtOnceWhenTheMouseEntersAndBackWhenItLeaves) {
  TNotedCombo* combo = MakeCombo(cl::csDropDownList);
  auto adapter = Hang<TacComboBoxWnd>(combo);
  Pump();
  cl::TRect b;
  adapter->ButtonRect(b);
  // ButtonRect answers relative to the combo box, while Shot wants form coordinates. The box
  // stands at (20, 20), hence the 20 added to each side.
  const cl::TRect button{20 + b.left, 20 + b.top, 20 + b.right, 20 + b.bottom};
  const auto normal = Shot(button);
  // The hot window is set directly, without moving the mouse, and the test clock is not advanced
  // before the second picture. The change therefore has to show without any fading time.
  manager->SetHotWindow(combo->Handle());
  const auto hot = Shot(button);
  EXPECT_FALSE(SamePixels(*normal, *hot)) << "the hot button shows";
  manager->SetHotWindow(nullptr);
  EXPECT_TRUE(SamePixels(*normal, *Shot(button)));
}

// Printing draws the field's text itself: a focused drop-down list shows it selected.
TEST_F(ComboBoxWnd, PrintingAFocusedDropDownListShowsItsTextSelected) {
  struct Case {
    const char* what;
    cl::TComboBoxStyle style;
    bool focused;
    bool selected;
  };
  for (const Case& c :
       {Case{"focused list", cl::csDropDownList, true, true}, Case{"unfocused list", cl::csDropDownList, false, false},
        Case{"focused drop-down", cl::csDropDown, true, false}}) {
    // Each case gets its own box, and its adapter is destroyed at the end of the round. That order
    // is needed because the next Hang replaces the skin state this adapter was given.
    TNotedCombo* combo = MakeCombo(c.style);
    auto adapter = Hang<TacComboBoxWnd>(combo);
    if (c.focused) win::SetFocus(combo->Handle());
    auto bmp = NewBitmap24(150, combo->Height());
    win::SendMessageA(combo->Handle(), win::WM_PRINT, reinterpret_cast<win::WPARAM>(bmp->Canvas()->Handle()), 0);
    // The pixel at (5, 5) lies in the field near its left edge. It is the highlight colour only
    // when the text is drawn selected, and the comparison works both ways: the other two cases
    // must not show that colour.
    EXPECT_EQ(PixelOf(*bmp, 5, 5) == cl::ColorToRGB(cl::clHighlight), c.selected) << c.what;
  }
}

TEST_P(ComboLook, ASimpleComboBoxHasNoButtonAndAFieldFrameOnly) {
  TNotedCombo* combo = MakeCombo(cl::csSimple, 4, {20, 20, 170, 120});
  auto adapter = Hang<TacComboBoxWnd>(combo);
  Pump();
  // The paint is sent directly so that the cache bitmap has been filled for the field before its
  // size is read.
  win::SendMessageA(combo->Handle(), win::WM_PAINT, 0, 0);
  const int field = static_cast<int>(win::SendMessageA(combo->Handle(), win::CB_GETITEMHEIGHT, 0, 0)) + 8;
  // The window is 100 high, but the cache covers only the field: one item's height plus 8. The
  // width is the full 170 - 20 = 150, as no button takes a part of it.
  EXPECT_EQ(adapter->SkinData->CacheBitmap->Height(), field);
  EXPECT_EQ(adapter->SkinData->CacheBitmap->Width(), 150);
  cl::TRect button;
  adapter->ButtonRect(button);
  EXPECT_EQ(button.right - button.left, 0);
  EXPECT_TRUE(vesp::test::MatchesGolden(Shot({10, 10, 180, 130})->Handle(), Golden("skin/adapters/combo-simple.png")));
}

// Each picture test of ComboLook runs once for every skin in ProjectSkins; the TEST_F tests above
// run once.
INSTANTIATE_TEST_SUITE_P(AllSkins, ComboLook, testing::ValuesIn(vesp::test::ProjectSkins()), vesp::test::SkinTestName);

}  // namespace

}  // namespace skin::test
