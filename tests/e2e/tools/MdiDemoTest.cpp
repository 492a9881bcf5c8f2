// The MDI demo on a real X server: the frame and its documents skinned; a maximised document's
// buttons on the frame's menu line restore and close it when clicked; the Window menu tiles and
// cascades the documents; a document moved out of the client gives the client skinned scroll bars,
// which scroll it back; the active document's Edit menu stands on the frame's menu line and opens.
// Screenshots are written to the test output.
// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "classlib/forms/Application.h"
#include "classlib/menus/MenuItem.h"
#include "platform/Api.h"
#include "platform/gdi/text/FontLibrary.h"
#include "skin/adapters/ScrollBar.h"
#include "skin/adapters/ScrollBarGeometry.h"
#include "skin/adapters/acMDIWnd.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/SkinHook.h"
#include "skin/forms/SkinUnit.h"
#include "skin/forms/sMDIForm.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/SkinnedForms.h"
#include "tests/e2e/support/FormsOnXDisplayTest.h"
#include "tests/e2e/support/PumpUntil.h"
#include "tests/support/Golden.h"
#include "tests/support/ProjectSkins.h"
#include "tools/gallery/PlainFace.h"
#include "tools/mdi-demo/MdiDemoForms.h"

namespace {

using namespace std::chrono_literals;
using e2e::PumpUntil;

// Drives the demo as a user would: xdotool moves a real pointer in screen coordinates, and
// screenshots or window state tell when the reaction has arrived. Input and painting are
// asynchronous, so the tests poll through PumpUntil, which also runs the message loop, instead of
// checking straight after a click.
class MdiDemoOnScreen : public e2e::FormsOnXDisplayTest {
 protected:
  void SetUp() override {
    win::FontLibrary::Instance().UseStandIns(win::StandIns::MetricCompatible);
    e2e::FormsOnXDisplayTest::SetUp();
    if (SetUpStopped()) return;
    // The engine and the hook are made before the frame and outlive it: TearDown takes the frame
    // away first, then the hook, then the engine.
    skinEngine = std::make_unique<skin::TSkinEngineUnit>();
    skinHook = std::make_unique<skin::TSkinHookUnit>();
    cl::Application->CreateForm(frame);
    frame->Show();
    win::SetForegroundWindow(frame->Handle());
    frame->OpenStartDocuments();
    ASSERT_TRUE(PumpUntil([&] { return win::IsWindowVisible(frame->Handle()) && Settled(); }, 10s));
  }
  void TearDown() override {
    // Walks a copy, so that unregistering a form cannot disturb the iteration.
    for (cl::TCustomForm* f : std::vector<cl::TCustomForm*>(skin::SkinnedForms())) skin::UnregisterSkinnedForm(f);
    // The frame is still null when SetUp stopped before creating it.
    if (frame) cl::Application->RemoveComponent(frame);
    skinHook.reset();
    skinEngine.reset();
    e2e::FormsOnXDisplayTest::TearDown();
    win::FontLibrary::Instance().UseStandIns(win::StandIns::DejaVu);
  }

