/*
 * Sends messages to static controls and checks where clicks go, which image handles they hold and
 * which pixels they paint. The fixture makes the parent answer colour queries with a known brush
 * and text colour through the log's handler, so paint tests can tell background from ink. Those
 * tests print the control into a canvas with WM_PRINTCLIENT, then read single pixels or the
 * bounding box of the ink. The handler must be in place before a control is printed, since the
 * colours are asked for during that call.
 */
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/SysColors.h"
#include "tests/platform/controls/ControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win::test {
namespace {

constexpr COLORREF kPaper = RGB(250, 240, 200);
constexpr COLORREF kInk = RGB(0, 0, 160);

// The parent answers WM_CTLCOLORSTATIC with a paper brush and dark blue text.
class StaticTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    paper = CreateSolidBrush(kPaper);
    // The handler captures the fixture rather than the brush, so it reads parent and paper when a
    // message arrives. Returning nullopt gives no answer for other messages and windows.
    log.handler = [this](HWND h, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
      if (h != parent || msg != WM_CTLCOLORSTATIC) return std::nullopt;
      SetTextColor(reinterpret_cast<HDC>(wp), kInk);
      return reinterpret_cast<LRESULT>(paper);
    };
  }
  void TearDown() override {
    // The base goes first because the handler can still hand out the brush while it runs.
    ControlTest::TearDown();
    DeleteObject(paper);
  }

  // Paints the static into a canvas of its size and answers where its ink lies.
  RECT Ink(HWND hwnd, TestCanvas& canvas) {
    SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    // The box starts inside out, so the first ink pixel sets all four sides; a 40 by 40 canvas
    // without ink gives {40, 40, 0, 0}. Right and bottom are exclusive, so ink ending at x = 15
    // gives right = 16.
    RECT ink{canvas.Width(), canvas.Height(), 0, 0};
    for (int y = 0; y < canvas.Height(); ++y)
      for (int x = 0; x < canvas.Width(); ++x)
        if (canvas.At(x, y) != kPaper) {
          ink.left = std::min<LONG>(ink.left, x);
          ink.top = std::min<LONG>(ink.top, y);
          ink.right = std::max<LONG>(ink.right, x + 1);
          ink.bottom = std::max<LONG>(ink.bottom, y + 1);
        }
    return ink;
  }

  HBRUSH paper = nullptr;
};

TEST_F(StaticTest, ClicksPassThroughUnlessNotifyIsAsked) {
  Make(u"Static", u"Label", SS_LEFT, {10, 10, 110, 30}, 4);
  // Without SS_NOTIFY a static answers hit tests as transparent, so the press goes to the window
  // beneath it, here the parent.
  Click({20, 20});
  EXPECT_TRUE(log.Last(parent, WM_LBUTTONDOWN)) << "the parent gets the click";
  EXPECT_TRUE(Notifications().empty());
  log.Clear();
  // A second between the clicks exceeds the usual double-click time of 500 ms, so the next one
  // counts as a single click.
  clock.Advance(1000);
  Make(u"Static", u"Link", SS_LEFT | SS_NOTIFY, {10, 40, 110, 60}, 5);
  Click({20, 50});
  EXPECT_FALSE(log.Last(parent, WM_LBUTTONDOWN));
  EXPECT_EQ(Notifications(), (std::vector<Notification>{{5, STN_CLICKED}}));
}

