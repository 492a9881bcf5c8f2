// The edit adapter on the class library's edits, memos and list boxes: what of each message reaches
// the control, the colours it gives and gives back, its frame with and without the focus.
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/ListBox.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/ListBoxMessages.h"
#include "skin/adapters/acEditWnd.h"
#include "skin/paint/ControlBackground.h"
#include "tests/skin/adapters/EditAdapterFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace edittest;
using TNotedEdit = TNoted<cl::TEdit>;

class EditWnd : public EditAdapterTest {
 protected:
  // The default rectangle is 140 by 21 at (20, 20). The pictures and pixel positions in the tests
  // below rely on it.
  TNotedEdit* MakeEdit(cl::TRect r = {20, 20, 160, 41}) {
    auto* edit = cl::NewComponent<TNotedEdit>(form.get());
    edit->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    edit->SetParent(form.get());
    edit->SetText("Pulsar");
    edit->HandleNeeded();
    return edit;
  }
};

using EditLook = vesp::test::OnEachSkin<EditWnd>;

// How the adapter treats each message: does it reach the control, and what is answered.
TEST_F(EditWnd, WhatReachesTheControlAndWhatIsAnswered) {
  TNotedEdit* edit = MakeEdit();
  auto adapter = Hang<TacEditWnd>(edit);
  Pump();
  // CmdGetSkinIndex answers the section's index plus one, so even section 0 gives an answer other
  // than zero.
  const win::LRESULT editIndex = manager->Skin().FindSectionIndex("EDIT");
  // The rows are sent in turn to one living control, so each message meets the state the earlier
  // ones left. The log is that of the control itself, beneath the adapter.
  CheckMessageRows(
      edit->Handle(), edit->Log,
      {
          {"WM_NCPAINT is painted by the adapter", win::WM_NCPAINT, 1, false, std::nullopt},
          {"WM_PAINT: the control paints its client", win::WM_PAINT, 0, true, std::nullopt},
          {"WM_ERASEBKGND goes on", win::WM_ERASEBKGND, 0, true, std::nullopt},
          {"WM_SETCURSOR goes straight on", win::WM_SETCURSOR, 0, true, std::nullopt},
          {"WM_KEYDOWN goes on", win::WM_KEYDOWN, win::VK_END, true, std::nullopt},
          {"the class library's $2100 is swallowed", 0x2100, 0, false, std::nullopt},
          {"WM_UPDATEUISTATE is swallowed", win::WM_UPDATEUISTATE, 0, false, std::nullopt},
          {"CmdIsHandled", SM_ALPHACMD, SkinCommandWParam(CmdIsHandled), false, 1},
          {"CmdGetSkinIndex", SM_ALPHACMD, SkinCommandWParam(CmdGetSkinIndex), false, editIndex + 1},
          {"CmdPrepareCache", SM_ALPHACMD, SkinCommandWParam(CmdPrepareCache), false, std::nullopt},
          {"CmdGetApplication", SM_ALPHACMD, SkinCommandWParam(CmdGetApplication), false,
           reinterpret_cast<win::LRESULT>(cl::Application)},
          {"another skin command goes on", SM_ALPHACMD, SkinCommandWParam(CmdBeforeRefresh), true, std::nullopt},
      });
}

// While its skin state is updating the adapter holds every painting back.
TEST_F(EditWnd, WhileUpdatingNothingIsPainted) {
  TNotedEdit* edit = MakeEdit();
  auto adapter = Hang<TacEditWnd>(edit);
  Pump();
  const auto before = Shot({20, 20, 160, 41});
  adapter->SkinData->SetUpdating(true);
  adapter->SkinData->BGChanged = true;
  // The colour is changed while painting is held back, so that any painting that slips through
  // would turn up as red in the last picture.
  edit->SetColor(cl::clRed);
  struct Row {
    const char* what;
    win::UINT msg;
  };
  for (const Row& r : {Row{"WM_NCPAINT", win::WM_NCPAINT}, Row{"WM_ERASEBKGND", win::WM_ERASEBKGND},
                       Row{"WM_PAINT only validates", win::WM_PAINT}}) {
    edit->Log.clear();
    // Every round invalidates the window again, which gives WM_PAINT something to validate.
    // WM_PAINT must stay the last row, or the check for an empty update region after the loop
    // would fail.
    win::InvalidateRect(edit->Handle(), nullptr, win::TRUE);
    win::SendMessageA(edit->Handle(), r.msg, 0, 0);
    EXPECT_FALSE(Saw(edit->Log, r.msg)) << r.what;
  }
  EXPECT_FALSE(win::GetUpdateRect(edit->Handle(), nullptr, win::FALSE)) << "WM_PAINT validated the window";
  EXPECT_TRUE(SamePixels(*before, *Shot({20, 20, 160, 41})));
}

