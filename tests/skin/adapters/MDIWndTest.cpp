/*
 * Checks how TacMDIWnd, the adapter on an MDI form's client window, deals with painting, scrolling
 * and the notices it sends to the form's provider. TFakeFrame takes the provider's place and logs
 * the calls, while a TsCommonData holds a form image of one flat colour, so a single pixel tells
 * whether that image was painted. SetUp builds the form, two children and the image, registers the
 * frame as the main link and then calls Attach. Tests send messages, commands or mouse input to
 * the client and compare the log, the window style, pixels or positions.
 */
#include <optional>
#include <string>
#include <vector>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "skin/adapters/MDIFrameLink.h"
#include "skin/adapters/ScrollBar.h"
#include "skin/adapters/ScrollBarGeometry.h"
#include "skin/adapters/acMDIWnd.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/sCommonData.h"
#include "tests/skin/adapters/AdapterFixture.h"
#include "tests/skin/adapters/MessageTable.h"

namespace skin::test {
namespace {

using namespace adaptertest;
using Steps = std::vector<std::string>;

// Stands for the MDI form's provider: notes what the adapter asks of it.
class TFakeFrame : public TacMDIFrameLink, public TacMDIMainLink {
 public:
  // Borrowed from the fixture, which owns the data; SetUp must fill Data before the adapter asks
  // for it.
  TsCommonData* FrameSkinData() const override { return Data; }
  bool FrameInAnimation() const override { return false; }
  cl::TPoint FrameScrollPos() const override { return {0, 0}; }
  // Notes the request and paints nothing, nor does it clear BGChanged, so a test can check that a
  // repaint was asked for but not its picture.
  void PaintFrameImage() override { Log.push_back("paint image"); }
  // Differs from the image colour kImage, so a background filled with the frame colour in place of
  // the image fails the pixel checks.
  cl::TColor FrameColor() const override { return 0x123456; }
  int FrameBorderHeight() const override { return 4; }
  void FrameImageStale() override { Log.push_back("image stale"); }
  void ChildrenArranged() override { Log.push_back("arranged"); }
  void UpdateFrameSystemMenu() override { Log.push_back("system menu"); }
  void RepaintFrame() override { Log.push_back("repaint frame"); }
  void RefreshMainForm() override { Log.push_back("refresh main form"); }
  void MainMenuChanged() override { Log.push_back("main menu changed"); }
  TsCommonData* Data = nullptr;
  Steps Log;
};

// An MDI form with two children on the Pulsar-skinned test screen; its client window carries the
// adapter with a stand-in for the provider whose window image is a plain known colour.
class MDIWnd : public AdapterTest {
 protected:
  // The form is shown and pumped before the children are made, since they live in its client
  // window. Attach comes last because it hands the adapter the form, the data and the frame set up
  // above it.
  void SetUp() override {
    AdapterTest::SetUp();
    cl::Application->CreateForm(mdi);
    mdi->SetFormStyle(cl::fsMDIForm);
    mdi->SetBounds(50, 50, 400, 300);
    mdi->Show();
    Pump();
    for (const char* caption : {"A", "B"}) {
      cl::TForm* child = nullptr;
      cl::Application->CreateForm(child);
      child->SetCaption(caption);
      child->SetBounds(0, 0, 120, 90);
      child->SetFormStyle(cl::fsMDIChild);
      children.push_back(child);
    }
    Pump();
    data = std::make_unique<TsCommonData>(nullptr, true);
    data->SetSkinManager(manager);
    data->SetSkinSection("FORM");
    data->CacheBitmap = std::make_unique<cl::TBitmap>();
    // As large as the whole window with its borders, not the client area, because the client's
    // place in the image is measured from the window's corner.
    data->CacheBitmap->SetSize(mdi->Width(), mdi->Height());
    data->CacheBitmap->Canvas()->Brush()->SetColor(kImage);
    data->CacheBitmap->Canvas()->FillRect({0, 0, mdi->Width(), mdi->Height()});
    // Marks the image as up to date, so the adapter uses it without asking for PaintFrameImage
    // first.
    data->BGChanged = false;
    frame.Data = data.get();
    SetMDIMainLink(&frame);
    Attach();
  }
  // The adapter on the client window, made anew.
  void Attach() {
    adapter.reset();
    TacCreateParams params;
    params.Handle = mdi->ClientHandle();
    params.SkinManager = manager;
    params.SkinSection = "CHECKBOX";
    adapter = CreateAdapter<TacMDIWnd>(params);
    adapter->Form = mdi;
    adapter->ProviderSkinData = data.get();
    adapter->SkinProvider = &frame;
    frame.Log.clear();
  }
  // The adapter holds pointers to the data and the frame and sits on the client window, so it goes
  // before them. The main link is cleared because the frame dies with the fixture.
  void TearDown() override {
    adapter.reset();
    SetMDIMainLink(nullptr);
    AdapterTest::TearDown();
  }

