/*
 * Checks image lists by cutting a small strip bitmap into images, drawing them on a canvas and
 * reading single pixels back. The fixture paints the strip in its constructor; a test then creates
 * its list in the shared list member and adds the bitmap that Detached returns. The destructor
 * destroys whatever list is still held there.
 */
#include "platform/commctrl/ImageList.h"
#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

#include <gtest/gtest.h>

namespace win::test {
namespace {

// The four colours differ, so a pixel read back tells whether it came from the key, an image or
// the background.
constexpr COLORREF kKey = RGB(255, 0, 255);
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kPaper = RGB(255, 255, 255);

// A strip of two 4x4 images: the first red with a key-coloured corner pixel, the second blue.
class ImageListTest : public ::testing::Test {
 protected:
  ImageListTest() : strip(8, 4) {
    // FillRect leaves out the right and bottom edges, so the halves cover columns 0 to 3 and 4 to
    // 7 without overlapping.
    const RECT left{0, 0, 4, 4}, right{4, 0, 8, 4};
    Fill(left, kRed);
    Fill(right, kBlue);
    SetPixelV(strip.Dc(), 0, 0, kKey);
  }
  ~ImageListTest() override {
    ImageList_Destroy(list);
    // Putting the strip's own bitmap back frees the spare one, since a bitmap still selected into
    // a DC cannot be deleted.
    SelectObject(strip.Dc(), strip.Bitmap());
    DeleteObject(spare);
  }

  void Fill(const RECT& r, COLORREF c) {
    const HBRUSH brush = CreateSolidBrush(c);
    FillRect(strip.Dc(), &r, brush);
    DeleteObject(brush);
  }
  // Like the platform's, image lists read only bitmaps that no DC holds.
  HBITMAP Detached() {
    // A DC must hold some bitmap, so a 1x1 spare, made on the first call, pushes the strip out.
    // From then on drawing through the strip's DC would land on the spare, so painting has to come
    // before this call.
    if (!spare) spare = CreateBitmap(1, 1, 1, 32, nullptr);
    SelectObject(strip.Dc(), spare);
    return strip.Bitmap();
  }

  TestCanvas strip;
  HBITMAP spare = nullptr;
  HIMAGELIST list = nullptr;
};

TEST_F(ImageListTest, StripsSplitIntoImagesAndKeyColourIsTransparent) {
  list = ImageList_Create(4, 4, ILC_MASK | ILC_COLOR24, 2, 2);
  ASSERT_NE(list, nullptr);
  // The result is the index of the first image added, not the number added: 8 pixels at 4 per
  // image make two.
  EXPECT_EQ(ImageList_AddMasked(list, Detached(), kKey), 0);
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  int cx = 0, cy = 0;
  ASSERT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
  EXPECT_EQ(cx, 4);
  EXPECT_EQ(cy, 4);

  TestCanvas canvas(12, 4, 32, true, kPaper);
  EXPECT_TRUE(ImageList_Draw(list, 0, canvas.Dc(), 0, 0, ILD_TRANSPARENT));
  // Drawn at x 5, the image covers columns 5 to 8, so 6 lies inside it and 10 beyond it.
  EXPECT_TRUE(ImageList_Draw(list, 1, canvas.Dc(), 5, 0, ILD_NORMAL));
  EXPECT_EQ(canvas.At(0, 0), kPaper) << "the key colour lets the background through";
  EXPECT_EQ(canvas.At(1, 0), kRed);
  EXPECT_EQ(canvas.At(6, 1), kBlue);
  EXPECT_EQ(canvas.At(10, 1), kPaper) << "nothing drawn beyond the image";
  EXPECT_FALSE(ImageList_Draw(list, 2, canvas.Dc(), 0, 0, ILD_NORMAL)) << "no such image";
}

TEST_F(ImageListTest, BackgroundColourFillsTransparentPixelsUnlessAskedNotTo) {
  list = ImageList_Create(4, 4, ILC_MASK, 1, 1);
  ImageList_AddMasked(list, Detached(), kKey);
  // The call returns the previous colour, and a new list has none.
  EXPECT_EQ(ImageList_SetBkColor(list, RGB(0, 255, 0)), CLR_NONE);
  TestCanvas canvas(4, 4, 32, true, kPaper);
  ImageList_Draw(list, 0, canvas.Dc(), 0, 0, ILD_NORMAL);
  EXPECT_EQ(canvas.At(0, 0), RGB(0, 255, 0));
  // A second canvas keeps the first drawing from showing through where this one leaves the pixel
  // alone.
  TestCanvas clear(4, 4, 32, true, kPaper);
  ImageList_Draw(list, 0, clear.Dc(), 0, 0, ILD_TRANSPARENT);
  EXPECT_EQ(clear.At(0, 0), kPaper);
}

TEST_F(ImageListTest, WithoutAMaskEveryPixelShows) {
  // Without ILC_MASK the list has nowhere to record which pixels are transparent, so the key pixel
  // is drawn in its own colour even with ILD_TRANSPARENT.
  list = ImageList_Create(4, 4, ILC_COLOR24, 1, 1);
  ImageList_AddMasked(list, Detached(), kKey);
  TestCanvas canvas(4, 4, 32, true, kPaper);
  ImageList_Draw(list, 0, canvas.Dc(), 0, 0, ILD_TRANSPARENT);
  EXPECT_EQ(canvas.At(0, 0), kKey);
}

TEST_F(ImageListTest, RemovingAndResizing) {
  list = ImageList_Create(4, 4, ILC_MASK, 1, 1);
  // The list was created for one image and grows to take both.
  ImageList_Add(list, Detached(), nullptr);
  ASSERT_EQ(ImageList_GetImageCount(list), 2);
  EXPECT_TRUE(ImageList_Remove(list, 0));
  EXPECT_EQ(ImageList_GetImageCount(list), 1);
  EXPECT_FALSE(ImageList_Remove(list, 5));
  // At 16 pixels per image the 8-pixel strip yields no whole image, which is why the add below
  // returns -1.
  EXPECT_TRUE(ImageList_SetIconSize(list, 16, 16));
  EXPECT_EQ(ImageList_GetImageCount(list), 0) << "a new size empties the list";
  EXPECT_EQ(ImageList_Add(list, Detached(), nullptr), -1) << "a bitmap narrower than one image adds nothing";
}

TEST_F(ImageListTest, DeadListsAreRefused) {
  list = ImageList_Create(4, 4, ILC_MASK, 1, 1);
  const HIMAGELIST dead = list;
  EXPECT_TRUE(ImageList_Destroy(dead));
  // The handle is already destroyed, so the destructor must not get it again; dead keeps its value
  // for the checks below.
  list = nullptr;
  EXPECT_FALSE(ImageList_Destroy(dead));
  EXPECT_EQ(ImageList_GetImageCount(dead), 0);
  int cx = 0, cy = 0;
  EXPECT_FALSE(ImageList_GetIconSize(dead, &cx, &cy));
  EXPECT_EQ(ImageList_Create(0, 4, ILC_MASK, 1, 1), nullptr);
}

}  // namespace
}  // namespace win::test
