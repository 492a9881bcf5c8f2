// The MDI demo on every skin the project has: its documents come up as skinned frames, and the
// frame is pictured with its documents cascaded, with one of them maximised, and with the Window
// menu open over it.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/menus/MainMenu.h"
#include "skin/data/PulsarSkin.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/sCommonData.h"
#include "tests/support/Golden.h"
#include "tests/support/SurfacePixel.h"
#include "tests/tools/mdi-demo/MdiDemoFixture.h"

namespace mdidemo::test {
namespace {

using vesp::test::ProjectSkin;
using vesp::test::SurfacePixel;

class MdiDemoOnSkin : public MdiDemoTest, public ::testing::WithParamInterface<ProjectSkin> {
 protected:
  std::string Golden(const std::string& name) const {
    return vesp::test::GoldenName("tools/mdi-demo/" + name + ".png", GetParam());
  }
  // Where the window lies in the frame's picture.
  win::RECT InFrame(win::HWND w) const {
    win::RECT r{}, f{};
    win::GetWindowRect(w, &r);
    win::GetWindowRect(frame->Handle(), &f);
    return {r.left - f.left, r.top - f.top, r.right - f.left, r.bottom - f.top};
  }
};

TEST_P(MdiDemoOnSkin, EveryDocumentIsASkinnedFrameWhoseMenuShowsOnlyOnTheFramesMenuLine) {
  TMdiFrameForm& f = ShowFrame(GetParam().Name);
  ASSERT_EQ(f.MDIChildCount(), 3);
  for (int i = 0; i < f.MDIChildCount(); ++i) {
    auto& doc = dynamic_cast<TDocumentForm&>(*f.MDIChildren(i));
    SCOPED_TRACE(doc.Caption());
    EXPECT_NE(doc.Provider->SystemMenu(), nullptr) << "the provider took the document's frame over";
  }
  // The document with a menu has no menu line of its own: its side frame is the skin's right
  // under its caption, no gap of one menu row left to the platform's frame there.
  TDocumentForm& notes = Document("Notes");
  ASSERT_EQ(f.ActiveMDIChild(), &notes);
  const win::RECT r = InFrame(notes.Handle());
  const win::HDC image = notes.Provider->SkinData()->CacheBitmap->Canvas()->Handle();
  const int y = notes.Provider->CaptionHeight() + notes.Provider->SysBorderHeight() + 4;
  for (int x : {1, r.right - r.left - 2})
    EXPECT_EQ(SurfacePixel(Surface(), r.left + x, r.top + y), win::GetPixel(image, x, y)) << "x " << x;
  // The frame's menu line runs on in the skin's look to its right end, where the background behind
  // the caption buttons is kept: none of that keeping shows on the line.
  const skin::TsSkinProvider& p = *f.Provider;
  const int line = p.CaptionHeight() + p.SysBorderHeight() + p.MenuRowHeight() / 2;
  const int kept = f.Width() - (p.CaptionButtonsWidth() + p.SysBorderWidth() + 10) - 1;
  EXPECT_EQ(SurfacePixel(Surface(), f.Width() - p.SysBorderWidth() - 3, line), SurfacePixel(Surface(), kept - 4, line));
}

TEST_P(MdiDemoOnSkin, GoldenCascaded) {
  TMdiFrameForm& f = ShowFrame(GetParam().Name);
  f.Cascade();
  Pump();
  const win::RECT first = InFrame(f.MDIChildren(2)->Handle()), last = InFrame(f.MDIChildren(0)->Handle());
  EXPECT_LT(first.left, last.left) << "the active document lies furthest down and right, on top";
  EXPECT_LT(first.top, last.top);
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(Surface()), Golden("cascaded")));
}

TEST_P(MdiDemoOnSkin, GoldenMaximisedDocument) {
  TMdiFrameForm& f = ShowFrame(GetParam().Name);
  // The active document, whose Edit menu stands on the frame's menu line, maximised as its caption
  // button does it.
  win::SendMessageA(Document("Notes").Handle(), win::WM_SYSCOMMAND, win::SC_MAXIMIZE, 0);
  Pump();
  EXPECT_TRUE(f.Provider->MDIButtonsShown());
  ASSERT_EQ(f.ActiveMDIChild(), &Document("Notes"));
  EXPECT_EQ(f.ActiveMDIChild()->WindowState(), cl::wsMaximized);
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(Surface()), Golden("maximised")));
}

TEST_P(MdiDemoOnSkin, GoldenWindowMenuOpen) {
  TMdiFrameForm& f = ShowFrame(GetParam().Name);
  // The menu loop tells the frame when it waits for input: the open popup is put over the frame's
  // picture then, and the loop, given nothing more, closes the menu.
  win::Surface picture;
  int popups = 0;
  const cl::TWndMethod saved = f.WindowProc();
  f.SetWindowProc([&](cl::TMessage& m) {
    if (m.Msg == win::WM_ENTERIDLE && picture.pixels.empty()) {
      picture = Surface();
      const auto popup = reinterpret_cast<win::HWND>(m.LParam);
      const win::Surface& shown = *screen->GetSurface(popup);
      const win::RECT at = InFrame(popup);
      for (int y = std::max(0, -at.top); y < shown.height && at.top + y < picture.height; ++y)
        for (int x = std::max(0, -at.left); x < shown.width && at.left + x < picture.width; ++x)
          std::copy_n(shown.Row(y) + 4 * x, 4, picture.Row(at.top + y) + 4 * (at.left + x));
      ++popups;
    }
    saved(m);
  });
  const win::HMENU bar = win::GetMenu(f.Handle());
  const int window = win::GetMenuItemCount(bar) - 1;
  win::RECT item{};
  ASSERT_TRUE(win::GetMenuItemRect(f.Handle(), bar, window, &item));
  screen->Click(win::InputEvent::Button::Left, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
  Pump();
  f.SetWindowProc(saved);
  ASSERT_EQ(popups, 1) << "the Window menu opened";
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(picture), Golden("window-menu")));
}

// The window list in the Window menu is drawn by the skin now, and still does what it did: its
// underlined digit, typed while the menu is open, activates that document.
TEST_F(MdiDemoTest, TheSkinnedWindowListStillActivatesADocumentByItsDigit) {
  TMdiFrameForm& f = ShowFrame(skin::PulsarSkinName);
  ASSERT_EQ(f.ActiveMDIChild(), &Document("Notes"));
  bool typed = false;
  const cl::TWndMethod saved = f.WindowProc();
  f.SetWindowProc([&](cl::TMessage& m) {
    if (m.Msg == win::WM_ENTERIDLE && !typed) {
      typed = true;
      screen->KeyDown('1', u'1');
      screen->KeyUp('1');
    }
    saved(m);
  });
  const win::HMENU bar = win::GetMenu(f.Handle());
  win::RECT item{};
  ASSERT_TRUE(win::GetMenuItemRect(f.Handle(), bar, win::GetMenuItemCount(bar) - 1, &item));
  screen->Click(win::InputEvent::Button::Left, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
  Pump();
  f.SetWindowProc(saved);
  ASSERT_TRUE(typed);
  EXPECT_EQ(f.ActiveMDIChild(), &Document("Feeds"));
}

INSTANTIATE_TEST_SUITE_P(AllSkins, MdiDemoOnSkin, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
}  // namespace mdidemo::test