TEST_F(StaticTest, ImagesAreKeptByTheTypeThatShowsThem) {
  // The handles are bare numbers, enough here because the test compares only what comes back and
  // prints nothing.
  const HANDLE first = reinterpret_cast<HANDLE>(0x1234), second = reinterpret_cast<HANDLE>(0x5678);
  const struct {
    const char* name;
    DWORD style;
    UINT setMessage;  // STM_SETICON takes the image in WParam, STM_SETIMAGE in LParam
    WPARAM imageType;
  } cases[] = {
      {"icon by STM_SETICON", SS_ICON, STM_SETICON, IMAGE_ICON},
      {"icon by STM_SETIMAGE", SS_ICON, STM_SETIMAGE, IMAGE_ICON},
      {"bitmap", SS_BITMAP, STM_SETIMAGE, IMAGE_BITMAP},
  };
  auto set = [](HWND s, UINT msg, WPARAM type, HANDLE image) {
    const auto h = reinterpret_cast<WPARAM>(image);
    return msg == STM_SETICON ? SendMessageW(s, msg, h, 0) : SendMessageW(s, msg, type, static_cast<LPARAM>(h));
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND s = Make(u"Static", u"", c.style, {10, 10, 42, 42});
    EXPECT_EQ(set(s, c.setMessage, c.imageType, first), 0);
    EXPECT_EQ(set(s, c.setMessage, c.imageType, second), reinterpret_cast<LRESULT>(first))
        << "the old image comes back";
    EXPECT_EQ(SendMessageW(s, STM_GETIMAGE, c.imageType, 0), reinterpret_cast<LRESULT>(second));
    const WPARAM otherType = c.imageType == IMAGE_ICON ? IMAGE_BITMAP : IMAGE_ICON;
    EXPECT_EQ(SendMessageW(s, STM_GETIMAGE, otherType, 0), 0) << "the other kind of image is not there";
    const HWND text = Make(u"Static", u"text", SS_LEFT, {10, 50, 42, 70});
    set(text, c.setMessage, c.imageType, first);
    EXPECT_EQ(SendMessageW(text, STM_GETIMAGE, c.imageType, 0), 0) << "a text static holds no image";
    DestroyWindow(s);
    DestroyWindow(text);
  }
}

TEST_F(StaticTest, IconIsDrawnAtItsOwnSizeInTheTopLeftCorner) {
  // Pixels are 0xAARRGGBB words, while COLORREF keeps red in the low byte, so this opaque red is
  // read back as RGB(255, 0, 0).
  std::vector<std::uint32_t> red(16 * 16, 0xFFFF0000u);
  // A zero mask bit lets the colour pixel through. One row of 16 one-bit pixels takes 2 bytes, so
  // 16 rows need 32 of these 64.
  const std::vector<std::uint8_t> opaque(16 * 4, 0);
  ICONINFO info;
  info.hbmColor = CreateBitmap(16, 16, 1, 32, red.data());
  info.hbmMask = CreateBitmap(16, 16, 1, 1, opaque.data());
  const HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so they remain the caller's to delete.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  ASSERT_TRUE(icon);
  const HWND s = Make(u"Static", u"", SS_ICON, {0, 0, 40, 40});
  SendMessageW(s, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  TestCanvas canvas(40, 40);
  EXPECT_EQ(Ink(s, canvas), (RECT{0, 0, 16, 16}));
  EXPECT_EQ(canvas.At(8, 8), RGB(255, 0, 0));
  // The static holds the icon's handle without owning it, so the window goes before the icon.
  DestroyWindow(s);
  DestroyIcon(icon);
}

TEST_F(StaticTest, PaintsWithTheParentsColours) {
  const HWND s = Make(u"Static", u"Hello", SS_LEFT, {0, 0, 120, 20});
  TestCanvas canvas(120, 20);
  const RECT ink = Ink(s, canvas);
  EXPECT_EQ(canvas.At(119, 19), kPaper) << "the background is the answered brush";
  bool inked = false;
  for (int y = ink.top; y < ink.bottom; ++y)
    for (int x = ink.left; x < ink.right; ++x) {
      const COLORREF c = canvas.At(x, y);  // the darkest text pixels come close to the text colour
      // Smoothed edges mix ink with paper, so the limits accept near-full ink only. At 95 percent
      // ink red is about 12, green 12 and blue 162, which passes; at 90 percent red is 25 and
      // fails. Black text would fail on blue.
      inked |= GetRValue(c) < 16 && GetGValue(c) < 16 && GetBValue(c) > 144;
    }
  EXPECT_TRUE(inked) << "the text has the answered colour";
  const auto asked = log.Last(parent, WM_CTLCOLORSTATIC);
  ASSERT_TRUE(asked);
  EXPECT_EQ(reinterpret_cast<HDC>(asked->wp), canvas.Dc());
  EXPECT_EQ(reinterpret_cast<HWND>(asked->lp), s);
}

// An owner-drawn static is its parent's to draw, in the colours the parent answers, and paints
// nothing of its own.
TEST_F(StaticTest, OwnerDrawnIsDrawnByItsParent) {
  constexpr COLORREF kOwners = RGB(230, 126, 34);
  std::vector<DRAWITEMSTRUCT> asked;
  // A copy, because log.handler is replaced next; through a reference the new handler would call
  // itself for colour queries.
  const auto colours = log.handler;
  log.handler = [&](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
    if (h != parent || msg != WM_DRAWITEM) return colours(h, msg, wp, lp);
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
    // The structure is the sender's and lasts only for the message, so it is copied for the checks
    // below.
    asked.push_back(item);
    const HBRUSH brush = CreateSolidBrush(kOwners);
    // Only the left half is filled: with a width of 40, x from 0 to 19 gets the owner's colour and
    // the rest shows whether the static painted anything.
    const RECT half{0, 0, item.rcItem.right / 2, item.rcItem.bottom};
    FillRect(item.hDC, &half, brush);
    DeleteObject(brush);
    return TRUE;
  };
  const HWND s = Make(u"Static", u"Swatch", SS_OWNERDRAW, {5, 5, 45, 25}, 77);
  TestCanvas canvas(40, 20);
  SendMessageW(s, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].CtlType, ODT_STATIC);
  EXPECT_EQ(asked[0].CtlID, 77u);
  EXPECT_EQ(asked[0].itemAction, ODA_DRAWENTIRE);
  EXPECT_EQ(asked[0].hwndItem, s);
  EXPECT_EQ(asked[0].hDC, canvas.Dc());
  EXPECT_EQ(asked[0].rcItem, (RECT{0, 0, 40, 20}));
  EXPECT_EQ(canvas.At(5, 10), kOwners);
  EXPECT_EQ(canvas.At(30, 10), RGB(255, 255, 255)) << "the static fills nothing itself";
  EXPECT_EQ(GetTextColor(canvas.Dc()), kInk) << "the parent's colours are asked first";
  DestroyWindow(s);
}