  win::RECT FrameRect() const {
    win::RECT r{};
    win::GetWindowRect(frame->Handle(), &r);
    return r;
  }
  win::Surface ShotOf(const win::RECT& r) { return Screenshot(r.left, r.top, r.right - r.left, r.bottom - r.top); }
  // The frame on the screen no longer changes between two looks.
  bool Settled() {
    // Two pictures 100 ms apart must match pixel for pixel. The condition between them is never
    // true, so that pump always lasts its full time while messages and paints go on. One look
    // therefore costs at least 100 ms, and callers wait for it in seconds.
    const win::Surface before = ShotOf(FrameRect());
    PumpUntil([] { return false; }, 100ms);
    return ShotOf(FrameRect()).pixels == before.pixels;
  }
  void Save(const std::string& name) {
    // The result is ignored on purpose of the wait: after 5 seconds the picture is taken even if
    // the frame still changes.
    PumpUntil([&] { return Settled(); }, 5s);
    win::Surface shot = ShotOf(FrameRect());
    std::cout << "screenshot: " << vesp::test::SaveTestPicture(win::gdi::ViewOf(shot), "e2e/mdi-demo/" + name + ".png")
              << "\n";
  }
  static void ClickAt(int x, int y) { Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}); }
  static void ClickIn(const win::RECT& r) { ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  // A rectangle given in a window's own coordinates (its top-left corner 0, 0), on the screen.
  static win::RECT OnScreen(win::HWND w, const win::RECT& r) {
    // The origin is the window's outer corner, caption and border included, not its client area.
    // With a window at 100, 50 the rectangle {10, 5, 30, 25} becomes {110, 55, 130, 75}.
    win::RECT window{};
    win::GetWindowRect(w, &window);
    return {window.left + r.left, window.top + r.top, window.left + r.right, window.top + r.bottom};
  }
  // The frame's menu line on the screen.
  win::RECT MenuLine() const {
    const skin::TsSkinProvider& p = *frame->Provider;
    const int top = p.CaptionHeight() + p.SysBorderHeight();
    return OnScreen(frame->Handle(), {0, top, frame->Width(), top + p.MenuRowHeight()});
  }
  // The part `part` of a picture `whole` taken of the screen rectangle `at`.
  static win::Surface Plain(const win::Surface& whole, const win::RECT& at, const win::RECT& part) {
    // Cuts the part out of an earlier picture, so it can be compared with a fresh shot of the same
    // place. A pixel is 4 bytes: with at.left 100 and part.left 130, each row is copied from byte
    // 120. Nothing is clipped, so `part` must lie inside `at`.
    win::Surface cut;
    cut.Resize(part.right - part.left, part.bottom - part.top);
    for (int y = 0; y < cut.height; ++y)
      std::copy_n(whole.Row(part.top - at.top + y) + 4 * (part.left - at.left), 4 * cut.width, cut.Row(y));
    return cut;
  }
  win::RECT BarItem(int position) const {
    win::RECT r{};
    EXPECT_TRUE(win::GetMenuItemRect(frame->Handle(), win::GetMenu(frame->Handle()), position, &r)) << position;
    return r;
  }
  // Opens the bar's menu at that position with a click and, once the menu loop waits for input, clicks
  // its item at `item`; answers whether the popup opened.
  bool ChooseFromBar(int position, int item) {
    bool opened = false;
    // An open menu runs its own modal loop inside the pump, so code after the first click cannot
    // reach the popup while it is open. The frame's window procedure is wrapped instead, and the
    // second click is made from there when the menu loop reports itself idle.
    const cl::TWndMethod saved = frame->WindowProc();
    frame->SetWindowProc([&](cl::TMessage& m) {
      // The idle message can come again while the popup is open; the flag lets only the first one
      // click.
      if (m.Msg == win::WM_ENTERIDLE && !opened) {
        opened = true;
        const win::HMENU popup = win::GetSubMenu(win::GetMenu(frame->Handle()), position);
        win::RECT r{};
        if (win::GetMenuItemRect(nullptr, popup, item, &r)) ClickIn(r);
      }
      // Every message still reaches the frame's own procedure, including the idle one.
      saved(m);
    });
    ClickIn(BarItem(position));
    // Both halves are needed: before the click is handled no popup is open either, so waiting for
    // its absence alone would end at once.
    PumpUntil([&] { return opened && !PopupOpen(); }, 10s);
    // The wrapper refers to locals of this call, so it must be gone before the call returns.
    frame->SetWindowProc(saved);
    return opened;
  }
  static bool PopupOpen() {
    bool open = false;
    win::EnumWindows(
        [](win::HWND w, win::LPARAM lp) -> win::BOOL {
          // "#32768" is the system's window class for popup menus. A longer class name is cut to
          // fit the buffer and cannot match by accident. The callback captures nothing, so it
          // reports through the pointer in its LPARAM.
          char name[16] = {};
          win::GetClassNameA(w, name, sizeof name);
          if (std::string(name) == "#32768" && win::IsWindowVisible(w)) *reinterpret_cast<bool*>(lp) = true;
          return win::TRUE;
        },
        reinterpret_cast<win::LPARAM>(&open));
    return open;
  }
  // An unknown caption throws, which fails the test at once and spares callers a null check.
  mdidemo::TDocumentForm& Document(const std::string& caption) {
    for (int i = 0; i < frame->MDIChildCount(); ++i)
      if (frame->MDIChildren(i)->Caption() == caption)
        return dynamic_cast<mdidemo::TDocumentForm&>(*frame->MDIChildren(i));
    throw std::out_of_range("no document " + caption);
  }
  win::RECT InClient(cl::TCustomForm& doc) const {
    win::RECT r{};
    win::GetWindowRect(doc.Handle(), &r);
    // The count of 2 maps the rectangle as two points, its top-left and bottom-right corners, from
    // the screen into the client. A scrolled document shows up as a changed `top`.
    win::MapWindowPoints(nullptr, frame->ClientHandle(), reinterpret_cast<win::POINT*>(&r), 2);
    return r;
  }
  // Null while the frame has no MDI form or the client has no adapter, as with the skin off.
  skin::TacMDIWnd* ClientAdapter() const {
    skin::TsMDIForm* mdi = frame->Provider->MDIForm();
    return mdi ? mdi->ClientAdapter.get() : nullptr;
  }

  // Filled in by CreateForm during SetUp and null until then.
  mdidemo::TMdiFrameForm* frame = nullptr;

 private:
  vesp::test::ScopedSkinFolder m_skins;
  std::unique_ptr<skin::TSkinEngineUnit> skinEngine;
  std::unique_ptr<skin::TSkinHookUnit> skinHook;
};

