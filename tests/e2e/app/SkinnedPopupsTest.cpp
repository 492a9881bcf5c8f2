// What the program opens over its skinned window, on a real X server and on every skin it has: the
// popups and boxes are painted from the skin's own sections. The expected pixels are painted by the
// skin engine from the loaded skin, with no window, at the size the screen shows; each screenshot
// stays in the test output.
// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <gtest/gtest.h>
// Before Xlib as well: Xlib defines Status.
#include "tests/classlib/xml/LocalHttpServer.h"
// The headers below may bring Xlib in.
#include <fstream>
#include <sstream>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/RadioButton.h"
#include "skin/data/LoadedSkin.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SectionBackground.h"
#include "skin/paint/SkinItems.h"
#include "tests/e2e/app/InProcessProgram.h"

namespace {

using namespace std::chrono_literals;
using vesp::test::ProjectSkin;
using vesp::test::SurfacePixel;

class SkinnedPopupsTest : public e2e::InProcessProgramTest, public ::testing::WithParamInterface<ProjectSkin> {
 protected:
  // The program's window, switched to the skin of the test as its manager does it.
  void StartInSkin() {
    ASSERT_NO_FATAL_FAILURE(StartForm());
    form->sSkinManager1->SetSkinName(GetParam().Name);
    ASSERT_EQ(form->sSkinManager1->SkinName(), GetParam().Name);
    ASSERT_TRUE(Settled());
  }
  skin::TsSkinManager& Manager() { return *form->sSkinManager1; }
  // The skin's `section` in `state` at a size, as the skin engine paints it over nothing.
  std::unique_ptr<cl::TBitmap> Face(const std::string& section, int state, int width, int height) {
    auto face = skin::NewBitmap24(width, height);
    skin::PaintSkinItem(Skin().FindSectionIndex(section), section, skin::EmptyCacheRef, true, state,
                        {0, 0, width, height}, {0, 0}, face.get(), &Manager());
    return face;
  }
  const skin::TsMaskData& BorderOf(const std::string& section) {
    const skin::TsMaskData* border = Skin().MaskAt(Skin().FindMaskIndexExact(section, "BORDERSMASK"));
    EXPECT_NE(border, nullptr) << section << " has no border";
    static const skin::TsMaskData none;
    return border ? *border : none;
  }
  const skin::TsLoadedSkin& Skin() { return *skin::LoadedSkinOf(&Manager()); }
  std::string Picture(const std::string& name) { return "e2e/skins/" + vesp::test::GoldenName(name, GetParam()); }
};

win::POINT CentreOf(win::HWND control) {
  win::RECT r{};
  win::GetWindowRect(control, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A part of a screenshot.
win::Surface Part(const win::Surface& shot, int left, int top, int width, int height) {
  win::Surface part;
  part.Resize(width, height);
  for (int y = 0; y < height; ++y) std::copy_n(shot.Row(top + y) + left * 4, width * 4, part.Row(y));
  return part;
}

// A ring of `width` along the edges of a `w` x `h` area, without the `corner` squares where a
// border's shape lets the background show.
std::function<bool(int, int)> Ring(int w, int h, int width, int corner) {
  return [=](int x, int y) {
    const bool edgeX = x < corner || x >= w - corner, edgeY = y < corner || y >= h - corner;
    return (x < width || x >= w - width || y < width || y >= h - width) && !(edgeX && edgeY);
  };
}

// The pixels of `shot` that differ from `expected` at the points `where` picks, as "x,y" lines (at most
// a few); empty when all agree.
std::string Differences(const win::Surface& shot, cl::TBitmap& expected, const std::function<bool(int, int)>& where) {
  std::ostringstream out;
  int count = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (where(x, y) && SurfacePixel(shot, x, y) != static_cast<win::COLORREF>(expected.Canvas()->Pixels(x, y)))
        if (++count <= 5)
          out << x << "," << y << ": " << std::hex << SurfacePixel(shot, x, y) << " not "
              << expected.Canvas()->Pixels(x, y) << std::dec << "\n";
  if (count > 5) out << "... " << count << " in all\n";
  return out.str();
}

// A click on the title icon drops the skinned system menu: its frame strips and the strip the items
// leave free at its right show the skin's MAINMENU section, its background under its border mask, as
// the skin engine paints that at the popup's size.
TEST_P(SkinnedPopupsTest, TheTitleIconDropsTheSystemMenuPaintedFromTheMainMenuSection) {
  ASSERT_NO_FATAL_FAILURE(StartInSkin());
  const win::POINT icon = Icon();
  ASSERT_NE(icon.x, 0) << "no title icon";
  win::Surface menu;
  const std::string trouble = ByHand([&]() -> std::string {
    const Window popup = m_hand->DropSystemMenu(icon);
    if (!popup) return "the system menu never dropped";
    if (!m_hand->SettledShot(m_hand->Where(popup), menu)) return "the menu never settled";
    Xdotool({"key", "Escape"});
    if (!Hand::Eventually([&] { return m_hand->OpenPopups().empty(); }, 10s)) return "Escape left the menu open";
    return {};
  });
  ASSERT_EQ(trouble, "");
  Save(menu, Picture("system-menu.png"));

  const skin::TsLoadedSkin& skin = Skin();
  const int main = skin.FindSectionIndex("MAINMENU");
  ASSERT_GE(main, 0) << "the skin has no MAINMENU";
  auto face = skin::NewBitmap24(menu.width, menu.height);
  const cl::TRect all{0, 0, menu.width, menu.height};
  skin::PaintSectionBackground(main, "MAINMENU", skin::EmptyCacheRef, 0, all, {0, 0}, face.get(), &Manager());
  const skin::TsMaskData* border = skin.MaskAt(skin.FindMaskIndexExact("MAINMENU", "BORDERSMASK"));
  ASSERT_NE(border, nullptr) << "the skin's MAINMENU has no border";
  skin::PaintSkinRect(face.get(), all, false, skin::EmptyCacheRef, *border, 0, false);

  auto* menus = dynamic_cast<skin::TsSkinableMenus*>(Manager().MenuSkinner());
  ASSERT_NE(menus, nullptr);
  // The popup window's frame; its corners, where the border's shape cuts the window, are left out.
  const int frame = menus->BorderWidth, corner = std::max<int>({frame, border->WL, border->WT, border->WR, border->WB});
  // Dividers stop a margin short of the items' right edge; text and shortcuts stop well before.
  const int free = menus->Margin;
  const int w = menu.width, h = menu.height;
  auto rightOfItems = [&](int x, int y) {
    return x >= w - frame - free && x < w - frame && y >= frame && y < h - frame;
  };
  EXPECT_EQ(Differences(menu, *face, Ring(w, h, frame, corner)), "") << "the frame strips";
  EXPECT_EQ(Differences(menu, *face, rightOfItems), "") << "the items' free right strip";
}

// Where the program's thread, running the input box's loop, finds the box and its controls on the
// screen for the hand.
struct OwnLinkBox {
  std::atomic<bool> open = false;
  win::RECT box{}, edit{}, ok{}, cancel{};
  int editFrame = 0;  // the edit's frame, outside its client area
};
OwnLinkBox ownLinkBox;

void FindOwnLinkBox(win::HWND, win::UINT, win::UINT_PTR, win::DWORD) {
  const win::HWND box = win::FindWindowA(nullptr, "Write your own link");
  if (!box || !win::IsWindowVisible(box)) {
    ownLinkBox.open = false;
    return;
  }
  if (ownLinkBox.open) return;
  win::GetWindowRect(box, &ownLinkBox.box);
  const win::HWND edit = win::FindWindowExA(box, nullptr, "TEdit", nullptr);
  win::GetWindowRect(edit, &ownLinkBox.edit);
  win::POINT client{0, 0};
  win::ClientToScreen(edit, &client);
  ownLinkBox.editFrame = client.x - ownLinkBox.edit.left;
  win::GetWindowRect(win::FindWindowExA(box, nullptr, "TButton", "OK"), &ownLinkBox.ok);
  win::GetWindowRect(win::FindWindowExA(box, nullptr, "TButton", "Cancel"), &ownLinkBox.cancel);
  ownLinkBox.open = true;
}

// "Go to own link" opens "Write your own link" skinned through the hook: its edit's frame and the
// space right of its text, and its buttons' borders and the space beside their captions, are the
// skin's EDIT and BUTTON sections as the skin engine paints them at their sizes (the edit focused and
// OK, the default button, lit; Cancel plain). What is typed into the edit and confirmed with OK
// becomes the own link.
TEST_P(SkinnedPopupsTest, TheOwnLinkBoxShowsTheSkinsEditAndButtonsAndTakesTheLink) {
  LocalHttpServer server;
  server.Serve("/feed.xml",
               {LocalHttpServer::Behaviour::Answer,
                LocalHttpServer::Ok("<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Local</title>"
                                    "<item><title>Story</title><link>http://l/0</link></item>"
                                    "<item><title>Next</title><link>http://l/1</link></item></channel></rss>")});
  std::ofstream("feeds.txt") << server.Url("/feed.xml") << "\r\n";
  ASSERT_NO_FATAL_FAILURE(StartInSkin());
  // "Start" loads the feed, after which the own link can be chosen.
  const win::POINT start = CentreOf(form->BitBtn1->Handle());
  ASSERT_EQ(ByHand([&] {
              Hand::Click(start.x, start.y);
              return std::string();
            }),
            "");
  ASSERT_TRUE(e2e::PumpUntil([&] { return form->RadioButton2->Enabled(); }, 10s)) << "Start did not load the feed";

  const win::POINT own = CentreOf(form->RadioButton2->Handle());
  const win::UINT_PTR finder = win::SetTimer(nullptr, 0, 20, FindOwnLinkBox);
  win::Surface shot, typed;
  const std::string trouble = ByHand([&]() -> std::string {
    Hand::Click(own.x, own.y);
    if (!Hand::Eventually([&] { return ownLinkBox.open.load(); }, 10s)) return "the input box never appeared";
    Xdotool({"mousemove", "1", "1"});  // nothing is lit by the mouse
    if (!m_hand->SettledShot(ownLinkBox.box, shot)) return "the box never settled";
    Xdotool({"key", "End"});
    Xdotool({"type", "--delay", "20", "own.example/"});
    if (!Hand::Eventually([&] { return m_hand->SettledShot(ownLinkBox.box, typed) && typed.pixels != shot.pixels; },
                          10s))
      return "the typed text never showed";
    const win::RECT& ok = ownLinkBox.ok;
    Hand::Click((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
    if (!Hand::Eventually([&] { return !ownLinkBox.open.load(); }, 10s)) return "OK left the box open";
    return {};
  });
  win::KillTimer(nullptr, finder);
  ASSERT_EQ(trouble, "");
  Save(shot, Picture("own-link-box.png"));
  Save(typed, Picture("own-link-box-typed.png"));
  EXPECT_EQ(form->Edit3->Text(), "http://own.example/") << "OK takes what was typed as the own link";

  const win::RECT& box = ownLinkBox.box;
  auto part = [&](const win::RECT& r) {
    return Part(shot, r.left - box.left, r.top - box.top, r.right - r.left, r.bottom - r.top);
  };
  {
    SCOPED_TRACE("the edit");
    const win::Surface edit = part(ownLinkBox.edit);
    const skin::TsMaskData& border = BorderOf("EDIT");
    const int frame = ownLinkBox.editFrame, w = edit.width, h = edit.height;
    ASSERT_GT(frame, 0);
    const int corner = std::max<int>({frame, border.WL, border.WT, border.WR, border.WB});
    auto face = Face("EDIT", 1, w, h);
    EXPECT_EQ(Differences(edit, *face, Ring(w, h, frame, corner)), "") << "its frame";
    // The text "http://" stands at the left.
    auto rightOfText = [&](int x, int y) { return x >= w * 3 / 4 && x < w - frame && y >= frame && y < h - frame; };
    EXPECT_EQ(Differences(edit, *face, rightOfText), "") << "the space right of its text";
  }
  const skin::TsMaskData& border = BorderOf("BUTTON");
  const int frame = std::min<int>({border.WL, border.WT, border.WR, border.WB});
  const int corner = std::max<int>({border.WL, border.WT, border.WR, border.WB});
  for (const auto& [name, rect, state] :
       {std::tuple{"OK", ownLinkBox.ok, 1}, std::tuple{"Cancel", ownLinkBox.cancel, 0}}) {
    SCOPED_TRACE(name);
    const win::Surface button = part(rect);
    const int w = button.width, h = button.height;
    auto face = Face("BUTTON", state, w, h);
    EXPECT_EQ(Differences(button, *face, Ring(w, h, frame, corner)), "") << "its border";
    // The caption stands in the middle.
    auto besideCaption = [&](int x, int y) { return (x < w / 5 || x >= w - w / 5) && y >= corner && y < h - corner; };
    EXPECT_EQ(Differences(button, *face, besideCaption), "") << "beside its caption";
  }
}

INSTANTIATE_TEST_SUITE_P(AllSkins, SkinnedPopupsTest, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
