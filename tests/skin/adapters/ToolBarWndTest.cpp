// The skinned tool bar: its buttons in every state, the hot look following the mouse, texts of any
// length read into a buffer of its length, and a caption laid out on one line or broken into two.
#include <functional>
#include <memory>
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
  // BeforeSkin sees the bar before the adapter takes it.
  win::HWND MakeBar(const std::vector<win::TBBUTTON>& buttons,
                    const std::function<void(win::HWND)>& BeforeSkin = nullptr) {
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
    if (BeforeSkin) BeforeSkin(bar);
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

// The same on each of the program's skins.
using ToolBarLook = vesp::test::OnEachSkin<ToolBarWnd>;

TEST_P(ToolBarLook, GoldenButtonsInEveryState) {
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
                                        Golden("skin/adapters/tool-bar-buttons.png")));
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

// The bar's own procedure under the adapter, noting every read of a button text: whether it came
// with a buffer, and what the buffer then held.
class TextReads {
 public:
  struct Read {
    win::WPARAM command;
    bool buffered;
    win::LRESULT length;
    std::string text;
  };
  explicit TextReads(win::HWND Bar) {
    s_reads = this;
    s_previous = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtrA(Bar, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&Proc)));
  }
  ~TextReads() { s_reads = nullptr; }
  TextReads(const TextReads&) = delete;
  TextReads& operator=(const TextReads&) = delete;

  std::vector<Read> reads;

 private:
  static win::LRESULT Proc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam) {
    // The window may outlive the record: it then only passes messages on.
    const win::LRESULT result = win::CallWindowProcA(s_previous, Wnd, Msg, WParam, LParam);
    if (s_reads && Msg == win::TB_GETBUTTONTEXTA)
      s_reads->reads.push_back({WParam, LParam != 0, result, LParam ? reinterpret_cast<const char*>(LParam) : ""});
    return result;
  }
  static inline TextReads* s_reads = nullptr;
  static inline win::WNDPROC s_previous = nullptr;
};

TEST_F(ToolBarWnd, ATextOfAnyLengthIsReadWholeIntoABufferOfItsLength) {
  // Far longer than any fixed buffer a painter would keep for a caption.
  const std::string longText = std::string(3000, 'w') + " end";
  const std::u16string longText16(longText.begin(), longText.end());
  std::unique_ptr<TextReads> spy;
  MakeBar({Button(0, 7, longText16.c_str())}, [&](win::HWND Bar) { spy = std::make_unique<TextReads>(Bar); });
  ASSERT_FALSE(spy->reads.empty()) << "the painter reads the text";
  int buffered = 0;
  for (std::size_t i = 0; i < spy->reads.size(); ++i) {
    const TextReads::Read& read = spy->reads[i];
    if (!read.buffered) continue;
    ++buffered;
    ASSERT_GT(i, 0u) << "a text is read into a buffer only after its length was asked";
    const TextReads::Read& asked = spy->reads[i - 1];
    EXPECT_FALSE(asked.buffered) << "the length is asked with a null buffer";
    EXPECT_EQ(asked.command, read.command);
    EXPECT_EQ(asked.length, static_cast<win::LRESULT>(longText.size()));
    EXPECT_EQ(read.text, longText) << "the whole text";
  }
  EXPECT_GT(buffered, 0);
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

INSTANTIATE_TEST_SUITE_P(AllSkins, ToolBarLook, testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace

}  // namespace skin::test