TEST_F(MdiDemoOnScreen, AMaximisedDocumentsButtonsOnTheMenuLineRestoreAndCloseIt) {
  Save("start");
  mdidemo::TDocumentForm& notes = Document("Notes");
  ASSERT_EQ(frame->ActiveMDIChild(), &notes);
  skin::TsSkinProvider& line = *frame->Provider;
  const win::RECT lineBefore = MenuLine();
  // Taken before any document is maximised, this picture is the reference that the button and icon
  // checks below compare against.
  const win::Surface plainLine = ShotOf(lineBefore);
  // The document's own maximise button, clicked.
  ClickIn(OnScreen(notes.Handle(), notes.Provider->MaxButton().Rect));
  ASSERT_TRUE(PumpUntil([&] { return notes.WindowState() == cl::wsMaximized && line.MDIButtonsShown(); }, 5s))
      << "maximised, its buttons stand on the frame's menu line";
  // The window state can change before the painting is finished, so the pictures wait for a still
  // frame.
  ASSERT_TRUE(PumpUntil([&] { return Settled(); }, 5s));
  Save("maximised");
  // Its icon at the line's left end and its buttons at the right end are on the screen.
  const win::RECT close = OnScreen(frame->Handle(), line.MDICloseButton().Rect),
                  restore = OnScreen(frame->Handle(), line.MDIMaxButton().Rect);
  EXPECT_NE(ShotOf(close).pixels, Plain(plainLine, lineBefore, close).pixels) << "the close button is drawn";
  // A square one pixel inside the menu row, just right of the border. With a border of 4 and a row
  // height of 20 it spans x 5 to 23 from the frame's left edge, 18 pixels wide and 18 high.
  const win::RECT icon{lineBefore.left + line.SysBorderWidth() + 1, lineBefore.top + 1,
                       lineBefore.left + line.SysBorderWidth() + line.MenuRowHeight() - 1, lineBefore.bottom - 1};
  EXPECT_NE(ShotOf(icon).pixels, Plain(plainLine, lineBefore, icon).pixels) << "the document's icon is drawn";
  ClickIn(restore);
  ASSERT_TRUE(PumpUntil([&] { return notes.WindowState() == cl::wsNormal && !line.MDIButtonsShown(); }, 5s))
      << "restore on the menu line restored it";
  Save("restored");
  // The menu line has the buttons only while a document is maximised, so it is maximised again
  // before its close button is tried.
  ClickIn(OnScreen(notes.Handle(), notes.Provider->MaxButton().Rect));
  ASSERT_TRUE(PumpUntil([&] { return line.MDIButtonsShown(); }, 5s));
  PumpUntil([&] { return Settled(); }, 5s);
  ClickIn(OnScreen(frame->Handle(), line.MDICloseButton().Rect));
  // The demo starts with three documents, so two are left.
  ASSERT_TRUE(PumpUntil([&] { return frame->MDIChildCount() == 2; }, 5s)) << "close on the menu line closed it";
  Save("closed");
}