TEST_F(EditWnd, PrintingPaintsTheFrameAndHasTheControlPaintItsClientInside) {
  TNotedEdit* edit = MakeEdit();
  auto adapter = Hang<TacEditWnd>(edit);
  Pump();
  // The bitmap has the size of the edit, so a position in it is the same position in the picture
  // taken from the screen.
  auto bmp = NewBitmap24(140, 21);
  edit->Log.clear();
  // As the skin engine prints a control: no flags, the adapter decides what is painted.
  win::SendMessageA(edit->Handle(), win::WM_PRINT, reinterpret_cast<win::WPARAM>(bmp->Canvas()->Handle()), 0);
  const MessageLog expected{win::WM_ERASEBKGND, win::WM_PAINT, win::WM_PRINTCLIENT, win::WM_PRINT};
  // Only the four messages of interest are kept, in the order they came. Others in between do not
  // matter, but a repeated or swapped one breaks the comparison.
  MessageLog seen;
  for (win::UINT m : edit->Log)
    if (std::find(expected.begin(), expected.end(), m) != expected.end()) seen.push_back(m);
  EXPECT_EQ(seen, expected) << "the client parts, then the print itself";
  auto onScreen = Shot({20, 20, 160, 41});
  // The points are the top-left corner, the left side, the bottom-right corner (139, 20) and the
  // top side. The inside is left out, so the text does not enter into it.
  for (auto [x, y] : {std::pair{0, 0}, {1, 10}, {139, 20}, {70, 0}})
    EXPECT_EQ(PixelOf(*bmp, x, y), PixelOf(*onScreen, x, y)) << "frame pixel " << x << "," << y;
}

TEST_F(EditWnd, TheControlTakesTheSkinsColoursAndGetsItsOwnBack) {
  TNotedEdit* edit = MakeEdit();
  // The control's own colours are set before the adapter is hung, since the adapter can give back
  // only what it found. Both differ from the defaults, so a mere reset to defaults would be
  // noticed.
  edit->SetColor(cl::clYellow);
  edit->Font()->SetColor(cl::clRed);
  auto adapter = Hang<TacEditWnd>(edit);
  Pump();
  // RDW_UPDATENOW has frame and client painted before the call returns, so the colours are checked
  // after a complete painting.
  win::RedrawWindow(edit->Handle(), nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_FRAME | win::RDW_UPDATENOW);
  EXPECT_EQ(edit->Color(), GetControlBgColor(*adapter->SkinData, false, nullptr));
  EXPECT_EQ(cl::ColorToRGB(edit->Color()), cl::ColorToRGB(Section("EDIT").Color));
  EXPECT_EQ(edit->Font()->Color(), Section("EDIT").HotFontColor[0]);
  adapter.reset();
  EXPECT_EQ(edit->Color(), cl::clYellow);
  EXPECT_EQ(edit->Font()->Color(), cl::clRed);
}

TEST_P(EditLook, TheFrameShowsTheFocus) {
  TNotedEdit* edit = MakeEdit();
  TNotedEdit* other = MakeEdit({20, 60, 160, 81});
  auto adapter = Hang<TacEditWnd>(edit);
  // The focus is put on the other edit first, to give a known state without focus. That edit
  // starts at y = 60, below the picture's lower edge at 51, so its frame never shows.
  other->SetFocus();
  Pump();
  EXPECT_TRUE(vesp::test::MatchesGolden(Shot({10, 10, 170, 51})->Handle(), Golden("skin/adapters/edit-frame.png")));
  edit->SetFocus();
  Pump();
  EXPECT_TRUE(adapter->SkinData->Focused);
  EXPECT_TRUE(
      vesp::test::MatchesGolden(Shot({10, 10, 170, 51})->Handle(), Golden("skin/adapters/edit-frame-focused.png")));
  other->SetFocus();
  Pump();
  EXPECT_FALSE(adapter->SkinData->Focused);
  // This is the same golden picture as the first one, so a trace of the focused frame left behind
  // makes the test fail.
  EXPECT_TRUE(vesp::test::MatchesGolden(Shot({10, 10, 170, 51})->Handle(), Golden("skin/adapters/edit-frame.png")))
      << "the frame goes back";
}

