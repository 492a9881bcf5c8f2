// The classic frame that the default procedure paints: pictures of the usual frames, the caption
// buttons exactly where the hit test finds them, and a caption button pressed by the mouse.
#include <string>
#include <vector>

#include "platform/display/Surface.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/PixelView.h"
#include "platform/gdi/SysColors.h"
#include "platform/menus/Menus.h"
#include "platform/window/NonClient.h"
#include "platform/window/WindowState.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/platform/window/MessageLog.h"
#include "tests/support/Golden.h"
#include "tests/support/SurfacePixel.h"

namespace win::test {
namespace {

using Button = InputEvent::Button;
using vesp::test::SurfacePixel;

constexpr const char16_t* kFaceClass = u"ClassicFace";
constexpr const char16_t* kWhiteClass = u"ClassicWhite";

// SetUp calls this before every test, while the classes last for the whole process; the static
// flag keeps the later calls from registering them again.
void RegisterClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASSW wc;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  // A class brush may be a system colour index plus one. The added one keeps index 0 from looking
  // like a null brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_3DFACE + 1));
  wc.lpszClassName = kFaceClass;
  RegisterClassW(&wc);
  // The same record is registered twice; the procedure and the icon carry over, and just the brush
  // and the name differ.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
  wc.lpszClassName = kWhiteClass;
  RegisterClassW(&wc);
}

class ClassicFrameTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    RegisterClasses();
  }

  // Takes the edges of the window and turns them into the width and height that CreateWindowExW
  // wants; for a child they are relative to the parent's client area. The messages are pumped
  // before the handle is returned, so a test can look at the first painting with Now.
  HWND Make(DWORD style, DWORD exStyle, RECT r, const char16_t* text, const char16_t* cls = kFaceClass,
            HWND parent = nullptr) {
    const HWND hwnd = CreateWindowExW(exStyle, cls, text, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                      parent, nullptr, nullptr, nullptr);
    Pump();
    return hwnd;
  }

  // The window's surface after a full repaint; children are in it too.
  Surface Shot(HWND hwnd) {
    // RDW_FRAME adds the non-client area and RDW_ALLCHILDREN the children. RDW_UPDATENOW has the
    // painting done before the call returns, so the surface read next is already complete.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const Surface* surface = screen->GetSurface(hwnd);
    return surface ? *surface : Surface{};
  }

  // The window's pixels now, without a repaint.
  Surface Now(HWND hwnd) {
    // A window without a surface gives an empty picture instead of a null dereference. Tests use
    // this rather than Shot when the point is that the window repainted itself, which a forced
    // repaint would hide.
    const Surface* surface = screen->GetSurface(hwnd);
    return surface ? *surface : Surface{};
  }

  // The handle must belong to a window that wm::Find knows, because the result is dereferenced
  // unchecked. The rectangles describe the window as it is now, so ask again after its size or
  // state changes.
  static wm::CaptionLayout Layout(HWND hwnd) { return wm::LayoutCaption(*wm::Find(hwnd)); }

  // Whether the surface shows exactly DrawFrameControl's face at `r` (window coordinates).
  static bool ShowsFace(const Surface& shown, const RECT& r, UINT state) {
    // The face is drawn at the origin of a canvas of its own, then compared with the surface
    // shifted by the corner of `r`: with `r` starting at (200, 6), canvas pixel (2, 3) is held
    // against surface pixel (202, 9). One differing pixel is enough to fail.
    const int w = r.right - r.left, h = r.bottom - r.top;
    TestCanvas expected(w, h);
    RECT face{0, 0, w, h};
    DrawFrameControl(expected.Dc(), &face, DFC_CAPTION, state);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (expected.At(x, y) != SurfacePixel(shown, r.left + x, r.top + y)) return false;
    return true;
  }

  // Gives the middle of a window-relative rectangle in screen coordinates, which the simulated
  // mouse needs. For a window at (100, 100) and a button {200, 6, 216, 20} that is (100 + 208, 100
  // + 13) = (308, 113).
  POINT ScreenPoint(HWND hwnd, const RECT& r) {
    RECT window;
    GetWindowRect(hwnd, &window);
    return {window.left + (r.left + r.right) / 2, window.top + (r.top + r.bottom) / 2};
  }
};

