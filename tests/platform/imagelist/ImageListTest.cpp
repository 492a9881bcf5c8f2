/*
 * Exercises the image list API end to end against real GDI bitmaps, icons and a paper canvas.
 * Pixel functions are turned into DIB strips, the strips are cut into list images, and the result
 * is judged by drawing an image or by reading the bitmaps of an icon taken from the list. The
 * tests share no state: each makes its own lists and destroys them itself, while the strips free
 * their bitmaps when they go out of scope.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/imagelist/ImageList.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win {
namespace {

using test::TestCanvas;

// A 32-bit top-down DIB section held by no device context (image lists select what they read).
class Dib {
 public:
  Dib(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biWidth = width;
    // The negative height puts row 0 at the top, so index 0 is the upper left pixel.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The pixel memory belongs to the bitmap: DeleteObject frees both, and the pointer must not
    // outlive the Dib.
    m_pixels = static_cast<std::uint32_t*>(bits);
  }
  ~Dib() { DeleteObject(m_bitmap); }
  Dib(const Dib&) = delete;
  Dib& operator=(const Dib&) = delete;
  HBITMAP Bitmap() const { return m_bitmap; }
  std::uint32_t* Pixels() const { return m_pixels; }

 private:
  HBITMAP m_bitmap = nullptr;
  std::uint32_t* m_pixels = nullptr;
};

// A strip whose pixel (x, y) is fn(x, y) as 0xAARRGGBB.
template <typename Fn>
std::unique_ptr<Dib> Strip(int width, int height, Fn fn) {
  auto strip = std::make_unique<Dib>(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows of 32-bit pixels need no padding, so y * width + x reaches every pixel without a
    // separate stride.
    for (int x = 0; x < width; ++x) strip->Pixels()[y * width + x] = fn(x, y);
  }
  return strip;
}

TEST(ImageListApi, SizesCountsAndDeadLists) {
  EXPECT_EQ(ImageList_Create(0, 16, ILC_COLOR32, 1, 1), nullptr);
  HIMAGELIST list = ImageList_Create(16, 8, ILC_COLOR32 | ILC_MASK, 4, 4);
  ASSERT_NE(list, nullptr);
  int cx = 0, cy = 0;
  EXPECT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
  EXPECT_EQ(cx, 16);
  EXPECT_EQ(cy, 8);
  EXPECT_EQ(ImageList_GetImageCount(list), 0);
  // The result is the colour set before, so a new list answers CLR_NONE and the next call gives
  // back RGB(1, 2, 3).
  EXPECT_EQ(ImageList_SetBkColor(list, RGB(1, 2, 3)), CLR_NONE);
  EXPECT_EQ(ImageList_SetBkColor(list, CLR_NONE), RGB(1, 2, 3));
  EXPECT_TRUE(ImageList_Destroy(list));
  // From here on the handle is stale, and each call has to answer with its own failure value
  // instead of touching the list.
  EXPECT_FALSE(ImageList_Destroy(list));
  EXPECT_EQ(ImageList_GetImageCount(list), 0);
  EXPECT_EQ(ImageList_GetIcon(list, 0, ILD_NORMAL), nullptr);
  EXPECT_EQ(ImageList_SetBkColor(list, 0), CLR_INVALID);
  EXPECT_FALSE(ImageList_GetIconSize(list, &cx, &cy));
}

TEST(ImageListApi, AddCutsTheStripAndTheMaskAlike) {
  HIMAGELIST list = ImageList_Create(2, 2, ILC_COLOR24 | ILC_MASK, 1, 1);
  // Six columns at two per image make three images: red, green and blue.
  auto strip = Strip(6, 2, [](int x, int) { return x < 2 ? 0xFF0000u : x < 4 ? 0x00FF00u : 0x0000FFu; });
  // The mask makes the right column of every image transparent.
  auto mask = Strip(6, 2, [](int x, int) { return x % 2 ? 0xFFFFFFu : 0u; });
  EXPECT_EQ(ImageList_Add(list, strip->Bitmap(), mask->Bitmap()), 0);
  EXPECT_EQ(ImageList_GetImageCount(list), 3);
  TestCanvas paper(4, 2, 32, true, RGB(9, 9, 9));
  // Image 1 is strip columns 2 and 3. Drawn at x = 1, its opaque column lands on paper column 1
  // and its masked one on column 2, where the paper shows through.
  EXPECT_TRUE(ImageList_Draw(list, 1, paper.Dc(), 1, 0, ILD_NORMAL));
  EXPECT_EQ(paper.At(1, 1), RGB(0, 255, 0));
  EXPECT_EQ(paper.At(2, 1), RGB(9, 9, 9));
  EXPECT_FALSE(ImageList_Draw(list, 3, paper.Dc(), 0, 0, ILD_NORMAL));

  Dib narrow(1, 2);
  EXPECT_EQ(ImageList_Add(list, narrow.Bitmap(), nullptr), -1) << "narrower than one image";
  EXPECT_TRUE(ImageList_Remove(list, 0));
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  // Two images are left, so 2 is the first index out of range; -1 is no such error but empties the
  // list.
  EXPECT_FALSE(ImageList_Remove(list, 2));
  EXPECT_TRUE(ImageList_Remove(list, -1));
  EXPECT_EQ(ImageList_GetImageCount(list), 0);
  ImageList_Destroy(list);
}

// The image lists of 32 bits keep per-pixel alpha; others drop it.
TEST(ImageListApi, AlphaSurvivesOnlyInThirtyTwoBitLists) {
  // Pixel 0 is opaque blue and pixel 1 half transparent red; the alpha of pixel 1, 0x80, is what
  // gets read back.
  auto strip = Strip(2, 1, [](int x, int) { return x ? 0x80FF0000u : 0xFF0000FFu; });
  for (const UINT depth : {ILC_COLOR32, ILC_COLOR24}) {
    SCOPED_TRACE(depth);
    HIMAGELIST list = ImageList_Create(2, 1, depth | ILC_MASK, 1, 1);
    ImageList_Add(list, strip->Bitmap(), nullptr);
    HICON icon = ImageList_GetIcon(list, 0, ILD_NORMAL);
    ASSERT_NE(icon, nullptr);
    // GetIconInfo hands out bitmaps that the caller owns, so both are deleted below apart from the
    // icon.
    ICONINFO info;
    ASSERT_TRUE(GetIconInfo(icon, &info));
    TestCanvas read(2, 1, 32);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, info.hbmColor);
    BitBlt(read.Dc(), 0, 0, 2, 1, dc, 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_EQ(read.Raw(1, 0) >> 24, depth == ILC_COLOR32 ? 0x80u : 0u);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    ImageList_Destroy(list);
  }
}

TEST(ImageListApi, ReplaceIconAndSetIconSize) {
  HIMAGELIST list = ImageList_Create(3, 3, ILC_COLOR32 | ILC_MASK, 1, 1);
  auto red = Strip(3, 3, [](int, int) { return 0xFF0000u; });
  auto blue = Strip(6, 6, [](int, int) { return 0x0000FFu; });
  // No pixel of the strip is black, so the mask colour leaves the red image fully opaque.
  ImageList_AddMasked(list, red->Bitmap(), RGB(0, 0, 0));
  HIMAGELIST other = ImageList_Create(6, 6, ILC_COLOR32 | ILC_MASK, 1, 1);
  ImageList_Add(other, blue->Bitmap(), nullptr);
  HICON big = ImageList_GetIcon(other, 0, ILD_NORMAL);
  EXPECT_EQ(ImageList_ReplaceIcon(list, 0, big), 0);
  EXPECT_EQ(ImageList_AddIcon(list, big), 1);
  EXPECT_EQ(ImageList_ReplaceIcon(list, 5, big), -1);
  // The icon goes before the list is drawn, so the list must hold pixels of its own.
  DestroyIcon(big);
  TestCanvas paper(4, 4, 32, true, RGB(9, 9, 9));
  ImageList_Draw(list, 0, paper.Dc(), 0, 0, ILD_NORMAL);
  // A 6 by 6 icon fitted to 3 by 3 ends at (2, 2); unscaled it would cover (3, 3) as well.
  EXPECT_EQ(paper.At(2, 2), RGB(0, 0, 255));
  EXPECT_EQ(paper.At(3, 3), RGB(9, 9, 9)) << "icons are fitted to the list's size";

  // Images of the old size cannot stay, so the change of size empties the list.
  EXPECT_TRUE(ImageList_SetIconSize(list, 5, 5));
  EXPECT_EQ(ImageList_GetImageCount(list), 0);
  ImageList_Destroy(list);
  ImageList_Destroy(other);
}

}  // namespace
}  // namespace win
