/*
 * Exercises icons from creation to destruction: drawing by mask and by alpha, scaling, clipping,
 * copying, reading back and the shared system icons. MakeBitmap and MakeIcon build tiny icons from
 * lists of pixels, so expected results can be worked out by hand and compared with the canvas or
 * with the bitmaps that GetIconInfo returns. Those bitmaps belong to the caller, which is why the
 * tests delete them in pairs. The drawing tests with parameters run at 24 and 32 bits; the system
 * icons are compared with a golden image and with their pictures.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/IconObject.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/SystemIconPictures.h"
#include "platform/window/Metrics.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win {
namespace {

using gdi::Bgra;

// Dereferences the lookup directly, so the handle must belong to a live bitmap.
gdi::BitmapObject& Object(HBITMAP bitmap) { return *gdi::FindObjectAs<gdi::BitmapObject>(bitmap); }

// A DIB section of the given depth holding `pixels` (width x height, top row first).
HBITMAP MakeBitmap(int width, int height, int bits, const std::vector<Bgra>& pixels) {
  // BITMAPINFO has room for one palette entry, and a one-bit bitmap needs two right behind the
  // header.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
  } info{};
  info.header.biWidth = width;
  info.header.biHeight = -height;
  info.header.biBitCount = static_cast<WORD>(bits);
  info.header.biClrUsed = bits == 1 ? 2 : 0;
  // Entry 0 stays black from the zero initialisation, so a set bit reads back as white and a clear
  // one as black.
  info.colours[1] = RGBQUAD{255, 255, 255, 0};
  void* ignored = nullptr;
  HBITMAP bitmap =
      CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &ignored, nullptr, 0);
  // Expects width * height pixels and does no check of its own. Going through WritePixel lets the
  // same colours serve one-bit, 24-bit and 32-bit bitmaps.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) gdi::WritePixel(Object(bitmap).View(), x, y, pixels[y * width + x]);
  return bitmap;
}

std::vector<Bgra> MaskPixels(const std::vector<int>& bits) {
  std::vector<Bgra> pixels;
  // Masks are given as colours because MakeBitmap takes those: 1 becomes white (transparent) and 0
  // black (opaque).
  for (int b : bits) pixels.push_back(b ? 0x00FFFFFF : 0);
  return pixels;
}

// An icon from a colour image of `colourBits` and a one-bit mask; the caller's bitmaps are deleted at once.
HICON MakeIcon(int width, int height, int colourBits, const std::vector<Bgra>& colour, const std::vector<int>& mask) {
  HBITMAP colourBitmap = MakeBitmap(width, height, colourBits, colour);
  HBITMAP maskBitmap = MakeBitmap(width, height, 1, MaskPixels(mask));
  ICONINFO info;
  info.hbmColor = colourBitmap;
  info.hbmMask = maskBitmap;
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(colourBitmap);
  DeleteObject(maskBitmap);
  return icon;
}

// Bgra keeps red in bits 16 to 23, whereas a COLORREF keeps it in the low byte. The two can't be
// compared directly, so the At() checks spell their colours with RGB().
constexpr Bgra kRed = 0x00FF0000, kWhite = 0x00FFFFFF, kBlack = 0;
// Three different channels, so a swap of red and blue can't pass unseen.
constexpr COLORREF kBackground = RGB(0x30, 0x60, 0x90);

std::string DepthName(const testing::TestParamInfo<int>& info) { return "Target" + std::to_string(info.param) + "Bit"; }

class IconDrawing : public testing::TestWithParam<int> {};

TEST_P(IconDrawing, MaskIconsFollowTheirFlags) {
  // Three pixels: opaque red (mask 0), transparent (mask 1, colour black), inverting (mask 1, colour white).
  HICON icon = MakeIcon(3, 1, 24, {kRed, kBlack, kWhite}, {0, 1, 1});
  ASSERT_NE(icon, nullptr);
  // The background with its bits flipped: 0x30 becomes 0xCF, 0x60 becomes 0x9F and 0x90 becomes
  // 0x6F. Mask 1 keeps the destination, and the white colour XORs into it.
  const COLORREF inverted = RGB(0xCF, 0x9F, 0x6F);
  struct Case {
    const char* name;
    UINT flags;
    COLORREF expected[3];
  };
  // DI_NORMAL combines mask and colour with the destination. DI_IMAGE or DI_MASK alone copies that
  // half as it is, so the background doesn't show through the transparent pixels.
  const Case cases[] = {
      {"normal", DI_NORMAL, {RGB(255, 0, 0), kBackground, inverted}},
      {"image", DI_IMAGE, {RGB(255, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255)}},
      {"mask", DI_MASK, {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The 3 x 1 icon drawn at (1, 1) leaves a border of one pixel around it, where the loop over
    // points looks for spills.
    test::TestCanvas canvas(5, 3, GetParam(), true, kBackground);
    ASSERT_TRUE(DrawIconEx(canvas.Dc(), 1, 1, icon, 0, 0, 0, nullptr, c.flags));
    for (int x = 0; x < 3; ++x) EXPECT_EQ(canvas.At(1 + x, 1), c.expected[x]) << "pixel " << x;
    for (const POINT p : {POINT{0, 1}, POINT{4, 1}, POINT{1, 0}, POINT{1, 2}})
      EXPECT_EQ(canvas.At(p.x, p.y), kBackground) << "outside the icon at " << p.x << "," << p.y;
  }
  EXPECT_TRUE(DestroyIcon(icon));
}

TEST_P(IconDrawing, AlphaIconsBlendAndLeaveTheirMaskOut) {
  // Alpha 255, 0 and 128 over a mask that says "opaque" everywhere.
  HICON icon = MakeIcon(3, 1, 32, {0xFFFF0000, 0x00FF0000, 0x80FF0000}, {0, 0, 0});
  test::TestCanvas canvas(3, 1, GetParam(), true, RGB(0, 0, 0));
  // A 24-bit target stores no alpha, so the destination's alpha is set up and checked for 32 bits
  // only.
  if (GetParam() == 32)
    for (int x = 0; x < 3; ++x) gdi::WritePixel(canvas.View(), x, 0, 0x40000000);  // black at alpha 64
  ASSERT_TRUE(DrawIconEx(canvas.Dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(1, 0), RGB(0, 0, 0)) << "alpha 0 leaves the destination";
  EXPECT_EQ(canvas.At(2, 0), RGB(128, 0, 0)) << "(255 * 128 + 127) / 255";
  if (GetParam() == 32) {
    EXPECT_EQ(canvas.Raw(0, 0) >> 24, 255u);
    EXPECT_EQ(canvas.Raw(1, 0) >> 24, 64u);
    // Works out to 128 + 8255 / 255 = 128 + 32 = 160, with integer division: the source alpha plus
    // what it leaves of the old 64.
    EXPECT_EQ(canvas.Raw(2, 0) >> 24, 128u + (64u * 127 + 127) / 255) << "alpha builds up like paint";
  }
  // DI_MASK alone still shows the mask, which is black (opaque) here.
  test::TestCanvas maskOnly(3, 1, GetParam(), true, RGB(9, 9, 9));
  DrawIconEx(maskOnly.Dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_MASK);
  EXPECT_EQ(maskOnly.At(1, 0), RGB(0, 0, 0));
  DestroyIcon(icon);
}

TEST_P(IconDrawing, ThirtyTwoBitIconsWithoutAnyAlphaUseTheirMask) {
  // The top byte is 0 in both pixels. Taken as alpha that would make the whole icon invisible, so
  // an icon with no alpha anywhere is drawn by its mask.
  HICON icon = MakeIcon(2, 1, 32, {kRed, kRed}, {0, 1});
  test::TestCanvas canvas(2, 1, GetParam(), true, kBackground);
  DrawIconEx(canvas.Dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(1, 0), RGB(0x30 ^ 0xFF, 0x60, 0x90)) << "mask 1 XORs the colour in";
  DestroyIcon(icon);
}

INSTANTIATE_TEST_SUITE_P(Depths, IconDrawing, testing::Values(24, 32), DepthName);

TEST(Icons, DrawingScalesToTheNearestPixelAndStaysInsideTheClip) {
  // A 2 x 2 icon of four colours drawn at 4 x 4 with its top-left column and row clipped away.
  const std::vector<Bgra> colours = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00FFFF00};
  HICON icon = MakeIcon(2, 2, 24, colours, {0, 0, 0, 0});
  test::TestCanvas canvas(8, 8, 32, true, RGB(255, 255, 255));
  SetViewportOrgEx(canvas.Dc(), 2, 2, nullptr);
  // The clip rectangle is given in logical coordinates and so must follow the viewport origin: 1
  // to 4 becomes 3 to 6 on the canvas.
  IntersectClipRect(canvas.Dc(), 1, 1, 4, 4);
  ASSERT_TRUE(DrawIconEx(canvas.Dc(), 0, 0, icon, 4, 4, 0, nullptr, DI_NORMAL));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int ix = x - 2, iy = y - 2;  // icon pixel under the viewport origin
      const bool drawn = ix >= 1 && ix < 4 && iy >= 1 && iy < 4;
      // Doubling repeats pixels without blending. At ix = 3, iy = 1 the index is (1 / 2) * 2 + 3 /
      // 2 = 1, the green one.
      const Bgra expected = drawn ? colours[(iy / 2) * 2 + ix / 2] : kWhite;
      EXPECT_EQ(canvas.Raw(x, y) & 0x00FFFFFF, expected) << x << "," << y;
    }
  }
  DestroyIcon(icon);
}

TEST(Icons, FlickerFreeBrushFillsTheRectangleFirst) {
  HICON icon = MakeIcon(2, 1, 24, {kRed, kBlack}, {0, 1});
  test::TestCanvas canvas(4, 2, 24, true, RGB(255, 255, 255));
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  // The icon is stretched from 2 x 1 to 4 x 1, so column 3 comes from its transparent pixel. The
  // brush covers the same 4 x 1 area, which is why row 1 stays white.
  DrawIconEx(canvas.Dc(), 0, 0, icon, 4, 1, 0, brush, DI_NORMAL);
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(3, 0), RGB(0, 0, 255)) << "the transparent half shows the brush";
  EXPECT_EQ(canvas.At(3, 1), RGB(255, 255, 255));
  DeleteObject(brush);
  DestroyIcon(icon);
}

TEST(Icons, CreationRefusesMissingOrTooSmallBitmaps) {
  HBITMAP colour = MakeBitmap(4, 4, 24, std::vector<Bgra>(16, kRed));
  HBITMAP smallMask = MakeBitmap(4, 3, 1, std::vector<Bgra>(12, 0));
  HBITMAP deadMask = MakeBitmap(4, 4, 1, std::vector<Bgra>(16, 0));
  DeleteObject(deadMask);
  // Without a colour bitmap the mask must hold an AND half above an XOR half, and a single row
  // can't be split in two.
  HBITMAP oneRowMask = MakeBitmap(4, 1, 1, std::vector<Bgra>(4, 0));
  struct Case {
    const char* name;
    HBITMAP colour;
    HBITMAP mask;
  };
  const Case cases[] = {{"no mask", colour, nullptr},
                        {"mask smaller than the colour", colour, smallMask},
                        {"dead mask", colour, deadMask},
                        {"monochrome mask without an XOR half", nullptr, oneRowMask}};
  for (const Case& c : cases) {
    ICONINFO info;
    info.hbmColor = c.colour;
    info.hbmMask = c.mask;
    EXPECT_EQ(CreateIconIndirect(&info), nullptr) << c.name;
  }
  EXPECT_EQ(CreateIconIndirect(nullptr), nullptr);
  // The dead mask is left out because it was deleted before the cases ran.
  for (HBITMAP b : {colour, smallMask, oneRowMask}) DeleteObject(b);
}

TEST(Icons, IconInfoHandsBackCopiesOfColourAndMask) {
  HICON icon = MakeIcon(2, 1, 32, {0x80112233, 0x00445566}, {0, 1});
  ICONINFO info;
  ASSERT_TRUE(GetIconInfo(icon, &info));
  EXPECT_TRUE(info.fIcon);
  BITMAP bm;
  ASSERT_TRUE(GetObject(info.hbmColor, sizeof bm, &bm));
  EXPECT_EQ(bm.bmBitsPixel, 32);
  // The colour must be 0x112233 as given, not multiplied by the alpha of 0x80.
  EXPECT_EQ(gdi::ReadPixel(Object(info.hbmColor).View(), 0, 0), 0x80112233u) << "alpha comes back as stored";
  EXPECT_EQ(gdi::ReadPixel(Object(info.hbmColor).View(), 1, 0), 0x00445566u);
  GetObject(info.hbmMask, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_EQ(gdi::ReadPixel(Object(info.hbmMask).View(), 0, 0), kBlack);
  EXPECT_EQ(gdi::ReadPixel(Object(info.hbmMask).View(), 1, 0), kWhite);

  // The bitmaps are the caller's: an icon made from them again draws the same.
  HICON again = CreateIconIndirect(&info);
  EXPECT_TRUE(DeleteObject(info.hbmColor));
  EXPECT_TRUE(DeleteObject(info.hbmMask));
  test::TestCanvas first(2, 1, 24, true, kBackground), second(2, 1, 24, true, kBackground);
  DrawIconEx(first.Dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
  DrawIconEx(second.Dc(), 0, 0, again, 0, 0, 0, nullptr, DI_NORMAL);
  for (int x = 0; x < 2; ++x) EXPECT_EQ(first.At(x, 0), second.At(x, 0));
  DestroyIcon(icon);
  DestroyIcon(again);
}

TEST(Icons, MonochromeIconsTakeTheirColourFromTheLowerHalfOfTheMask) {
  // AND half: 0 1 1; XOR half: 1 0 1 -> white, transparent, inverted.
  HBITMAP mask = MakeBitmap(3, 2, 1, MaskPixels({0, 1, 1, 1, 0, 1}));
  ICONINFO info;
  info.hbmMask = mask;
  HICON icon = CreateIconIndirect(&info);
  ASSERT_NE(icon, nullptr);
  test::TestCanvas canvas(3, 1, 24, true, kBackground);
  DrawIconEx(canvas.Dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(1, 0), kBackground);
  EXPECT_EQ(canvas.At(2, 0), RGB(0xCF, 0x9F, 0x6F));
  ICONINFO back;
  ASSERT_TRUE(GetIconInfo(icon, &back));
  // A monochrome icon reports no colour bitmap and hands back the mask at double height. Pixel (0,
  // 1) is the first bit of the XOR half.
  EXPECT_EQ(back.hbmColor, nullptr);
  BITMAP bm;
  GetObject(back.hbmMask, sizeof bm, &bm);
  EXPECT_EQ(bm.bmHeight, 2);
  EXPECT_EQ(gdi::ReadPixel(Object(back.hbmMask).View(), 0, 1), kWhite);
  DeleteObject(back.hbmMask);
  DeleteObject(mask);
  DestroyIcon(icon);
}

TEST(Icons, DestroyedIconsAreDeadEverywhere) {
  HICON icon = MakeIcon(1, 1, 24, {kRed}, {0});
  ASSERT_TRUE(DestroyIcon(icon));
  test::TestCanvas canvas(1, 1);
  ICONINFO info;
  // The destroyed handle must be refused by each of the calls, and the canvas must keep its
  // initial white.
  EXPECT_FALSE(DestroyIcon(icon));
  EXPECT_FALSE(GetIconInfo(icon, &info));
  EXPECT_FALSE(DrawIconEx(canvas.Dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(CopyImage(icon, IMAGE_ICON, 0, 0, 0), nullptr);
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 255, 255));
}

TEST(Icons, TheMessageBoxIconsAreSharedAndEachItsOwn) {
  std::vector<HICON> icons;
  for (WORD id : {IDI_HAND_ID, IDI_QUESTION_ID, IDI_EXCLAMATION_ID, IDI_ASTERISK_ID}) {
    const HICON icon = LoadIconA(nullptr, MAKEINTRESOURCEA(id));
    ASSERT_NE(icon, nullptr) << id;
    // Loading the same id again gives the same handle, while the search below makes sure that no
    // earlier id gave it.
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(id)), icon) << id;
    EXPECT_TRUE(std::find(icons.begin(), icons.end(), icon) == icons.end()) << id;
    ICONINFO info;
    ASSERT_TRUE(GetIconInfo(icon, &info));
    const gdi::PixelView& colour = Object(info.hbmColor).View();
    EXPECT_EQ(gdi::ReadPixel(colour, 0, 0) >> 24, 0u) << "corners are transparent";
    EXPECT_EQ(gdi::ReadPixel(colour, 16, 20) >> 24, 255u) << "the middle is opaque";
    // Just the bitmaps from GetIconInfo are released; the icons themselves are shared and stay
    // loaded.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    icons.push_back(icon);
  }
}

TEST(Icons, TheApplicationIconIsSharedAndHasAlpha) {
  HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(LoadIconA(nullptr, IDI_APPLICATION), icon);
  EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(IDI_WINLOGO_ID)), nullptr);
  // Destroying a shared icon reports success but has no effect, so the handle goes on being used
  // below. The small copy made later is an ordinary icon, and its second DestroyIcon fails.
  EXPECT_TRUE(DestroyIcon(icon));
  ICONINFO info;
  ASSERT_TRUE(GetIconInfo(icon, &info)) << "DestroyIcon leaves a shared icon alive";
  const gdi::PixelView& colour = Object(info.hbmColor).View();
  EXPECT_EQ(colour.width, 32);
  EXPECT_EQ(colour.height, 32);
  EXPECT_EQ(gdi::ReadPixel(colour, 0, 0) >> 24, 0u) << "corners are transparent";
  EXPECT_EQ(gdi::ReadPixel(colour, 16, 4) >> 24, 255u) << "the tile is opaque";
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);

  // Drawn at its own size and at the small icon size, the size a caption takes through CopyImage.
  test::TestCanvas canvas(56, 36, 24, true, RGB(200, 200, 200));
  DrawIconEx(canvas.Dc(), 2, 2, icon, 0, 0, 0, nullptr, DI_NORMAL);
  HICON small = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, 16, 16, 0));
  ASSERT_NE(small, nullptr);
  DrawIconEx(canvas.Dc(), 38, 2, small, 0, 0, 0, nullptr, DI_NORMAL);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.View(), "platform/gdi/application-icon.png"));
  EXPECT_TRUE(DestroyIcon(small));
  EXPECT_FALSE(DestroyIcon(small)) << "a copy is not shared";
}

// The system icons carry pixels drawn ahead: they must be what their pictures draw now, to the bit.
TEST(Icons, TheSystemIconsShowExactlyWhatTheirPicturesDraw) {
  for (const gdi::SystemIconPicture& picture : gdi::SystemIconPictures()) {
    SCOPED_TRACE(picture.id);
    const gdi::IconObject* loaded = gdi::FindIcon(LoadIconA(nullptr, MAKEINTRESOURCEA(picture.id)));
    ASSERT_NE(loaded, nullptr);
    // Draws the picture afresh and compares all the stored properties with the loaded icon. After
    // a change to a picture this fails until the stored pixels are made again from it.
    const auto drawn = gdi::DrawSampledIcon(picture.picture);
    EXPECT_EQ(loaded->width, drawn->width);
    EXPECT_EQ(loaded->height, drawn->height);
    EXPECT_TRUE(loaded->colour == drawn->colour);
    EXPECT_TRUE(loaded->andMask == drawn->andMask);
    EXPECT_EQ(loaded->hasAlpha, drawn->hasAlpha);
    EXPECT_EQ(loaded->colourIs32Bit, drawn->colourIs32Bit);
    EXPECT_TRUE(loaded->shared);
  }
}

TEST(Icons, CopiesOfIconsResizeAndCanReplaceTheOriginal) {
  const std::vector<Bgra> colours = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00FFFF00};
  // One set mask bit at the top right lets the check below see whether the mask was scaled
  // together with the colour.
  HICON icon = MakeIcon(2, 2, 24, colours, {0, 1, 0, 0});
  struct Case {
    const char* name;
    int width;
    int height;
    UINT flags;
    int expectWidth;
    int expectHeight;
  };
  const int system = GetSystemMetrics(SM_CXICON);
  // A zero width or height keeps that side of the original, so 6 by 0 gives 6 x 2. With
  // LR_DEFAULTSIZE a zero stands for the system icon size instead.
  const Case cases[] = {{"same size", 0, 0, 0, 2, 2},
                        {"doubled", 4, 4, 0, 4, 4},
                        {"one side kept", 6, 0, 0, 6, 2},
                        {"system size", 0, 0, LR_DEFAULTSIZE, system, system}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto copy = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, c.width, c.height, c.flags));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, icon);
    ICONINFO info;
    ASSERT_TRUE(GetIconInfo(copy, &info));
    const gdi::PixelView& view = Object(info.hbmColor).View();
    EXPECT_EQ(view.width, c.expectWidth);
    EXPECT_EQ(view.height, c.expectHeight);
    for (int y = 0; y < view.height; ++y)
      for (int x = 0; x < view.width; ++x)
        ASSERT_EQ(gdi::ReadPixel(view, x, y), colours[(y * 2 / view.height) * 2 + x * 2 / view.width]) << x << "," << y;
    EXPECT_EQ(gdi::ReadPixel(Object(info.hbmMask).View(), view.width - 1, 0), kWhite) << "the mask scales along";
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(copy);
  }
  // The size already matches, so LR_COPYRETURNORG hands back the original handle and there is no
  // copy to destroy.
  EXPECT_EQ(CopyImage(icon, IMAGE_ICON, 2, 2, LR_COPYRETURNORG), icon);
  EXPECT_EQ(CopyImage(icon, IMAGE_ICON, -1, 2, 0), nullptr);
  // Kept for last because it destroys the original, which the checks above still need.
  HANDLE replaced = CopyImage(icon, IMAGE_ICON, 3, 3, LR_COPYDELETEORG);
  ASSERT_NE(replaced, nullptr);
  EXPECT_FALSE(DestroyIcon(icon)) << "the original went with LR_COPYDELETEORG";
  EXPECT_TRUE(DestroyIcon(static_cast<HICON>(replaced)));
}

TEST(Icons, ShrinkingAlphaIconsAverageByAlpha) {
  // Opaque red and blue over two clear pixels: the half-covered average is purple at half alpha,
  // with no black drawn in from the clear pixels.
  HICON icon = MakeIcon(2, 2, 32, {0xFFFF0000, 0xFF0000FF, 0x00000000, 0x00000000}, {0, 0, 1, 1});
  auto copy = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, 1, 1, 0));
  ICONINFO info;
  ASSERT_TRUE(GetIconInfo(copy, &info));
  // Alpha is (255 + 255) / 4 = 127.5, rounded to 0x80. Colours are weighted by alpha, so red is
  // 255 * 255 / 510 = 127.5, also 0x80. A plain average over four pixels would give about 64 and
  // darken the edge.
  EXPECT_EQ(gdi::ReadPixel(Object(info.hbmColor).View(), 0, 0), 0x80800080u);
  EXPECT_EQ(gdi::ReadPixel(Object(info.hbmMask).View(), 0, 0), kBlack) << "a pixel with alpha is opaque in the mask";
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  // DrawIconEx shrinks the same way.
  test::TestCanvas drawn(1, 1, 24, true, RGB(0, 0, 0)), copied(1, 1, 24, true, RGB(0, 0, 0));
  DrawIconEx(drawn.Dc(), 0, 0, icon, 1, 1, 0, nullptr, DI_NORMAL);
  DrawIconEx(copied.Dc(), 0, 0, copy, 0, 0, 0, nullptr, DI_NORMAL);
  // Red 128 at alpha 128 over black is about 128 * 128 / 255 = 64, and the same for blue.
  EXPECT_EQ(drawn.At(0, 0), RGB(64, 0, 64));
  EXPECT_EQ(drawn.At(0, 0), copied.At(0, 0));
  DestroyIcon(copy);
  DestroyIcon(icon);
}

TEST(Icons, CopiesOfBitmapsKeepDepthPaletteAndRowOrder) {
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[4];
  } info{};
  info.header.biWidth = 2;
  // A positive height stores the bottom row first. The copy must keep that order, which the
  // topDown check below looks at.
  info.header.biHeight = 2;  // bottom-up
  info.header.biBitCount = 8;
  info.header.biClrUsed = 4;
  info.colours[1] = RGBQUAD{0, 0, 255, 0};
  info.colours[2] = RGBQUAD{0, 255, 0, 0};
  info.colours[3] = RGBQUAD{255, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP original = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  const gdi::PixelView& from = Object(original).View();
  // Writes palette indices, not colours, and the loop below compares indices too. A copy that
  // looked right but had renumbered its palette would fail.
  from.Row(0)[0] = 1, from.Row(0)[1] = 2, from.Row(1)[0] = 3, from.Row(1)[1] = 0;
  for (const int size : {2, 4}) {
    SCOPED_TRACE(size);
    auto copy = static_cast<HBITMAP>(CopyImage(original, IMAGE_BITMAP, size, size, 0));
    ASSERT_NE(copy, nullptr);
    const gdi::BitmapObject& object = Object(copy);
    EXPECT_EQ(object.GetFormat().bitsPerPixel, 8);
    EXPECT_FALSE(object.GetFormat().topDown);
    EXPECT_TRUE(object.GetFormat().dibSection);
    // The copy has a full 256-entry palette although the original was made with 4 colours.
    EXPECT_EQ(object.View().paletteSize, 256);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        EXPECT_EQ(object.View().Row(y)[x], from.Row(y * 2 / size)[x * 2 / size]) << x << "," << y;
    DeleteObject(copy);
  }
  // This one starts out as a device bitmap, so being a DIB section afterwards comes from
  // LR_CREATEDIBSECTION. The zero sizes keep 3 x 3.
  HBITMAP device = CreateCompatibleBitmap(nullptr, 3, 3);
  auto asSection = static_cast<HBITMAP>(CopyImage(device, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  EXPECT_TRUE(Object(asSection).GetFormat().dibSection);
  EXPECT_EQ(CopyImage(device, IMAGE_BITMAP, 0, 0, LR_COPYRETURNORG), device);
  HANDLE replaced = CopyImage(device, IMAGE_BITMAP, 0, 0, LR_COPYDELETEORG);
  EXPECT_NE(replaced, nullptr);
  // A type of 0 means the handle is dead, so device is missing from the deletions below.
  EXPECT_EQ(GetObjectType(device), 0u) << "LR_COPYDELETEORG deletes the original";
  DeleteObject(replaced);
  DeleteObject(asSection);
  DeleteObject(original);
}

}  // namespace
}  // namespace win
