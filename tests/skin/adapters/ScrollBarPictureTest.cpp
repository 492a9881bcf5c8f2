/*
 * Compares skinned scroll bars with golden pictures. Each test makes a scrolled window, brings its
 * bars into a state, grabs them from the window and joins the shots into one strip. Hover and
 * press are written straight into the shared TrackState instead of being played with a mouse, so
 * it has to be reset between looks. The adapter and its window are dropped before the next pair is
 * made, since the fixture holds only one of each.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/graphics/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "skin/adapters/ScrollBarGeometry.h"
#include "skin/adapters/ScrollBarPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "tests/skin/adapters/ScrollAdapterFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace scrolltest;

// The window's pixels of R (window coordinates).
std::unique_ptr<cl::TBitmap> Grab(win::HWND wnd, const win::RECT& r) {
  auto bmp = NewBitmap24(r.right - r.left, r.bottom - r.top);
  // Standard scroll bars lie outside the client area, so the DC of the whole window is needed; its
  // origin is the window's top-left corner.
  const win::HDC dc = win::GetWindowDC(wnd);
  win::BitBlt(bmp->Canvas()->Handle(), 0, 0, bmp->Width(), bmp->Height(), dc, r.left, r.top, win::SRCCOPY);
  win::ReleaseDC(wnd, dc);
  return bmp;
}

// Pictures side by side (Across) or one below the other, 2 pixels apart on white.
std::unique_ptr<cl::TBitmap> Strip(const std::vector<std::unique_ptr<cl::TBitmap>>& parts, bool across) {
  // The gap is counted after every part, the last one too: two parts of 16 by 120 set across give
  // a strip of 36 by 120 that ends in 2 white pixels.
  int w = 0, h = 0;
  for (const auto& p : parts) {
    w = across ? w + p->Width() + 2 : std::max(w, p->Width());
    h = across ? std::max(h, p->Height()) : h + p->Height() + 2;
  }
  auto strip = NewBitmap24(w, h);
  const win::RECT all{0, 0, w, h};
  win::FillRect(strip->Canvas()->Handle(), &all, static_cast<win::HBRUSH>(win::GetStockObject(win::WHITE_BRUSH)));
  int at = 0;
  for (const auto& p : parts) {
    win::BitBlt(strip->Canvas()->Handle(), across ? at : 0, across ? 0 : at, p->Width(), p->Height(),
                p->Canvas()->Handle(), 0, 0, win::SRCCOPY);
    at += (across ? p->Width() : p->Height()) + 2;
  }
  return strip;
}

class ScrollBarPicture : public ScrollAdapterTest {
 protected:
  // The scroll bar and corner rectangles come in screen coordinates, while Grab reads from the
  // window's own corner.
  win::RECT InWindow(const win::RECT& screenRect) const {
    const win::RECT w = WindowRect();
    return {screenRect.left - w.left, screenRect.top - w.top, screenRect.right - w.left, screenRect.bottom - w.top};
  }
};

using ScrollBarLook = vesp::test::OnEachSkin<ScrollBarPicture>;

// Each bar in its looks: normal, arrow and thumb under the mouse, arrow and track pressed, greyed.
TEST_P(ScrollBarLook, BarsInEveryState) {
  for (const bool v : {true, false}) {
    MakeScrolled(v ? win::WS_VSCROLL : win::WS_HSCROLL, {10, 10, 130, 130});
    // Position 40 with a page of 20 in 0 to 99 keeps the thumb off both ends, so there is track
    // above it to show as pressed.
    SetRange(v ? win::SB_VERT : win::SB_HORZ, 0, 99, 20, 40);
    Pump();
    TacScrollBar& bar = *adapter->Bar(v ? BarVert : BarHorz);
    const win::RECT r = InWindow(v ? GetVertScrollRect(*adapter, wnd) : GetHorzScrollRect(*adapter, wnd));
    ScrollTrackState& t = TrackState();
    // The greyed look has to stay last: ResetTrackState undoes the looks before it, but a disabled
    // bar stays disabled.
    const std::function<void()> looks[] = {
        [] {},
        [&] { t.HoverWindow = wnd, t.HoverBar = bar.BarKind, t.HoverPart = PartLineDown; },
        [&] { t.HoverWindow = wnd, t.HoverBar = bar.BarKind, t.HoverPart = PartThumb; },
        [&] { t.HoverWindow = wnd, t.TrackedBar = bar.BarKind, t.ShownPressedPart = PartLineUp; },
        [&] { t.HoverWindow = wnd, t.TrackedBar = bar.BarKind, t.ShownPressedPart = PartPageUp; },
        [&] { win::EnableScrollBar(wnd, v ? win::SB_VERT : win::SB_HORZ, win::ESB_DISABLE_BOTH); },
    };
    std::vector<std::unique_ptr<cl::TBitmap>> shots;
    for (const auto& look : looks) {
      ResetTrackState();
      look();
      // Painted by a direct call, as a change to the track state alone asks for no repaint.
      PaintScrollBars(*adapter, wnd, nullptr, -1);
      shots.push_back(Grab(wnd, r));
    }
    const std::string name = std::string("skin/adapters/scroll-bar-") + (v ? "vertical" : "horizontal") + ".png";
    // Upright bars are set side by side, lying ones below each other.
    EXPECT_TRUE(vesp::test::MatchesGolden(Strip(shots, v)->Handle(), Golden(name)));
    adapter.reset();
    win::DestroyWindow(wnd);
  }
}

// A bar over a window whose background is a picture: transparent parts show it, and a greyed bar is
// mostly that picture.
TEST_P(ScrollBarLook, ActiveAndGreyedBarOverAPictureBackground) {
  // As large as the whole window with its border, because the target answers with offset 0 for the
  // entire window.
  auto picture = NewBitmap24(120, 120);
  // Red reaches 238 at most and green falls no lower than 17, so both stay within a byte; blue
  // makes a chequer of 8-pixel squares.
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x)
      win::SetPixel(picture->Canvas()->Handle(), x, y, win::RGB(x * 2, 255 - y * 2, (x / 8 + y / 8) % 2 ? 200 : 40));
  // Set before the window is made, so that its first painting already finds the picture.
  Target().background = picture.get();
  MakeScrolled(win::WS_VSCROLL, {10, 10, 130, 130});
  const win::RECT r = InWindow(GetVertScrollRect(*adapter, wnd));
  std::vector<std::unique_ptr<cl::TBitmap>> shots;
  PaintScrollBars(*adapter, wnd, nullptr, -1);
  shots.push_back(Grab(wnd, r));
  win::EnableScrollBar(wnd, win::SB_VERT, win::ESB_DISABLE_BOTH);
  PaintScrollBars(*adapter, wnd, nullptr, -1);
  shots.push_back(Grab(wnd, r));
  EXPECT_TRUE(
      vesp::test::MatchesGolden(Strip(shots, true)->Handle(), Golden("skin/adapters/scroll-bar-over-picture.png")));
  // The target is static and outlives the local picture, and the window is torn down only after
  // this test body.
  Target().background = nullptr;
}

// The box between the bars shows the sizing grip only in the bottom-right corner of the form.
TEST_P(ScrollBarLook, CornerBoxWithAndWithoutTheGrip) {
  std::vector<std::unique_ptr<cl::TBitmap>> shots;
  const cl::TRect client = form->ClientRect();
  // Both windows are 100 by 80; the first touches the form's bottom-right corner, the second lies
  // away from it.
  for (const cl::TRect r :
       {cl::TRect{client.right - 100, client.bottom - 80, client.right, client.bottom}, cl::TRect{10, 10, 110, 90}}) {
    MakeScrolled(win::WS_VSCROLL | win::WS_HSCROLL, r);
    const win::RECT w = WindowRect();
    const win::RECT corner = CornerBoxIn(*adapter, w);
    // Only the second rectangle starts at 10, so the grip is expected for the first alone.
    EXPECT_EQ(IsGripVisible(*adapter, wnd, corner), r.left != 10);
    // Twenty pixels more to the left and above bring the ends of both bars into the shot.
    shots.push_back(Grab(wnd, InWindow({corner.left - 20, corner.top - 20, corner.right, corner.bottom})));
    adapter.reset();
    win::DestroyWindow(wnd);
  }
  EXPECT_TRUE(vesp::test::MatchesGolden(Strip(shots, true)->Handle(), Golden("skin/adapters/scroll-corner-box.png")));
}

INSTANTIATE_TEST_SUITE_P(AllSkins, ScrollBarLook, testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace

}  // namespace skin::test
