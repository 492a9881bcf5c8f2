// The skinned size grip of a foreign dialog.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Api.h"
#include "skin/adapters/acSizerWnd.h"
#include "skin/data/LoadedSkin.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/sCommonData.h"
#include "tests/skin/adapters/BackdropFixture.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/Golden.h"

namespace skin::test {
namespace {

// Checks TacSizerWnd on a "ScrollBar" window that stands in the backdrop as a dialog's size grip.
// The message test follows painting and hit testing, whose answer depends on the style of the
// top-level form. SizerLook repeats the picture test for each project skin, and the last test
// swaps in a manager without a skin to show that a paint still validates the window.
class SizerWndTest : public BackdropTest {
 protected:
  win::HWND MakeSizer(int size) {
    const win::HWND wnd = MakeWindow("ScrollBar", "", 0, {200, 150, 200 + size, 150 + size});
    RecordWhatReaches(wnd);
    Adapt<TacSizerWnd>(wnd, "CHECKBOX");
    Reached().clear();
    return wnd;
  }
};

using SizerLook = vesp::test::OnEachSkin<SizerWndTest>;

TEST_F(SizerWndTest, MessageTable) {
  using namespace win;
  const HWND wnd = MakeSizer(16);
  // Gives the manager a hot window first, so that finding none at the end proves that the grip
  // cleared it.
  manager->SetHotWindow(backdrop->Handle());
  // The grip sizes its top-level form, and only one that can be sized.
  const LONG style = GetWindowLongA(form->Handle(), GWL_STYLE);
  // The same point is tested twice: a form without a sizing border gives HTCLIENT here, and once
  // WS_THICKFRAME is added the row below expects HTBOTTOMRIGHT.
  EXPECT_EQ(SendMessageA(wnd, WM_NCHITTEST, 0, MAKELPARAM(305, 255)), HTCLIENT) << "a form of fixed size";
  SetWindowLongA(form->Handle(), GWL_STYLE, style | WS_THICKFRAME);
  Reached().clear();
  CheckMessageRows(wnd, Reached(),
                   {
                       {"painting is the adapter's", WM_PAINT, 0, {}, 0},
                       {"erasing ends at the adapter", WM_ERASEBKGND, 0, {}, 0},
                       {"so does the frame", WM_NCPAINT, 1, {}, 0},
                       {"hit testing goes on and is answered as the bottom-right corner",
                        WM_NCHITTEST,
                        0,
                        {WM_NCHITTEST},
                        HTBOTTOMRIGHT,
                        MAKELPARAM(305, 255)},
                   });
  EXPECT_EQ(manager->HotWindow(), nullptr) << "the grip clears the hot window";
}

// The skin's grip (12 x 12 on Pulsar, 16 x 16 on Umbra, none on Linen) flush with the bottom-right
// corner of a 16 x 16 grip window, and cut at its top-left in an 8 x 8 one.
TEST_P(SizerLook, Pictures) {
  // The large grip is pictured before the small one is made, because both start at (200, 150) and
  // would overlap.
  const auto large = OnScreen(MakeSizer(16));
  const auto small = OnScreen(MakeSizer(8));
  const TsLoadedSkin& skin = manager->Skin();
  const int grip = skin.FindGlobalMaskIndex("GRIPIMAGE");
  // A skin without a grip counts as height 0, so the loop below expects bare backdrop in all 16
  // rows. A grip 12 high leaves rows 0 to 3 to check, and one 16 high leaves none.
  const int gripHeight = skin.IsValidImgIndex(grip) ? MaskImageHeight(skin.ma[static_cast<std::size_t>(grip)]) : 0;
  for (int y = 0; y < 16 - gripHeight; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(painttest::PixelAt(*large, x, y), backdrop->PixelAt(200 + x, 150 + y)) << "above the grip " << x;
  // 16 for the large grip, a gap of 2 and 8 for the small one; the small one starts at x = 18.
  auto sheet = NewBitmap24(26, 16);
  win::BitBlt(sheet->Canvas()->Handle(), 0, 0, 16, 16, large->Canvas()->Handle(), 0, 0, win::SRCCOPY);
  win::BitBlt(sheet->Canvas()->Handle(), 18, 0, 8, 8, small->Canvas()->Handle(), 0, 0, win::SRCCOPY);
  EXPECT_TRUE(vesp::test::MatchesGolden(sheet->Handle(), Golden("skin/adapters/size-grips.png")));
}

TEST_F(SizerWndTest, ASkinWithoutAGripLeavesTheGripUnpaintedButValidated) {
  auto* bare = cl::NewComponent<TsSkinManager>(form.get());  // no skin loaded
  const win::HWND wnd = MakeSizer(16);
  adapters.back()->SkinData->SetSkinManager(bare);
  // Lets pending paints finish before the marker colour goes on.
  Pump();
  const win::HDC dc = win::GetDC(wnd);  // something on screen that a paint would change
  const win::RECT all{0, 0, 16, 16};
  const win::HBRUSH brush = win::CreateSolidBrush(0x123456);
  win::FillRect(dc, &all, brush);
  win::DeleteObject(brush);
  win::ReleaseDC(wnd, dc);
  const win::Surface& surface = *screen->GetSurface(form->Handle());
  // A copy, while surface stays a reference to the live pixels; the comparison below needs both.
  const std::vector<std::uint8_t> before = surface.pixels;
  // Without an invalid area there would be nothing to validate, and the check of the update region
  // would pass even if the adapter did nothing.
  win::InvalidateRect(wnd, nullptr, win::TRUE);
  win::SendMessageA(wnd, win::WM_PAINT, 0, 0);
  EXPECT_EQ(surface.pixels, before) << "nothing drawn";
  win::RECT pending;
  // An area left invalid would make Windows ask for the same paint again and again.
  EXPECT_FALSE(win::GetUpdateRect(wnd, &pending, win::FALSE)) << "but validated";
  EXPECT_TRUE(Reached().empty()) << "the grip's own procedure did not paint";
}

INSTANTIATE_TEST_SUITE_P(AllSkins, SizerLook, testing::ValuesIn(vesp::test::ProjectSkins()), vesp::test::SkinTestName);

}  // namespace
}  // namespace skin::test
