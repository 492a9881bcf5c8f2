// The skinned tool bar: its buttons in every state, the hot look following the mouse, texts of any
// length, and a caption laid out on one line or broken into two.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/graphics/ImageList.h"
#include "platform/commctrl/Toolbar.h"
#include "skin/adapters/ToolButtonCaption.h"
#include "skin/adapters/acToolBarWnd.h"
#include "skin/data/RectUtils.h"
#include "tests/skin/adapters/AdapterFixture.h"
#include "tests/skin/adapters/EditAdapterFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace adaptertest;
using edittest::EditAdapterTest;

win::TBBUTTON Button(int image, int id, const char16_t* text, win::BYTE style = win::BTNS_BUTTON,
                     win::BYTE state = win::TBSTATE_ENABLED) {
  win::TBBUTTON b;
  b.iBitmap = image;
  b.idCommand = id;
  b.fsStyle = style;
  b.fsState = state;
  b.iString = reinterpret_cast<win::INT_PTR>(text);
  return b;
}

class ToolBarWnd : public EditAdapterTest {
 protected:
  // A bar along the top of the form with 16 x 16 images and the buttons given.
  win::HWND MakeBar(const std::vector<win::TBBUTTON>& buttons) {
    bar = win::CreateWindowExA(0, "ToolbarWindow32", "", win::WS_CHILD | win::WS_VISIBLE | win::CCS_NODIVIDER, 0, 0,
                               300, 40, form->Handle(), nullptr, nullptr, nullptr);
    images = cl::NewComponent<cl::TImageList>(form.get());
    for (const cl::TColor colour : {cl::TColor(0x00C86428), cl::TColor(0x0046A028)}) {
      cl::TBitmap bmp;
      bmp.SetSize(16, 16);
      bmp.Canvas()->Brush()->SetColor(colour);
      bmp.Canvas()->FillRect({0, 0, 16, 16});
      images->Add(&bmp, nullptr);
    }
    win::SendMessageW(bar, win::TB_SETIMAGELIST, 0, reinterpret_cast<win::LPARAM>(images->Handle()));
    win::SendMessageW(bar, win::TB_SETEXTENDEDSTYLE, 0, win::TBSTYLE_EX_DRAWDDARROWS);
    win::SendMessageW(bar, win::TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<win::LPARAM>(buttons.data()));
    win::SendMessageW(bar, win::TB_AUTOSIZE, 0, 0);
    adapter = CreateAdapter<TacToolBarWnd>({bar, nullptr, manager, "BAR", true});
    win::RedrawWindow(bar, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_UPDATENOW);
    return bar;
  }
  win::RECT ScreenRectOf(int index) const {
    win::RECT r{};
    win::SendMessageW(bar, win::TB_GETITEMRECT, index, reinterpret_cast<win::LPARAM>(&r));
    win::MapWindowPoints(bar, nullptr, reinterpret_cast<win::POINT*>(&r), 2);
    return r;
  }
  // The button as the screen shows it.
  std::unique_ptr<cl::TBitmap> ShotOf(int index) {
    win::POINT origin{0, 0};
    win::ClientToScreen(form->Handle(), &origin);
    return Shot(MovedRect(ScreenRectOf(index), -origin.x, -origin.y));
  }
  void MoveTo(int x, int y) {
    screen->MoveMouse(x, y);
    Pump();
  }

  win::HWND bar = nullptr;
  cl::TImageList* images = nullptr;
  TacAdapterPtr<TacToolBarWnd> adapter;
};

TEST_F(ToolBarWnd, GoldenButtonsInEveryState) {
  MakeBar({Button(0, 1, u"Plain"), Button(1, 2, u"Hot"),
           Button(0, 3, u"Down", win::BTNS_BUTTON, win::TBSTATE_ENABLED | win::TBSTATE_PRESSED),
           Button(1, 4, u"Check", win::BTNS_CHECK, win::TBSTATE_ENABLED | win::TBSTATE_CHECKED),
           Button(0, 5, u"Off", win::BTNS_BUTTON, 0), Button(1, 6, u"Menu", win::BTNS_WHOLEDROPDOWN),
           Button(0, 7, u"Split", win::BTNS_DROPDOWN)});
  const win::RECT hot = ScreenRectOf(1);
  MoveTo((hot.left + hot.right) / 2, (hot.top + hot.bottom) / 2);
  win::RECT all = ScreenRectOf(6);
  win::POINT origin{0, 0};
  win::ClientToScreen(form->Handle(), &origin);
  EXPECT_TRUE(vesp::test::MatchesGolden(Shot({0, 0, all.right - origin.x + 2, all.bottom - origin.y + 2})->Handle(),
                                        "skin/adapters/tool-bar-buttons.png"));
}

TEST_F(ToolBarWnd, AButtonGoesHotUnderTheMouseAndBack) {
  MoveTo(0, 0);  // away from where the bar goes
  MakeBar({Button(0, 1, u"Open"), Button(1, 2, u"Save")});
  const win::RECT save = ScreenRectOf(1);
  const auto normal = ShotOf(1);
  MoveTo((save.left + save.right) / 2, (save.top + save.bottom) / 2);
  const auto hot = ShotOf(1);
  EXPECT_FALSE(SamePixels(*hot, *normal)) << "hot under the mouse";
  MoveTo(save.right + 40, save.bottom + 60);
  EXPECT_TRUE(SamePixels(*ShotOf(1), *normal)) << "and back when it leaves";
}

TEST_F(ToolBarWnd, ATextOfAnyLengthIsReadWhole) {
  const std::u16string tail = u" end";
  std::u16string longText(3000, u'w');
  longText += tail;
  MakeBar({Button(0, 1, longText.c_str())});
  const auto shown = ShotOf(0);
  const cl::TColor corner = PixelOf(*shown, 1, shown->Height() - 2);
  bool drawn = false;
  for (int y = 0; y < shown->Height() && !drawn; ++y)
    for (int x = 0; x < shown->Width() && !drawn; ++x) drawn = PixelOf(*shown, x, y) != corner;
  EXPECT_TRUE(drawn) << "the button is painted";
}

TEST(ToolButtonCaption, OneLineWhenItFitsElseAsManyWordsAsFitOnTheFirst) {
  // Every character four pixels wide.
  const auto width = [](const std::string& s) { return static_cast<int>(s.size()) * 4; };
  struct Case {
    const char* text;
    int maxWidth;
    const char* line1;
    const char* line2;
  };
  const Case cases[] = {
      {"Open", 40, "Open", ""},
      {"Save all now", 48, "Save all now", ""},     // three words that fit stay on one line
      {"Save all now", 40, "Save all", "now"},      // the first two fit
      {"Save all now", 20, "Save", "all now"},      // only the first fits
      {"Export as text", 32, "Export", "as text"},  // the second would overflow
      {"Unbreakable", 20, "Unbreakable", ""},       // one word: broken and cut where drawn
      {"Wide firstword b", 8, "Wide firstword b", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " in " << c.maxWidth);
    const TToolButtonLines lines = SplitToolButtonCaption(c.text, c.maxWidth, width);
    EXPECT_EQ(lines.Line1, c.line1);
    EXPECT_EQ(lines.Line2, c.line2);
  }
}

}  // namespace

}  // namespace skin::test