TEST_F(MdiDemoOnScreen, TheWindowMenuTilesAndCascadesTheDocuments) {
  // Counting from the end finds the Window menu whether or not the active document's Edit menu is
  // on the bar: index 2 of three items, index 1 of two.
  const int window = win::GetMenuItemCount(win::GetMenu(frame->Handle())) - 1;  // the last item
  ASSERT_TRUE(ChooseFromBar(window, 1)) << "Tile";
  // Right and bottom edges are exclusive, so documents that merely touch, such as one ending at
  // 200 and the next starting there, count as apart.
  const auto apart = [](const win::RECT& a, const win::RECT& b) {
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
  };
  ASSERT_TRUE(PumpUntil(
      [&] {
        const win::RECT a = InClient(Document("Feeds")), b = InClient(Document("Status log")),
                        c = InClient(Document("Notes"));
        return apart(a, b) && apart(b, c) && apart(a, c);
      },
      5s))
      << "tiled: no two documents overlap";
  Save("tiled");
  ASSERT_TRUE(ChooseFromBar(window, 0)) << "Cascade";
  ASSERT_TRUE(PumpUntil(
      [&] {
        // Index 0 is the front document and index 2 the rearmost of the three. Strict comparison
        // on both axes demands a real step right and down, and the rearmost must start at the
        // client's left edge.
        const win::RECT back = InClient(*frame->MDIChildren(2)), front = InClient(*frame->MDIChildren(0));
        return back.left < front.left && back.top < front.top && back.left == 0;
      },
      5s))
      << "cascaded, the active document in front furthest down and right";
  Save("cascaded");
}

TEST_F(MdiDemoOnScreen, ADocumentOutsideTheClientGivesItSkinnedScrollBarsThatScrollItBack) {
  skin::TacMDIWnd* client = ClientAdapter();
  ASSERT_NE(client, nullptr) << "the client window is skinned";
  mdidemo::TDocumentForm& log = Document("Status log");
  win::RECT inside{};
  win::GetClientRect(frame->ClientHandle(), &inside);
  // The position is relative to the client, whose top is 0: in a client 400 high the document
  // starts at 340 and shows 60 pixels.
  log.SetTop(inside.bottom - 60);  // most of it below the client's bottom edge
  ASSERT_TRUE(PumpUntil([&] { return client->VertBar && client->VertBar->BarVisible; }, 5s))
      << "the client shows its vertical bar";
  Save("scroll-bar");
  const win::RECT bar = skin::GetVertScrollRect(*client, frame->ClientHandle());
  ASSERT_GT(bar.bottom - bar.top, 0);
  // The shot holds just the bar, so the measured area starts at 0, 0 and no document or frame
  // pixels count towards the share.
  win::Surface shot = ShotOf(bar);
  EXPECT_LT(gallery::PlainFaceShare(win::gdi::ViewOf(shot), {0, 0, shot.width, shot.height}), 0.05)
      << "the bar is the skin's, not the platform's plain one";
  // Read before the click, as the mark that the scrolled document must rise above.
  const int top = InClient(log).top;
  ClickAt((bar.left + bar.right) / 2, bar.bottom - 6);  // the down arrow
  ASSERT_TRUE(PumpUntil([&] { return InClient(log).top < top; }, 5s)) << "the bar scrolled the documents up";
  Save("scrolled");
}