TEST_F(EditWnd, ReplacingTheSelectionOfAMemoRefreshesItsBar) {
  // The memo is a bare system window with no class library control, so the adapter is created
  // directly and gets no skin state from outside.
  const win::HWND memo = win::CreateWindowExA(
      0, "Edit", "", win::WS_CHILD | win::WS_VISIBLE | win::WS_BORDER | win::WS_VSCROLL | win::ES_MULTILINE, 20, 20,
      120, 80, form->Handle(), nullptr, nullptr, nullptr);
  auto adapter = CreateAdapter<TacEditWnd>({memo, nullptr, manager, "EDIT", true});
  Pump();
  const int linesBefore = adapter->VertBar->ScrollInfo.nMax;
  std::string text;
  for (int i = 0; i < 20; ++i) text += "line\r\n";
  win::SendMessageA(memo, win::EM_REPLACESEL, 0, reinterpret_cast<win::LPARAM>(text.c_str()));
  // The twenty line breaks add twenty lines, whatever the range counted before. No messages are
  // pumped in between, so the bar must be refreshed while EM_REPLACESEL itself is handled.
  EXPECT_EQ(adapter->VertBar->ScrollInfo.nMax, linesBefore + 20);
}

TEST_F(EditWnd, ListInsertionsAndTypingRefreshTheSkinnedBars) {
  auto* list = cl::NewComponent<TNoted<cl::TListBox>>(form.get());
  list->SetBounds(20, 20, 120, 80);
  list->SetParent(form.get());
  list->HandleNeeded();
  auto adapter = Hang<TacEditWnd>(list);
  Pump();
  for (int i = 0; i < 30; ++i) list->Items()->Add("item " + std::to_string(i));
  // The range ends at the last item's index, so 30 items give 29.
  EXPECT_EQ(adapter->VertBar->ScrollInfo.nMax, 29) << "LB_ADDSTRING refreshed the bar";
  win::SendMessageA(list->Handle(), win::LB_SETTOPINDEX, 10, 0);
  EXPECT_EQ(adapter->VertBar->ScrollInfo.nPos, 10);
  list->SetFocus();
  win::SendMessageA(list->Handle(), win::WM_KEYDOWN, win::VK_END, 0);
  // How far End scrolls depends on the item height, so the bar is compared with the window's own
  // position. The check after it makes sure that the list moved at all, since two unchanged
  // positions would agree as well.
  EXPECT_EQ(adapter->VertBar->ScrollInfo.nPos, win::GetScrollPos(list->Handle(), win::SB_VERT))
      << "a key press refreshed the bar";
  EXPECT_GT(adapter->VertBar->ScrollInfo.nPos, 10);
}

TEST_F(EditWnd, AForeignDialogsEditIsFlat) {
  const win::HWND edit = win::CreateWindowExA(0, "Edit", "flat", win::WS_CHILD | win::WS_VISIBLE | win::WS_BORDER, 20,
                                              20, 100, 24, form->Handle(), nullptr, nullptr, nullptr);
  // The adapter is declared outside the block so that it outlives the flag. The flag has to be set
  // only during creation; ForeignDialog holds the result afterwards.
  TacAdapterPtr<TacEditWnd> adapter;
  {
    const win::TemporaryChange<bool> dialogChildren(MakingForeignDialogChildren, true);
    adapter = CreateAdapter<TacEditWnd>({edit, nullptr, manager, "EDIT", true});
  }
  ASSERT_TRUE(adapter->ForeignDialog);
  // The frame is painted into the cache bitmap, and the pixels are read there. For a window of 100
  // by 24, (99, 23) is the last frame pixel and (1, 1) the first one inside the frame.
  win::SendMessageA(edit, win::WM_NCPAINT, 1, 0);
  cl::TBitmap& cache = *adapter->SkinData->CacheBitmap;
  const cl::TColor border = cl::ColorToRGB(manager->Skin().SkinData.BorderColor);
  EXPECT_EQ(PixelOf(cache, 0, 0), border) << "a one-pixel frame in the skin's border colour";
  EXPECT_EQ(PixelOf(cache, 99, 23), border);
  EXPECT_EQ(PixelOf(cache, 1, 1), cl::ColorToRGB(cl::clWindow)) << "on the window colour";
  EXPECT_EQ(adapter->ListBgColor, cl::clWindow) << "a foreign dialog's window keeps the window colour";
}

INSTANTIATE_TEST_SUITE_P(AllSkins, EditLook, testing::ValuesIn(vesp::test::ProjectSkins()), vesp::test::SkinTestName);

}  // namespace

}  // namespace skin::test