  win::DWORD ClientStyle() const {
    return static_cast<win::DWORD>(win::GetWindowLongA(mdi->ClientHandle(), win::GWL_STYLE));
  }

  static constexpr cl::TColor kImage = 0x00A0C0;  // the form image's colour
  cl::TForm* mdi = nullptr;
  std::vector<cl::TForm*> children;
  std::unique_ptr<TsCommonData> data;
  TFakeFrame frame;
  TacAdapterPtr<TacMDIWnd> adapter;
};

TEST_F(MDIWnd, ArrangingMenusAndStylesReachTheProviderAfterTheClientHadThem) {
  ProcLog client(mdi->ClientHandle());
  struct Row {
    win::UINT msg;
    Steps expected;
  };
  const Row rows[] = {
      {win::WM_MDICASCADE, {"arranged", "system menu"}}, {win::WM_MDITILE, {"arranged", "system menu"}},
      {win::WM_MDISETMENU, {"main menu changed"}},       {win::WM_STYLECHANGED, {"refresh main form"}},
      {win::WM_MDIREFRESHMENU, {"repaint frame"}},
  };
  for (const Row& row : rows) {
    // Both logs are emptied for each message, since the frame's notes are compared as an exact
    // list, order and count included.
    frame.Log.clear();
    client.Log.clear();
    win::SendMessageA(mdi->ClientHandle(), row.msg, 0, 0);
    EXPECT_TRUE(client.Saw(row.msg)) << std::hex << row.msg;
    EXPECT_EQ(frame.Log, row.expected) << std::hex << row.msg;
  }
  // Cascading took the system menu style from the active child, whose caption the skin draws.
  EXPECT_FALSE(win::GetWindowLongA(children.back()->Handle(), win::GWL_STYLE) & win::WS_SYSMENU);
  // The client moving makes the image stale only when the skin paints an "MDIAREA" behind it.
  frame.Log.clear();
  // One call that gives the client a new place and size is expected to note the stale image twice.
  win::SetWindowPos(mdi->ClientHandle(), nullptr, 0, 0, 300, 200, win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  EXPECT_EQ(frame.Log, (Steps{"image stale", "image stale"}));
}

// The painting messages: whether they reach the client's own procedure, what they answer and whether
// the form image lands in the context, by the state of the children and of the skin change.
TEST_F(MDIWnd, PaintingFollowsTheMaximizedChildAndTheSkinChange) {
  // The adapter is taken off so that the log can go on the bare client and the new adapter over
  // it. That way client.Saw tells what the adapter passed on, not what was sent.
  adapter.reset();
  ProcLog client(mdi->ClientHandle());  // under the adapter
  Attach();
  cl::TBitmap canvas;
  canvas.SetSize(50, 40);
  const win::HDC dc = canvas.Canvas()->Handle();
  const auto dcParam = reinterpret_cast<win::WPARAM>(dc);
  constexpr cl::TColor kBlank = 0xFFFFFF;
  struct Row {
    const char* what;
    win::UINT msg;
    win::WPARAM wParam;
    bool maximized, animating;
    bool reaches;                        // the client's own procedure gets it
    std::optional<win::LRESULT> answer;  // when the adapter answers itself
    bool imagePainted;
  };
  // With a context and no maximized child the adapter paints the image itself and the client's
  // procedure sees nothing. Behind a maximized child it still answers the erase with 1 but leaves
  // the context blank. During a skin change it swallows the messages and paints nothing, and the
  // erase then answers 0.
  const Row rows[] = {
      {"erase", win::WM_ERASEBKGND, dcParam, false, false, false, 1, true},
      {"erase without a context", win::WM_ERASEBKGND, 0, false, false, true, {}, false},
      {"erase behind a maximized child", win::WM_ERASEBKGND, dcParam, true, false, false, 1, false},
      {"erase during a skin change", win::WM_ERASEBKGND, dcParam, false, true, false, 0, false},
      {"print", win::WM_PRINT, dcParam, false, false, false, 0, true},
      {"print behind a maximized child", win::WM_PRINT, dcParam, true, false, false, 0, false},
      {"frame behind a maximized child", win::WM_NCPAINT, 1, true, false, false, 1, false},
      {"frame during a skin change", win::WM_NCPAINT, 1, false, true, false, 1, false},
      {"paint during a skin change", win::WM_PAINT, 0, false, true, false, {}, false},
      {"paint", win::WM_PAINT, 0, false, false, true, {}, false},
  };
  for (const Row& row : rows) {
    // Maximizing sends messages of its own, so it comes before the canvas is blanked and the log
    // cleared.
    if (row.maximized)
      win::SendMessageA(mdi->ClientHandle(), win::WM_MDIMAXIMIZE,
                        reinterpret_cast<win::WPARAM>(children.back()->Handle()), 0);
    canvas.Canvas()->Brush()->SetColor(kBlank);
    canvas.Canvas()->FillRect({0, 0, 50, 40});
    client.Log.clear();
    win::LRESULT answer = 0;
    {
      // The animating state lasts as long as this object, so it covers the one message and ends
      // with the block, before the checks and the restore.
      std::optional<TSkinChangeAnimatingScope> animating;
      if (row.animating) animating.emplace();
      answer = win::SendMessageA(mdi->ClientHandle(), row.msg, row.wParam, 0);
    }
    EXPECT_EQ(client.Saw(row.msg), row.reaches) << row.what;
    if (row.answer) EXPECT_EQ(answer, *row.answer) << row.what;
    EXPECT_EQ(win::GetPixel(dc, 25, 20), row.imagePainted ? kImage : kBlank) << row.what;
    // Undone within the row, since the next one may expect the children unmaximized.
    if (row.maximized)
      win::SendMessageA(mdi->ClientHandle(), win::WM_MDIRESTORE,
                        reinterpret_cast<win::WPARAM>(children.back()->Handle()), 0);
  }
}

// CmdBeforeScroll takes WS_VISIBLE off the client's style, which keeps it from drawing, and
// CmdAfterScroll puts it back. The pair is run for a thumb drag and for a line step, as the style
// must return after either.
TEST_F(MDIWnd, SkinnedBarsHoldTheClientsDrawingWhileTheyScroll) {
  ASSERT_TRUE(ClientStyle() & win::WS_VISIBLE);
  SendCommand(mdi->ClientHandle(), CmdBeforeScroll);
  EXPECT_FALSE(ClientStyle() & win::WS_VISIBLE);
  SendCommand(mdi->ClientHandle(), CmdAfterScroll, win::SB_THUMBTRACK);
  EXPECT_TRUE(ClientStyle() & win::WS_VISIBLE);
  SendCommand(mdi->ClientHandle(), CmdBeforeScroll);
  SendCommand(mdi->ClientHandle(), CmdAfterScroll, win::SB_LINEDOWN);
  EXPECT_TRUE(ClientStyle() & win::WS_VISIBLE);
}

// A child below the client gives it the skinned vertical bar; its thumb dragged with the mouse
// moves the children by the position it stands for, during the drag and after the release.
TEST_F(MDIWnd, TheThumbDraggedMovesTheChildrenByThePositionItStandsFor) {
  cl::TForm& child = *children.front();
  win::RECT area{};
  win::GetClientRect(mdi->ClientHandle(), &area);
  // The child was set 90 high, so with its top 30 above the client's lower edge it reaches 60
  // below it, which makes the vertical bar appear.
  child.SetTop(area.bottom - 30);
  Pump();
  ASSERT_TRUE(adapter->VertBar && adapter->VertBar->BarVisible);
  // The child's top in client coordinates. Mapping two points converts the whole rectangle.
  const auto top = [&] {
    win::RECT r{};
    win::GetWindowRect(child.Handle(), &r);
    win::MapWindowPoints(nullptr, mdi->ClientHandle(), reinterpret_cast<win::POINT*>(&r), 2);
    return r.top;
  };
  const int before = top();
  const win::RECT bar = GetVertScrollRect(*adapter, mdi->ClientHandle());
  int thumbSize = 0, thumbPos = 0;
  CalcThumbSizePos(*adapter->VertBar, bar, thumbSize, thumbPos);
  // Takes hold of the thumb in its middle, so the press lands on the thumb and not on the track
  // beside it.
  const int x = (bar.left + bar.right) / 2, grab = thumbPos + thumbSize / 2;
  screen->MoveMouse(x, grab);
  screen->Press(win::InputEvent::Button::Left, x, grab);
  Pump();
  std::vector<int> said;
  // Both drags are measured from the starting place, not from each other: with a track position of
  // 12 the child must stand 12 above where it began, whatever the earlier drag did.
  for (const int down : {10, 20}) {
    screen->MoveMouse(x, grab + down);
    Pump();
    said.push_back(adapter->VertBar->ScrollInfo.nTrackPos);
    EXPECT_EQ(top(), before - said.back()) << "dragged " << down << " pixels";
  }
  // If the positions stayed 0 the comparisons above would hold with nothing moved, so the drag has
  // to give a positive position and then a larger one.
  ASSERT_GT(said[0], 0);
  ASSERT_GT(said[1], said[0]);
  screen->Release(win::InputEvent::Button::Left, x, grab + 20);
  Pump();
  EXPECT_EQ(top(), before - said.back()) << "the release leaves the children where the drag took them";
  EXPECT_TRUE(ClientStyle() & win::WS_VISIBLE) << "the client draws again";
}

TEST_F(MDIWnd, TheBackgroundComesFromTheFormImageUnlessAChildIsMaximized) {
  cl::TBitmap canvas;
  canvas.SetSize(50, 40);
  canvas.Canvas()->Brush()->SetColor(0xFFFFFF);
  canvas.Canvas()->FillRect({0, 0, 50, 40});
  const win::HDC dc = canvas.Canvas()->Handle();
  EXPECT_EQ(win::SendMessageA(mdi->ClientHandle(), win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(dc), 0), 1);
  EXPECT_EQ(win::GetPixel(dc, 10, 10), kImage);
  EXPECT_EQ(frame.Log, Steps{});  // the image was up to date
  // The brush is still white, so this wipes the image painted by the first erase; otherwise its
  // colour would still be there in the maximized case.
  canvas.Canvas()->FillRect({0, 0, 50, 40});
  win::SendMessageA(mdi->ClientHandle(), win::WM_MDIMAXIMIZE, reinterpret_cast<win::WPARAM>(children.back()->Handle()),
                    0);
  EXPECT_EQ(win::SendMessageA(mdi->ClientHandle(), win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(dc), 0), 1);
  EXPECT_EQ(win::GetPixel(dc, 10, 10), 0xFFFFFFu);
  // A stale image is painted again first.
  win::SendMessageA(mdi->ClientHandle(), win::WM_MDIRESTORE, reinterpret_cast<win::WPARAM>(children.back()->Handle()),
                    0);
  // Now the image counts as out of date, so the erase has to ask for it once. The log is cleared
  // after this because maximizing and restoring may have left notes.
  data->BGChanged = true;
  frame.Log.clear();
  win::SendMessageA(mdi->ClientHandle(), win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(dc), 0);
  EXPECT_EQ(frame.Log, Steps{"paint image"});
}

// The offset runs from the form's window corner to the client's, both in screen coordinates, and
// so includes the border and caption. The last check rules out a vertical offset left at 0.
TEST_F(MDIWnd, TheBarsBackgroundLiesWhereTheClientIsInTheFormImage) {
  BackgroundQuery query;
  adapter->AdjustBackgroundOffset(query);
  win::RECT form, client;
  win::GetWindowRect(mdi->Handle(), &form);
  win::GetWindowRect(mdi->ClientHandle(), &client);
  EXPECT_EQ(query.OffsetX, client.left - form.left);
  EXPECT_EQ(query.OffsetY, client.top - form.top);
  EXPECT_GT(query.OffsetY, 0);
}

}  // namespace
}  // namespace skin::test