TEST_F(ClassicFrameTest, OverlappedWindowActiveAndInactive) {
  const HWND hwnd = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, {40, 40, 300, 220}, u"Vesperine");
  // The greyed third item puts both enabled and disabled menu text into the picture.
  const HMENU menu = CreateMenu();
  AppendMenuW(menu, MF_STRING, 1, u"&File");
  AppendMenuW(menu, MF_STRING, 2, u"&View");
  AppendMenuW(menu, MF_STRING | MF_GRAYED, 3, u"&Help");
  SetMenu(hwnd, menu);
  // The edges around children: sunken client edge, static edge and a thin border.
  Make(WS_CHILD | WS_VISIBLE | WS_VSCROLL, WS_EX_CLIENTEDGE, {8, 8, 120, 80}, u"", kWhiteClass, hwnd);
  Make(WS_CHILD | WS_VISIBLE, WS_EX_STATICEDGE, {130, 8, 240, 40}, u"", kWhiteClass, hwnd);
  Make(WS_CHILD | WS_VISIBLE | WS_BORDER, 0, {130, 48, 240, 80}, u"", kWhiteClass, hwnd);
  // The first picture is of an active caption, so a window that failed to become active should
  // stop the test here and not show up as a puzzling image difference.
  ASSERT_EQ(GetActiveWindow(), hwnd);
  Surface shown = Now(hwnd);
  EXPECT_TRUE(vesp::test::MatchesGolden(gdi::ViewOf(shown), "platform/window/overlapped-active.png"))
      << "painted as it was shown, without asking for a repaint";

  // Showing a second window takes the activation away. It starts at x = 500, well clear of the
  // first one, which ends at 300.
  const HWND other = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, {500, 40, 700, 200}, u"Other");
  ASSERT_EQ(GetActiveWindow(), other);
  Surface inactive = Now(hwnd);
  EXPECT_TRUE(vesp::test::MatchesGolden(gdi::ViewOf(inactive), "platform/window/overlapped-inactive.png"))
      << "deactivation repaints the caption at once";
  // The picture is the same file as at the start, so a round trip through inactive must bring back
  // the whole frame.
  SetActiveWindow(hwnd);
  Surface active = Now(hwnd);
  EXPECT_TRUE(vesp::test::MatchesGolden(gdi::ViewOf(active), "platform/window/overlapped-active.png"));
}

TEST_F(ClassicFrameTest, DialogFrameToolWindowAndLongCaptionWithoutMaximize) {
  struct Case {
    const char* golden;
    DWORD style;
    DWORD exStyle;
    const char16_t* text;
  };
  // The long caption has a minimise box but no maximise box, so its text has to stop before a full
  // row of buttons, one of them greyed.
  const Case cases[] = {
      {"platform/window/dialog-frame.png", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, WS_EX_DLGMODALFRAME,
       u"Enter your user id"},
      {"platform/window/tool-window.png", WS_OVERLAPPEDWINDOW | WS_VISIBLE, WS_EX_TOOLWINDOW, u"Tools"},
      {"platform/window/long-caption.png", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, 0,
       u"A caption far too long to fit beside its buttons"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    const HWND hwnd = Make(c.style, c.exStyle, {60, 60, 260, 160}, c.text);
    EXPECT_TRUE(vesp::test::MatchesGolden(gdi::ViewOf(*screen->GetSurface(hwnd)), c.golden));
    // Each window goes before the next is made, so the next one is neither covered nor deactivated
    // by an earlier one.
    DestroyWindow(hwnd);
  }
}

TEST_F(ClassicFrameTest, CaptionTextAndIconChangesShowAtOnce) {
  const HWND hwnd = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, {60, 60, 260, 160}, u"Before");
  // Taken before the change, as proof that something was painted; the comparison with Shot then
  // proves that nothing was left out. Either check alone would miss one of the two failures.
  const Surface before = Now(hwnd);
  SetWindowTextW(hwnd, u"After");
  const Surface renamed = Now(hwnd);
  EXPECT_NE(renamed.pixels, before.pixels);
  EXPECT_EQ(renamed.pixels, Shot(hwnd).pixels) << "what WM_SETTEXT painted is the whole new caption";
  const HICON other = LoadIconA(nullptr, MAKEINTRESOURCEA(IDI_EXCLAMATION_ID));
  SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(other));
  const Surface iconChanged = Now(hwnd);
  EXPECT_NE(iconChanged.pixels, renamed.pixels);
  EXPECT_EQ(iconChanged.pixels, Shot(hwnd).pixels);
}