// The demo on each of the program's skins ("" for the skin taken off): a document dragged below the
// client, the client's vertical thumb dragged with the mouse moves the documents by the position the
// thumb stands for, while the button is held and after its release.
class MdiDemoThumbDrag : public MdiDemoOnScreen, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    MdiDemoOnScreen::SetUp();
    // An early return in the base SetUp ends only that function, so the check is repeated before
    // the frame is used.
    if (SetUpStopped()) return;
    if (GetParam().empty())
      frame->Manager->SetActive(false);
    else
      frame->ShowSkin(GetParam());
    ASSERT_TRUE(PumpUntil([&] { return Settled(); }, 10s));
  }
  // Uses the skin's name up to its first space, which keeps file names free of spaces. A one-word
  // name such as "Umbra" stays whole, because substr takes everything when find meets no space.
  std::string Tag() const { return GetParam().empty() ? "skin-off" : GetParam().substr(0, GetParam().find(' ')); }
  bool Skinned() const { return !GetParam().empty(); }
  // The vertical bar's rectangle and its thumb's, both on the screen.
  std::pair<win::RECT, win::RECT> BarAndThumb() const {
    if (Skinned()) {
      const skin::TacMDIWnd& client = *ClientAdapter();
      const win::RECT bar = skin::GetVertScrollRect(client, frame->ClientHandle());
      int size = 0, pos = 0;
      // The bar's rectangle is in screen coordinates and the thumb's position comes back in the
      // same ones, so it needs no offset. The bar must already exist, so callers wait for BarShown
      // first.
      skin::CalcThumbSizePos(*client.VertBar, bar, size, pos);
      return {bar, {bar.left, pos, bar.right, pos + size}};
    }
    win::SCROLLBARINFO info{};
    EXPECT_TRUE(win::GetScrollBarInfo(frame->ClientHandle(), win::OBJID_VSCROLL, &info));
    const win::RECT& bar = info.rcScrollBar;
    // The platform gives the thumb as offsets from the bar's top: with the bar at 200 and offsets
    // 17 and 57, the thumb spans 217 to 257 on the screen.
    return {bar, {bar.left, bar.top + info.xyThumbTop, bar.right, bar.top + info.xyThumbBottom}};
  }
  // The position the dragged thumb stands for, as its bar worked it out.
  int ThumbSays() const {
    if (Skinned()) return ClientAdapter()->VertBar->ScrollInfo.nTrackPos;
    win::SCROLLINFO info{sizeof(win::SCROLLINFO), win::SIF_TRACKPOS};
    win::GetScrollInfo(frame->ClientHandle(), win::SB_VERT, &info);
    return info.nTrackPos;
  }
  bool BarShown() const {
    // The adapter and its bar are checked for null because this is polled before the bar need
    // exist.
    if (Skinned()) return ClientAdapter() && ClientAdapter()->VertBar && ClientAdapter()->VertBar->BarVisible;
    return (win::GetWindowLongA(frame->ClientHandle(), win::GWL_STYLE) & win::WS_VSCROLL) != 0;
  }
};