TEST_F(StaticTest, BitmapIsDrawnAtItsOwnSizeInTheTopLeftCorner) {
  std::vector<std::uint32_t> pixels(12 * 8);
  for (int i = 0; i < 12 * 8; ++i) pixels[i] = (i % 12) < 6 ? 0xFF00FF00u : 0xFF0000FFu;  // green, then blue
  const HBITMAP bitmap = CreateBitmap(12, 8, 1, 32, pixels.data());
  const HWND s = Make(u"Static", u"", SS_BITMAP, {0, 0, 40, 30});
  SendMessageW(s, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
  TestCanvas canvas(40, 30);
  EXPECT_EQ(Ink(s, canvas), (RECT{0, 0, 12, 8}));
  // These two points lie on either side of the colour change, in the last and the first row, so an
  // image shifted or stretched sideways would miss them.
  EXPECT_EQ(canvas.At(5, 7), RGB(0, 255, 0));
  EXPECT_EQ(canvas.At(6, 0), RGB(0, 0, 255));
  DestroyWindow(s);
  DeleteObject(bitmap);
}

// Rectangles fill the whole static, frames draw a one-pixel outline and leave what is inside alone;
// neither asks the parent for colours.
TEST_F(StaticTest, RectanglesAndFramesInTheirSystemColours) {
  constexpr COLORREF kBefore = RGB(1, 2, 3);
  const struct {
    const char* name;
    DWORD style;
    int colour;
    bool frame;
  } cases[] = {
      {"black rect", SS_BLACKRECT, COLOR_WINDOWFRAME, false}, {"gray rect", SS_GRAYRECT, COLOR_BACKGROUND, false},
      {"white rect", SS_WHITERECT, COLOR_WINDOW, false},      {"black frame", SS_BLACKFRAME, COLOR_WINDOWFRAME, true},
      {"gray frame", SS_GRAYFRAME, COLOR_BACKGROUND, true},   {"white frame", SS_WHITEFRAME, COLOR_WINDOW, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND s = Make(u"Static", u"text", c.style, {0, 0, 20, 10});
    // kBefore fills the canvas beforehand and marks the pixels a frame has to leave alone.
    TestCanvas canvas(20, 10, 32, true, kBefore);
    // Clearing here keeps colour queries from creation or an earlier case out of the check below.
    log.Clear();
    SendMessageW(s, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    const COLORREF want = GetSysColor(c.colour);
    for (const POINT p : {POINT{0, 0}, POINT{19, 0}, POINT{0, 9}, POINT{19, 9}, POINT{10, 0}, POINT{0, 5}})
      EXPECT_EQ(canvas.At(p.x, p.y), want) << "edge pixel " << p.x << "," << p.y;
    EXPECT_EQ(canvas.At(10, 5), c.frame ? kBefore : want) << "the inside";
    EXPECT_EQ(canvas.At(1, 1), c.frame ? kBefore : want) << "just inside the edge";
    EXPECT_FALSE(log.Last(parent, WM_CTLCOLORSTATIC));
    DestroyWindow(s);
  }
}

// The limits bound the ink loosely instead of fixing its place: Center asks only for ink on both
// sides of x = 80, the middle of the 160 pixel static.
struct AlignCase {
  const char* name;
  DWORD style;
  const char16_t* text;
  int wantLeftBelow;   // ink starts left of this x
  int wantRightAbove;  // ink ends right of this x
  bool wantSeveralLines;
};
void PrintTo(const AlignCase& c, std::ostream* out) { *out << c.name; }

class StaticLayout : public StaticTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(StaticLayout, PlacesTextByStyle) {
  const AlignCase& c = GetParam();
  const HWND s = Make(u"Static", c.text, c.style, {0, 0, 160, 60});
  TestCanvas canvas(160, 60);
  const RECT ink = Ink(s, canvas);
  // A blank canvas leaves Ink's box inside out and stops the test here.
  ASSERT_LT(ink.left, ink.right) << "something is drawn";
  EXPECT_LT(ink.left, c.wantLeftBelow);
  EXPECT_GT(ink.right, c.wantRightAbove);
  EXPECT_EQ(ink.bottom - ink.top > 20, c.wantSeveralLines) << "ink from " << ink.top << " to " << ink.bottom;
}

// Right accepts ink ending from x = 156 to 160. The long text must wrap with SS_LEFT, while with
// SS_SIMPLE it runs past x = 150 on a single line.
INSTANTIATE_TEST_SUITE_P(Styles, StaticLayout,
                         ::testing::Values(AlignCase{"Left", SS_LEFT, u"Hi", 3, 0, false},
                                           AlignCase{"Right", SS_RIGHT, u"Hi", 160, 155, false},
                                           AlignCase{"Center", SS_CENTER, u"Hi", 80, 80, false},
                                           AlignCase{"LeftWraps", SS_LEFT, u"one two three four five six seven eight",
                                                     3, 0, true},
                                           AlignCase{"SimpleStaysOnOneLine", SS_SIMPLE,
                                                     u"one two three four five six seven eight", 3, 150, false}),
                         [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

TEST_F(StaticTest, PrefixesAreHonouredUnlessSwitchedOff) {
  const HWND prefixed = Make(u"Static", u"&&", SS_LEFT, {0, 0, 100, 20});
  const HWND plain = Make(u"Static", u"&&", SS_LEFT | SS_NOPREFIX, {0, 20, 100, 40});
  TestCanvas a(100, 20), b(100, 20);
  const RECT one = Ink(prefixed, a), two = Ink(plain, b);
  EXPECT_GT(two.right - two.left, one.right - one.left) << "\"&&\" shows one ampersand, or two without prefixes";
}

}  // namespace
}  // namespace win::test