TEST_F(ClassicFrameTest, NcPaintKeepsToTheRegionItIsGiven) {
  const HWND hwnd = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, {100, 100, 320, 200}, u"Region");
  // Kept as the reference for the half that WM_NCPAINT is to restore.
  const Surface painted = Now(hwnd);
  const HDC dc = GetWindowDC(hwnd);
  const RECT all{0, 0, painted.width, painted.height};
  // Blackening the whole window, frame included, makes every pixel that the next message paints
  // stand out from those it leaves alone.
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(hwnd, dc);
  // The left half of the window, in screen coordinates.
  const HRGN half = CreateRectRgn(100, 100, 100 + painted.width / 2, 100 + painted.height);
  SendMessageW(hwnd, WM_NCPAINT, reinterpret_cast<WPARAM>(half), 0);
  // The region is still the sender's after WM_NCPAINT, so it is deleted here.
  DeleteObject(half);
  const Surface now = Now(hwnd);
  const int y = 10;  // a row through the caption
  // With a surface 220 pixels wide, columns 0 to 109 must show the caption again and columns 110
  // to 219 must still be black.
  for (int x = 0; x < now.width; ++x) {
    const COLORREF expected = x < now.width / 2 ? SurfacePixel(painted, x, y) : RGB(0, 0, 0);
    ASSERT_EQ(SurfacePixel(now, x, y), expected) << x;
  }
}

TEST_F(ClassicFrameTest, PrintedFrameIsTheShownFrame) {
  const HWND hwnd =
      Make(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, WS_EX_CLIENTEDGE, {100, 100, 320, 200}, u"Printed");
  // A full repaint first, so that the comparison is with a complete picture of frame, scroll bar
  // and client area.
  const Surface shown = Shot(hwnd);
  TestCanvas printed(shown.width, shown.height, 32, true, RGB(0, 0, 0));
  // The three flags ask for the frame, the erased background and the client area; leaving one out
  // would leave its part of the canvas black.
  SendMessageW(hwnd, WM_PRINT, reinterpret_cast<WPARAM>(printed.Dc()), PRF_NONCLIENT | PRF_ERASEBKGND | PRF_CLIENT);
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) ASSERT_EQ(printed.At(x, y), SurfacePixel(shown, x, y)) << x << "," << y;
}

// Finds the painted caption buttons by their dark bottom and right edges, then asks the hit test
// about every pixel of each and the pixels around it.
struct HitCase {
  // Also becomes the suffix of the test's name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  DWORD style;
  DWORD exStyle;
  std::vector<LRESULT> buttons;  // left to right
};

