#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/Modules.h"
#include "skin/paint/LayeredWindows.h"
#include "skin/paint/MasterBitmap.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace painttest;

// The master picture: 'F' fuchsia, '#' border. Mask R = (1, 1, 25, 11): two images 12 wide, 10 high.
// WL 4, WR 3, WT 2, WB 3.
const std::vector<std::string> kPicture = {
    "##########################", "#FF#F#######FF###########F", "#F##########F############F",
    "##########################", "##########################", "##########################",
    "##########################", "##########################", "#F##########F#############",
    "#FF########FF#############", "#FFFF######FFF############", "##########################",
};

std::string RunsText(const TAOR& runs) {
  std::string text;
  for (const cl::TRect& r : runs)
    text += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
            std::to_string(r.bottom) + ")";
  return text;
}

class RegionRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    s_master = FromText(kPicture);
    SetMasterBitmapLookup([](const TsSkinManager* m) { return m == Manager() ? s_master.get() : nullptr; });
    mask.Manager = Manager();
    mask.R = {1, 1, 25, 11};
    mask.ImageCount = 2;
    mask.WL = 4;
    mask.WR = 3;
    mask.WT = 2;
    mask.WB = 3;
  }
  void TearDown() override {
    SetMasterBitmapLookup(nullptr);
    s_master.reset();
  }
  static std::unique_ptr<cl::TBitmap> FromText(const std::vector<std::string>& rows) {
    return Make24(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                  [&rows](int x, int y) { return rows[y][x] == 'F' ? cl::TColor{0xFF00FF} : Rgb(90, 90, 90); });
  }
  static TsSkinManager* Manager() { return reinterpret_cast<TsSkinManager*>(&s_master); }
  static inline std::unique_ptr<cl::TBitmap> s_master;
  TsMaskData mask;
};

TEST_F(RegionRuns, CornersGiveExactRunLists) {
  const struct {
    const char* name;
    bool bottom;
    int rowOffset;
    const char* runs;
  } cases[] = {
      // Row 0 of the left corner reads F F # F: two runs. The right corner's F sits in image column
      // 11, which lands on window column 11 + (40 - 12). Left corner first, then the right one.
      {"top", false, 0, "(0,0,2,1)(3,0,4,1)(0,1,1,2)(39,0,40,1)(39,1,40,2)"},
      // Bottom rows 7 .. 9 of the image, moved to the window's last WB rows (window height 30); the
      // F in picture column 13 belongs to the second image and stays out.
      {"bottom", true, 27, "(0,27,1,28)(0,28,2,29)(0,29,4,30)(39,27,40,28)(38,28,40,29)(38,29,40,30)"},
  };
  for (const auto& c : cases) {
    TAOR runs{{9, 9, 9, 9}};
    CollectMaskCornerRuns(runs, 40, mask, c.rowOffset, c.bottom);
    EXPECT_EQ(RunsText(runs), std::string("(9,9,9,9)") + c.runs) << c.name;
  }
}

TEST_F(RegionRuns, NothingWithoutKeyPixelsOrUsableSource) {
  auto plain = FromText(std::vector<std::string>(12, std::string(26, '#')));
  TsMaskData own = mask;
  own.Bmp = std::shared_ptr<cl::TBitmap>(plain.release());
  TsMaskData noImages = mask;
  noImages.ImageCount = 0;
  TsMaskData noManager = mask;
  noManager.Manager = nullptr;
  TsMaskData tooLow = mask;  // the bottom corner would need row 12 of a 12-row picture
  tooLow.R = {1, 3, 25, 13};
  for (const TsMaskData* m : {&own, &noImages, &noManager, &tooLow}) {
    TAOR runs;
    CollectMaskCornerRuns(runs, 40, *m, 0, true);
    if (m != &tooLow) CollectMaskCornerRuns(runs, 40, *m, 0, false);
    EXPECT_EQ(RunsText(runs), "") << (m - &own);
  }
}

TEST_F(RegionRuns, CornersWiderThanThePictureStayInside) {
  // One image from picture column 13 reaching 4 columns past the picture's right edge, with border
  // widths wider than the image: both corners cover the whole image and read only inside.
  mask.R = {13, 1, 30, 11};
  mask.ImageCount = 1;
  mask.WL = 30;
  mask.WR = 30;
  TAOR runs;
  CollectMaskCornerRuns(runs, 17, mask, 0, false);
  EXPECT_EQ(RunsText(runs), "(0,0,1,1)(12,0,13,1)(12,1,13,2)(0,0,1,1)(12,0,13,1)(12,1,13,2)");
}

win::BOOL FakeUpdateLayered(win::HWND, win::HDC, win::POINT*, win::SIZE*, win::HDC, win::POINT*, win::COLORREF,
                            win::BLENDFUNCTION*, win::DWORD) {
  return 1;
}

TEST(LayeredWindows, BoundToWhatTheSystemOffers) {
  win::RegisterLibraryProc("user32.dll", "UpdateLayeredWindow", &FakeUpdateLayered);
  InitLayeredWindows();
  EXPECT_TRUE(LayeredWindowsAvailable());
  EXPECT_EQ(UpdateLayeredWindowProc, &FakeUpdateLayered);
  DoneLayeredWindows();
  EXPECT_FALSE(LayeredWindowsAvailable());
  EXPECT_EQ(UpdateLayeredWindowProc, nullptr);
  win::gdi::RegisterUser32Procs();
  InitLayeredWindows();
  EXPECT_EQ(UpdateLayeredWindowProc, &win::UpdateLayeredWindow);
  DoneLayeredWindows();
}

}  // namespace

}  // namespace skin::test