TEST_P(MdiDemoThumbDrag, TheDraggedThumbMovesTheDocumentsByThePositionItStandsFor) {
  // The helpers below use the adapter without a null check whenever a skin is on, so this has to
  // hold before they are called.
  ASSERT_EQ(ClientAdapter() != nullptr, Skinned()) << "the client is skinned exactly while the skin is on";
  mdidemo::TDocumentForm& log = Document("Status log");
  win::RECT inside{};
  win::GetClientRect(frame->ClientHandle(), &inside);
  log.SetTop(inside.bottom - 60);  // most of it below the client's bottom edge
  ASSERT_TRUE(PumpUntil([&] { return BarShown(); }, 5s)) << "the client shows its vertical bar";
  Save("thumb-" + Tag() + "-before");
  const auto [bar, thumb] = BarAndThumb();
  ASSERT_GT(thumb.bottom, thumb.top);
  const int x = (bar.left + bar.right) / 2, grab = (thumb.top + thumb.bottom) / 2;
  // Both starting tops are kept, and each later position is checked against them, not against the
  // previous step.
  const int top = InClient(log).top, other = InClient(Document("Feeds")).top;
  Xdotool({"mousemove", std::to_string(x), std::to_string(grab), "mousedown", "1"});
  std::vector<int> said;
  // Both distances are measured from the grab point, so the second move adds 18 pixels to the
  // first 12.
  for (const int down : {12, 30}) {
    Xdotool({"mousemove", std::to_string(x), std::to_string(grab + down)});
    // The first round waits for any rise, the second for a rise beyond the first result. With a
    // start of 340 and a first position of 50, the second wait needs a top below 290.
    ASSERT_TRUE(PumpUntil([&] { return InClient(log).top < (said.empty() ? top : top - said.back()); }, 5s))
        << "dragged " << down << " pixels, the documents move";
    // Lets moves still under way arrive, so the thumb's position and the documents are read from
    // the same moment.
    PumpUntil([] { return false; }, 200ms);
    said.push_back(ThumbSays());
    EXPECT_EQ(InClient(log).top, top - said.back()) << "dragged " << down << " pixels";
    EXPECT_EQ(InClient(Document("Feeds")).top, other - said.back()) << "every document moves alike";
  }
  Save("thumb-" + Tag() + "-dragging");
  // Released without another move, so the last position read during the drag remains the expected
  // one.
  Xdotool({"mouseup", "1"});
  PumpUntil([&] { return Settled(); }, 5s);
  EXPECT_EQ(InClient(log).top, top - said.back()) << "the release leaves the documents where the thumb took them";
  EXPECT_EQ(InClient(Document("Feeds")).top, other - said.back());
  Save("thumb-" + Tag() + "-released");
}

// Test names may hold only letters, digits and underscores. Hence the name is cut at its first
// space, and the empty parameter becomes "SkinOff" here instead of the "skin-off" used for file
// names.
INSTANTIATE_TEST_SUITE_P(EachSkinAndNone, MdiDemoThumbDrag,
                         testing::Values(std::string(skin::PulsarSkinName), "Umbra", "Linen", ""),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param.empty() ? std::string("SkinOff")
                                                     : info.param.substr(0, info.param.find(' '));
                         });

TEST_F(MdiDemoOnScreen, TheActiveDocumentsMenuStandsOnTheFramesMenuLineAndOpens) {
  mdidemo::TDocumentForm& notes = Document("Notes");
  ASSERT_EQ(frame->ActiveMDIChild(), &notes);
  const win::HMENU bar = win::GetMenu(frame->Handle());
  ASSERT_EQ(win::GetMenuItemCount(bar), 3) << "File, the document's Edit, Window";
  EXPECT_EQ(win::GetSubMenu(bar, 1), notes.EditMenu->Handle());
  bool opened = false;
  int items = 0;
  const cl::TWndMethod saved = frame->WindowProc();
  frame->SetWindowProc([&](cl::TMessage& m) {
    if (m.Msg == win::WM_ENTERIDLE && !opened) {
      // Set before Save, which pumps messages while the menu is open; an idle message arriving
      // then must not start this block again.
      opened = true;
      items = win::GetMenuItemCount(win::GetSubMenu(win::GetMenu(frame->Handle()), 1));
      Save("edit-menu-open");
      // Escape closes the popup without choosing a command, which lets the menu loop end and the
      // pump below return.
      Xdotool({"key", "Escape"});
    }
    saved(m);
  });
  ClickIn(BarItem(1));
  PumpUntil([&] { return opened && !PopupOpen(); }, 10s);
  frame->SetWindowProc(saved);
  EXPECT_TRUE(opened) << "the Edit menu opened from the frame's menu line";
  EXPECT_EQ(items, 3) << "Cut, Copy, Paste";
  // Another document active, the Edit menu leaves the line.
  frame->Next();
  // The bar shrinks from three items to two, File and Window.
  ASSERT_TRUE(PumpUntil([&] { return win::GetMenuItemCount(win::GetMenu(frame->Handle())) == 2; }, 5s));
  Save("edit-menu-gone");
}

}  // namespace