// GoogleTest finds this by argument lookup and prints the name of a failing case instead of its
// raw bytes.
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class CaptionButtonPlaces : public ClassicFrameTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CaptionButtonPlaces, PaintedWhereTheHitTestFindsThem) {
  const HitCase& c = GetParam();
  const HWND hwnd = Make(c.style | WS_VISIBLE, c.exStyle, {100, 100, 320, 200}, u"Places");
  const Surface shown = Shot(hwnd);
  // Just the outer bottom and right edges of a raised button have this colour, which is what makes
  // the buttons findable without asking the layout code under test.
  const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
  const int frame = GetSystemMetrics(SM_CXFRAME);
  // Scanning stops at the bottom of the caption, so that dark pixels in the client area cannot be
  // taken for buttons.
  const int band = frame + GetSystemMetrics(SM_CYCAPTION);
  std::vector<RECT> found;
  for (int y = 0; y < band; ++y) {
    for (int x = frame; x < shown.width - frame; ++x) {
      if (SurfacePixel(shown, x, y) != dark) continue;
      // A bottom edge; buttons side by side share it, each ending at its dark right side.
      int x0 = x;
      // The inner loop moves the same `x` as the outer one, so a dark run is consumed once and not
      // searched again from its second pixel.
      for (; x < shown.width - frame && SurfacePixel(shown, x, y) == dark; ++x) {
        // Climbs the dark column above this pixel. Along a bottom edge it goes no further than a
        // pixel or so until it meets the button's right side, where it reaches the top.
        int top = y;
        while (top > 0 && SurfacePixel(shown, x, top - 1) == dark) --top;
        // Short runs and low columns are no button corner. With two buttons 16 wide and 14 high
        // from x = 200, the run covers 200 to 231; column 215 climbs 13 rows and closes {200, y -
        // 13, 216, y + 1}, and the second button then starts at 216.
        if (y - top < 4 || x - x0 < 4) continue;
        found.push_back({x0, top, x + 1, y + 1});
        x0 = x + 1;
      }
    }
  }
  // Checked before the loop below, which uses one index for both lists. The scan finds buttons of
  // one row from left to right, the order in which the table lists them.
  ASSERT_EQ(found.size(), c.buttons.size());
  RECT window;
  GetWindowRect(hwnd, &window);
  // Takes window coordinates like `found` and adds the window's origin, because WM_NCHITTEST
  // carries a screen position.
  auto hit = [&](int x, int y) {
    return SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(window.left + x, window.top + y));
  };
  for (std::size_t i = 0; i < found.size(); ++i) {
    const RECT& r = found[i];
    SCOPED_TRACE(i);
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) ASSERT_EQ(hit(x, y), c.buttons[i]) << x << "," << y;
    // One pixel outside each side, halfway along it. Right and bottom are exclusive, so `r.right`
    // and `r.bottom` are already outside. A neighbouring button may answer there, as long as the
    // code is not this button's.
    EXPECT_NE(hit(r.left - 1, (r.top + r.bottom) / 2), c.buttons[i]);
    EXPECT_NE(hit(r.right, (r.top + r.bottom) / 2), c.buttons[i]);
    EXPECT_NE(hit((r.left + r.right) / 2, r.top - 1), c.buttons[i]);
    EXPECT_NE(hit((r.left + r.right) / 2, r.bottom), c.buttons[i]);
  }
}

