/*
 * Lays a cover window with a prepared picture over a shown form's caption and then takes it away.
 * The first half checks the cover's place, its pixels on the screen and that the form stays
 * active; the second checks that the window is destroyed and the form's frame is painted again.
 */
#include <algorithm>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Brush.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "skin/forms/CaptionCover.h"
#include "skin/paint/PaintBitmaps.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace skin::test {
namespace {

// The three channels differ, so a swap of red and blue would show. GetPixel returns the same
// 0x00BBGGRR layout, and the values compare directly.
constexpr cl::TColor kPicture = 0x2040C0;

class CaptionCoverTest : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    form = cl::MakeComponent<cl::TForm>();
    form->SetBounds(100, 100, 300, 200);
    form->Show();
    Pump();
    picture = NewBitmap24(400, 60);
    picture->Canvas()->Brush()->SetColor(kPicture);
    picture->Canvas()->FillRect({0, 0, 400, 60});
  }
  void TearDown() override {
    form.reset();
    ControlTest::TearDown();
  }
  static cl::TColor ScreenPixel(int x, int y) {
    // Reading from the screen's DC gives what is visible there, whichever window painted it.
    const win::HDC screenDc = win::GetDC(nullptr);
    const cl::TColor pixel = win::GetPixel(screenDc, x, y);
    win::ReleaseDC(nullptr, screenDc);
    return pixel;
  }

  cl::TOwned<cl::TForm> form;
  std::unique_ptr<cl::TBitmap> picture;
};

TEST_F(CaptionCoverTest, ShowsThePictureOverTheCaptionAndItsGoingRepaintsTheFrame) {
  cl::test::MessageLog log;
  const cl::test::TMessageRecorder recorder(*form, log);
  TCaptionCover cover;
  cover.Show(picture.get(), {100, 100, 400, 130}, win::HWND_TOP);
  Pump();
  ASSERT_NE(cover.Window(), nullptr);
  // The handle is kept because Window() is null after Hide, and the test still has to ask whether
  // the window exists.
  const win::HWND coverWnd = cover.Window()->Handle();
  EXPECT_EQ(cover.Window()->Tag(), AuxWindowTag);
  win::RECT place{};
  win::GetWindowRect(coverWnd, &place);
  EXPECT_EQ(place, (win::RECT{100, 100, 400, 130}));
  EXPECT_EQ(win::WindowFromPoint({150, 110}), coverWnd);
  EXPECT_EQ(win::GetActiveWindow(), form->Handle()) << "the cover does not take the activation";
  EXPECT_EQ(ScreenPixel(150, 110), kPicture);
  // Right and bottom are exclusive: (399, 129) is the cover's last pixel and row 130 the first one
  // below it.
  EXPECT_EQ(ScreenPixel(399, 129), kPicture);
  EXPECT_NE(ScreenPixel(150, 130), kPicture);

  // Cleared so that a WM_NCPAINT from showing the form or the cover cannot satisfy the check
  // below.
  log.clear();
  cover.Hide();
  Pump();
  EXPECT_EQ(cover.Window(), nullptr);
  EXPECT_FALSE(win::IsWindow(coverWnd));
  EXPECT_NE(std::find(log.begin(), log.end(), win::WM_NCPAINT), log.end()) << "the uncovered caption is painted";
  EXPECT_NE(ScreenPixel(150, 110), kPicture);
}

}  // namespace
}  // namespace skin::test
