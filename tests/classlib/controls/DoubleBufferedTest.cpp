#include <algorithm>

#include "classlib/graphics/Bitmap.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

// Records the window each of the panel's own paints drew on (none for a memory DC).
class TRecordingPanel : public TTestPanel {
 public:
  using TTestPanel::TTestPanel;
  void Paint() override {
    TTestPanel::Paint();
    paintedOn.push_back(win::WindowFromDC(Canvas()->Handle()));
  }
  std::vector<win::HWND> paintedOn;
};

using DoubleBuffered = ControlTest;

TEST_F(DoubleBuffered, PaintsEverythingInAMemoryBitmapAndCopiesItOnce) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<TRecordingPanel>(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(10, 10, 60, 40);
  panel->SetColor(clRed);
  auto* shape = NewComponent<TTestShape>(form.get());
  shape->SetParent(panel);
  shape->SetBounds(5, 5, 10, 10);
  shape->SetColor(clBlue);
  panel->SetDoubleBuffered(true);
  MessageLog log;
  TMessageRecorder recorder(*panel, log);
  panel->Invalidate();
  Pump();

  ASSERT_FALSE(panel->paintedOn.empty());
  const win::HDC window = win::GetDC(panel->Handle());
  // The window's own paint never drew: a memory DC took it all.
  EXPECT_EQ(panel->paintedOn.back(), nullptr);
  EXPECT_EQ(win::GetPixel(window, 1, 1), 0x0000FFu);
  EXPECT_EQ(win::GetPixel(window, 7, 7), 0xFF0000u);  // the graphic child came along
  EXPECT_EQ(win::GetPixel(window, 30, 30), 0x0000FFu);
  win::ReleaseDC(panel->Handle(), window);
  // The window's own erase was let pass; only the memory bitmap was erased.
  EXPECT_EQ(std::count(log.begin(), log.end(), win::WM_ERASEBKGND), 2);
}

TEST(MoveWindowOrg, MovesWhatIsDrawnByTheOffset) {
  TBitmap bitmap;
  bitmap.SetSize(20, 20);
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush()->SetColor(clWhite);
  canvas->FillRect({0, 0, 20, 20});
  MoveWindowOrg(canvas->Handle(), 5, 7);
  MoveWindowOrg(canvas->Handle(), 1, 1);  // moves add up
  canvas->Brush()->SetColor(clBlack);
  canvas->FillRect({0, 0, 2, 2});
  win::SetWindowOrgEx(canvas->Handle(), 0, 0, nullptr);  // pixels are read at device places
  EXPECT_EQ(win::GetPixel(canvas->Handle(), 6, 8), 0u);
  EXPECT_EQ(win::GetPixel(canvas->Handle(), 7, 9), 0u);
  EXPECT_EQ(win::GetPixel(canvas->Handle(), 5, 7), 0xFFFFFFu);
  EXPECT_EQ(win::GetPixel(canvas->Handle(), 8, 10), 0xFFFFFFu);
}

}  // namespace
}  // namespace cl::test