// Either of the minimise and maximise boxes brings both buttons, the missing one greyed yet still
// hit. Dialog and tool windows without usable boxes have the close button alone, and without a
// system menu no button may be found at all.
INSTANTIATE_TEST_SUITE_P(
    Styles, CaptionButtonPlaces,
    ::testing::Values(
        HitCase{"Overlapped", WS_OVERLAPPEDWINDOW, 0, {HTMINBUTTON, HTMAXBUTTON, HTCLOSE}},
        HitCase{"MinimizeOnly", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, {HTMINBUTTON, HTMAXBUTTON, HTCLOSE}},
        HitCase{"MaximizeOnlySizing",
                WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX | WS_THICKFRAME,
                0,
                {HTMINBUTTON, HTMAXBUTTON, HTCLOSE}},
        HitCase{"Dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, {HTCLOSE}},
        HitCase{"ToolWindow", WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW, {HTCLOSE}},
        HitCase{"NoSystemMenu", WS_CAPTION | WS_THICKFRAME, 0, {}}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(ClassicFrameTest, ButtonGlyphsFollowTheWindowState) {
  const HWND hwnd = Make(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, 0, {100, 100, 320, 200}, u"State",
                         u"RecorderNoClose");
  // Holds for the restored window only; it is fetched again below once the window is maximised and
  // its buttons have moved.
  wm::CaptionLayout layout = Layout(hwnd);
  Surface shown = Shot(hwnd);
  EXPECT_TRUE(ShowsFace(shown, layout.minButton, DFCS_CAPTIONMIN));
  EXPECT_TRUE(ShowsFace(shown, layout.maxButton, DFCS_CAPTIONMAX | DFCS_INACTIVE)) << "no maximise box: greyed";
  EXPECT_TRUE(ShowsFace(shown, layout.closeButton, DFCS_CAPTIONCLOSE | DFCS_INACTIVE)) << "CS_NOCLOSE: greyed";

  // A greyed button takes no press.
  SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTMAXBUTTON, 0);
  EXPECT_TRUE(ShowsFace(Now(hwnd), layout.maxButton, DFCS_CAPTIONMAX | DFCS_INACTIVE));
  SendMessageW(hwnd, WM_NCLBUTTONUP, HTMAXBUTTON, 0);
  EXPECT_FALSE(IsZoomed(hwnd));

  // The box is added first, since the window was made without one and its button would otherwise
  // be greyed rather than show the restore glyph.
  SetWindowLongW(hwnd, GWL_STYLE, GetWindowLongW(hwnd, GWL_STYLE) | WS_MAXIMIZEBOX);
  ShowWindow(hwnd, SW_MAXIMIZE);
  Pump();
  layout = Layout(hwnd);
  EXPECT_TRUE(ShowsFace(Shot(hwnd), layout.maxButton, DFCS_CAPTIONRESTORE)) << "maximised: restore glyph";
}

TEST_F(ClassicFrameTest, MinimizeButtonLooksPushedWhileHeldAndMinimizesOnRelease) {
  const HWND hwnd = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, {100, 100, 320, 200}, u"Press");
  const wm::CaptionLayout layout = Layout(hwnd);
  // Both points are worked out before the press, while the window is at its known place; after the
  // release it is minimised.
  const POINT button = ScreenPoint(hwnd, layout.minButton);
  const POINT caption = ScreenPoint(hwnd, layout.caption);

  // The press goes in through the screen and not as a message, so hit testing and mouse capture
  // take part. RunFor gives the window time to handle it before the surface is read.
  screen->Press(Button::Left, button.x, button.y);
  RunFor(20);
  EXPECT_TRUE(ShowsFace(Now(hwnd), layout.minButton, DFCS_CAPTIONMIN | DFCS_PUSHED));
  EXPECT_FALSE(IsIconic(hwnd)) << "nothing happens before the release";

  // Thirty pixels left of the button's middle is off the button but still in the caption, so the
  // button must rise although the mouse has not left the window.
  screen->MoveMouse(button.x - 30, caption.y);
  RunFor(20);
  EXPECT_TRUE(ShowsFace(Now(hwnd), layout.minButton, DFCS_CAPTIONMIN)) << "up while the mouse is elsewhere";
  screen->MoveMouse(button.x, button.y);
  RunFor(20);
  EXPECT_TRUE(ShowsFace(Now(hwnd), layout.minButton, DFCS_CAPTIONMIN | DFCS_PUSHED)) << "down again over it";

  screen->Release(Button::Left, button.x, button.y);
  RunFor(20);
  EXPECT_TRUE(IsIconic(hwnd));
}

TEST_F(ClassicFrameTest, ReleasingAwayFromTheButtonOrAfterACancelDoesNothing) {
  const HWND hwnd = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, {100, 100, 320, 200}, u"Press");
  const wm::CaptionLayout layout = Layout(hwnd);
  const POINT button = ScreenPoint(hwnd, layout.closeButton);
  screen->Press(Button::Left, button.x, button.y);
  RunFor(20);
  EXPECT_TRUE(ShowsFace(Now(hwnd), layout.closeButton, DFCS_CAPTIONCLOSE | DFCS_PUSHED));
  screen->Release(Button::Left, button.x, button.y + 60);  // in the client area
  RunFor(20);
  // Asserted, because the rest of the test goes on using this handle.
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(ShowsFace(Now(hwnd), layout.closeButton, DFCS_CAPTIONCLOSE));

  // Dragged off the window and released over the desktop: the press ends there, the button stays up
  // when the mouse comes back, and nothing holds the mouse any more.
  RunFor(GetDoubleClickTime() + 1);  // a new press, not a double click
  screen->Press(Button::Left, button.x, button.y);
  RunFor(20);
  EXPECT_EQ(GetCapture(), hwnd) << "the window holds the mouse while its button is down";
  // (700, 500) lies outside the window, which ends at (320, 200), so the move and the release
  // reach it only through the capture.
  screen->MoveMouse(700, 500);
  RunFor(20);
  EXPECT_TRUE(ShowsFace(Now(hwnd), layout.closeButton, DFCS_CAPTIONCLOSE)) << "up while the mouse is away";
  screen->Release(Button::Left, 700, 500);
  RunFor(20);
  // A capture left behind would send later mouse input to this window wherever the mouse was.
  EXPECT_EQ(GetCapture(), nullptr);
  screen->MoveMouse(button.x, button.y);
  RunFor(20);
  EXPECT_TRUE(ShowsFace(Now(hwnd), layout.closeButton, DFCS_CAPTIONCLOSE));
  ASSERT_TRUE(IsWindow(hwnd));

  // Released over the button after a trip over another window: that is a click.
  const HWND other = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, {500, 400, 600, 450}, u"Other");
  // The last press was at this very point; without the wait the next one could count as the second
  // half of a double click.
  RunFor(GetDoubleClickTime() + 1);
  screen->Press(Button::Left, button.x, button.y);
  // (550, 420) is inside the other window, whose rectangle is (500, 400) to (600, 450). Capture
  // must keep the press with the first window all the same.
  screen->MoveMouse(550, 420);
  screen->MoveMouse(button.x, button.y);
  screen->Release(Button::Left, button.x, button.y);
  RunFor(20);
  // The default procedure answers the close click by destroying the window, so a dead handle is
  // the sign that the click counted.
  EXPECT_FALSE(IsWindow(hwnd));
  DestroyWindow(other);
}

TEST_F(ClassicFrameTest, CancelledPressIsNoClick) {
  const HWND hwnd = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, {100, 100, 320, 200}, u"Press");
  const wm::CaptionLayout layout = Layout(hwnd);
  const POINT button = ScreenPoint(hwnd, layout.closeButton);
  // A press cancelled (a dialog took over, say) ends there: the release over the button is no click.
  screen->Press(Button::Left, button.x, button.y);
  RunFor(20);
  // Sent while the button is still held, after RunFor has let the press begin; the button must
  // rise at once, before any release.
  SendMessageW(hwnd, WM_CANCELMODE, 0, 0);
  EXPECT_TRUE(ShowsFace(Now(hwnd), layout.closeButton, DFCS_CAPTIONCLOSE));
  screen->Release(Button::Left, button.x, button.y);
  RunFor(20);
  // The release lands exactly on the close button, so a press that had survived the cancel would
  // have destroyed the window.
  EXPECT_TRUE(IsWindow(hwnd));
}

}  // namespace
}  // namespace win::test
