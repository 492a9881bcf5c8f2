/*
 * Checks the routines that copy skin pictures onto a bitmap, blended through a mask or an alpha
 * byte, or with a key colour left out. Most tests make tiny pictures whose expected pixels can be
 * worked out by hand, and vary what stands behind the key pixels through a CacheRef and the update
 * flag. The masked pictures hold the image in the upper half and its mask in the lower half. Later
 * tests move the rectangles over the edges, and the last one also compares with stored pictures.
 */
#include <string>

#include <gtest/gtest.h>

#include "skin/data/sMaskData.h"
#include "skin/paint/KeyedCopies.h"
#include "skin/paint/MaskedCopies.h"
#include "skin/paint/MasterBitmap.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace painttest;

// Red and blue are equal in this colour, so it reads the same in either byte order.
constexpr cl::TColor kKey = 0xFF00FF;

// A 1 x 2 picture: the image pixel over its mask pixel.
std::unique_ptr<cl::TBitmap> ImageOverMask(cl::TColor image, cl::TColor mask) {
  return Make24(1, 2, [=](int, int y) { return y == 0 ? image : mask; });
}

TsMaskData MaskOfHeight(int h, int maskType = 1) {
  TsMaskData m;
  // The height covers image and mask together, so the mask of a pixel lies h / 2 rows below it:
  // one row for h = 2, four for h = 8. The width stays 1 even for wider pictures, because the
  // piece copies take their columns from the rectangles they are given.
  m.R = {0, 0, 1, h};
  m.ImageCount = 1;
  m.MaskType = static_cast<std::uint16_t>(maskType);
  return m;
}

TEST(MaskedCopies, MaskFormula) {
  const struct {
    // Source, destination, mask and result of (s * (256 - m) + d * m) shr 8. The mask is the
    // weight of the destination, so a larger value shows less of the picture.
    int s, d, m, want;
  } cases[] = {
      {200, 50, 0, 200},     // mask 0: the image exactly
      {255, 0, 255, 0},      // mask 255: (255 * 1 + 0 * 255) shr 8
      {0, 255, 255, 254},    // 255/256 of the destination
      {100, 200, 128, 150},  // (100 * 128 + 200 * 128) shr 8
      {7, 9, 1, 7},          // (7 * 255 + 9) shr 8 = 7
  };
  for (const auto& c : cases) {
    auto src = ImageOverMask(Grey(c.s), Grey(c.m));
    auto dst = Make24(1, 1, [&](int, int) { return Grey(c.d); });
    // Without the update flag the reference needs no bitmap here, and the picture is drawn
    // although the pointer is null.
    CopyMaskedPiece({0, 0, 1, 1}, {0, 0, 1, 1}, dst.get(), src.get(), MakeCacheRef(nullptr, 0, 0), false,
                    MaskOfHeight(2));
    EXPECT_EQ(PixelAt(*dst, 0, 0), Grey(c.want)) << c.s << " " << c.d << " " << c.m;
  }
  // Each channel takes its own mask channel.
  auto src = ImageOverMask(Rgb(200, 100, 50), Rgb(0, 255, 128));
  auto dst = Make24(1, 1, [](int, int) { return Rgb(10, 20, 30); });
  CopyMaskedPiece({0, 0, 1, 1}, {0, 0, 1, 1}, dst.get(), src.get(), MakeCacheRef(nullptr, 0, 0), false,
                  MaskOfHeight(2));
  // Red has mask 0 and stays 200. Green is (100 * 1 + 20 * 255) shr 8 = 20, and blue is (50 * 128
  // + 30 * 128) shr 8 = 40.
  EXPECT_EQ(PixelAt(*dst, 0, 0), Rgb(200, 20, 40));
}

TEST(MaskedCopies, WideRowsKeepTheFormulaForEveryByte) {
  // 53 pixels a row (159 bytes), so that wide blocks, a narrow one and a remainder are all taken;
  // extreme values included.
  auto channel = [](int x, int salt) { return (x * 53 + salt * 91 + (x % 5 == 0 ? 255 : 0)) & 0xFF; };
  auto src = Make24(53, 2, [&](int x, int y) {
    return y == 0 ? Rgb(channel(x, 1), channel(x, 2), channel(x, 3))
                  : Rgb(channel(x, 4), channel(x, 5), x % 7 ? channel(x, 6) : 255);
  });
  auto dst = Make24(53, 1, [&](int x, int) { return Rgb(channel(x, 7), channel(x, 8), channel(x, 9)); });
  CopyMaskedPiece({0, 0, 53, 1}, {0, 0, 53, 1}, dst.get(), src.get(), MakeCacheRef(nullptr, 0, 0), false,
                  MaskOfHeight(2));
  for (int x = 0; x < 53; ++x) {
    // These expressions must stay the same as those that fill the source rows above. In every
    // seventh column the blue mask is 255, its largest value.
    const int m[3] = {channel(x, 4), channel(x, 5), x % 7 ? channel(x, 6) : 255};
    const int sv[3] = {channel(x, 1), channel(x, 2), channel(x, 3)},
              dv[3] = {channel(x, 7), channel(x, 8), channel(x, 9)};
    int want[3];
    // The same formula with the difference taken first. The difference may be negative, but the
    // whole sum stays between 0 and 255 * 256 = 65280, so the shift rounds down.
    for (int ch = 0; ch < 3; ++ch) want[ch] = ((dv[ch] - sv[ch]) * m[ch] + sv[ch] * 256) >> 8;
    EXPECT_EQ(PixelAt(*dst, x, 0), Rgb(want[0], want[1], want[2])) << x;
  }
}

TEST(MaskedCopies, FadedStateLiftsTheMask) {
  // Mode 2 adds 100 to the mask and stops at 255. Mask 50 becomes 150 and gives (255 * 106) shr 8
  // = 105, mask 100 becomes 200 and gives 55, and mask 200 reaches the limit and gives 0. Mode 1
  // uses the mask as it is, so 200 gives 55.
  const struct { int mode, m, want; } cases[] = {{1, 200, 55}, {2, 200, 0}, {2, 100, 55}, {2, 50, 105}, {1, 0, 255}};
  for (const auto& c : cases) {
    auto src = ImageOverMask(Grey(255), Grey(c.m));
    auto dst = Make24(2, 2, [](int, int) { return Grey(0); });
    // These rectangles include their right and bottom edges: {1, 1, 1, 1} is the single pixel (1,
    // 1).
    PaintMaskedImage({1, 1, 1, 1}, {0, 0, 0, 0}, dst.get(), src.get(), kKey, c.mode, MaskOfHeight(2));
    EXPECT_EQ(PixelAt(*dst, 1, 1), Grey(c.want)) << "mode " << c.mode << " mask " << c.m;
    EXPECT_EQ(PixelAt(*dst, 0, 0), Grey(0));
  }
}

TEST(MaskedCopies, AlphaFormulaOfPicturesWithTheirOwnAlpha) {
  const struct {
    // Alpha weighs the picture, the opposite of a mask: (s * a + d * (256 - a)) shr 8. Even alpha
    // 255 lets 1/256 of the destination through, so 200 over 100 gives (51000 + 100) shr 8 = 199.
    int s, d, a, want;
  } cases[] = {{200, 100, 255, 199}, {200, 100, 0, 100}, {200, 100, 128, 150}, {255, 0, 255, 254}};
  for (const auto& c : cases) {
    auto src = Make32(1, 1, [&](int, int) { return Grey(c.s) | static_cast<cl::TColor>(c.a) << 24; });
    auto dst = Make24(1, 1, [&](int, int) { return Grey(c.d); });
    CopyMaskedImageRect({0, 0, 1, 1}, {0, 0, 1, 1}, dst.get(), src.get(), EmptyCacheRef, false);
    EXPECT_EQ(PixelAt(*dst, 0, 0), Grey(c.want)) << c.a;
  }
}

// Key pixels of each routine by the state of the parent reference.
TEST(MaskedCopies, KeyPixelsByParentReference) {
  auto parent = Make24(8, 8, [](int x, int y) { return Rgb(x * 30, y * 30, 7); });
  auto parent32 = Make32(8, 8, [](int x, int y) { return Rgb(x * 30, y * 30, 7); });
  const cl::TColor dstColour = Grey(40), fill = Rgb(1, 2, 3);
  CacheRef notReady;
  notReady.FillColor = fill;
  // The default fill colour is the key colour itself, which the tile copy takes as no fill, so its
  // key pixel leaves the destination alone.
  CacheRef notReadyNoFill;
  const CacheRef ready = MakeCacheRef(parent.get(), 2, 3);
  CacheRef ready32 = MakeCacheRef(parent32.get(), 2, 3);
  CacheRef ready32Fill = ready32;
  // For the tile copy a 32-bit parent is not read and the fill colour is used, while the piece
  // copy with update does read such a parent.
  ready32Fill.FillColor = fill;
  const cl::TColor behind = Rgb(3 * 30, 3 * 30, 7);  // parent at (2 + 1, 3 + 0)
  const cl::TColor blendedKey = Rgb(171, 15, 171);   // (255 * 156 + 40 * 100) shr 8, (40 * 100) shr 8
  // The same key pixel can be blended like any other colour, left out, filled, or replaced by the
  // parent's pixel. With a ready reference and no update the piece copy blends it, but the picture
  // copy leaves it out; with a reference that is not ready the two swap.
  const struct {
    const char* name;
    int routine;  // 0 piece, 1 tile, 2 picture with its own mask
    const CacheRef* ci;
    bool update;
    cl::TColor want;
  } cases[] = {
      {"piece ready", 0, &ready, false, blendedKey},
      {"piece ready update", 0, &ready, true, behind},
      {"piece ready32 update", 0, &ready32, true, behind},
      {"piece not ready", 0, &notReady, false, dstColour},
      {"piece not ready update", 0, &notReady, true, fill},
      {"tile ready", 1, &ready, false, behind},
      {"tile ready32 fill", 1, &ready32Fill, false, fill},
      {"tile not ready", 1, &notReady, false, fill},
      {"tile not ready no fill", 1, &notReadyNoFill, false, dstColour},
      {"image not ready", 2, &notReady, false, blendedKey},
      {"image ready", 2, &ready, false, dstColour},
      {"image ready update", 2, &ready, true, behind},
  };
  // A 1 x 2 picture (key over mask 100) at column 1 of a 3 x 1 destination.
  static std::unique_ptr<cl::TBitmap> s_master;
  s_master = ImageOverMask(kKey, Grey(100));
  SetMasterBitmapLookup([](const TsSkinManager*) { return s_master.get(); });
  TsMaskData mask = MaskOfHeight(2);
  // The tile copy is given no source bitmap and finds it through the manager. The lookup ignores
  // its argument, so the address only has to be non-null and must not be read as a manager.
  mask.Manager = reinterpret_cast<TsSkinManager*>(&s_master);
  for (const auto& c : cases) {
    auto dst = Make24(3, 1, [&](int, int) { return dstColour; });
    if (c.routine == 0) CopyMaskedPiece({1, 0, 2, 1}, {0, 0, 1, 1}, dst.get(), s_master.get(), *c.ci, c.update, mask);
    if (c.routine == 1) CopyMaskedTile({1, 0, 2, 1}, {0, 0, 1, 1}, dst.get(), *c.ci, mask);
    if (c.routine == 2) CopyMaskedImageRect({1, 0, 2, 1}, {0, 0, 1, 1}, dst.get(), s_master.get(), *c.ci, c.update);
    EXPECT_EQ(PixelAt(*dst, 1, 0), c.want) << c.name;
    EXPECT_EQ(PixelAt(*dst, 0, 0), dstColour) << c.name;
  }
  // A ready reference without a bitmap to read draws nothing at all, not even the image.
  s_master = ImageOverMask(Grey(9), Grey(0));
  for (int routine : {0, 1}) {
    auto dst = Make24(3, 1, [&](int, int) { return dstColour; });
    const CacheRef unreadable = MakeCacheRef(nullptr, 0, 0);
    if (routine == 0) CopyMaskedPiece({1, 0, 2, 1}, {0, 0, 1, 1}, dst.get(), s_master.get(), unreadable, true, mask);
    if (routine == 1) CopyMaskedTile({1, 0, 2, 1}, {0, 0, 1, 1}, dst.get(), unreadable, mask);
    EXPECT_EQ(PixelAt(*dst, 1, 0), dstColour) << routine;
  }
  // The lookup is shared state outside this test, so it is removed before the bitmap it returns is
  // released.
  SetMasterBitmapLookup(nullptr);
  s_master.reset();
}

TEST(KeyedCopies, KeyPixelsByParentReference) {
  auto src = Make24(2, 1, [](int x, int) { return x == 0 ? kKey : Rgb(9, 8, 7); });
  auto parent = Make24(6, 6, [](int x, int y) { return Rgb(x * 40, y * 40, 1); });
  auto parent32 = Make32(6, 6, Pattern);
  const cl::TColor dstColour = Grey(40);
  CacheRef notReady;
  notReady.FillColor = 0x00AA55;
  CacheRef notReadyKeyFill;  // fill colour $FF00FF
  // The key pixel lands at (1, 0), so a parent reference at (1, 2) reads the parent at (2, 2),
  // which is Rgb(80, 80, 1). A 32-bit parent stops the whole copy, image pixel included, when the
  // pictures are 24-bit.
  const struct {
    const char* name;
    CacheRef ci;
    bool update;
    bool ciIsDst;
    cl::TColor wantKey, wantImage;
  } cases[] = {
      {"parent", MakeCacheRef(parent.get(), 1, 2), true, false, Rgb(2 * 40, 2 * 40, 1), Rgb(9, 8, 7)},
      {"own pixels", {}, true, true, dstColour, Rgb(9, 8, 7)},
      {"32-bit parent", MakeCacheRef(parent32.get(), 0, 0), true, false, dstColour, dstColour},
      {"ready, no update", MakeCacheRef(parent.get(), 1, 2), false, false, dstColour, Rgb(9, 8, 7)},
      {"fill", notReady, true, false, 0x00AA55, Rgb(9, 8, 7)},
      {"fill fuchsia", notReadyKeyFill, false, false, kKey, Rgb(9, 8, 7)},
  };
  for (const auto& c : cases) {
    auto dst = Make24(4, 2, [&](int, int) { return dstColour; });
    // Each case has its own destination, so a reference to the destination itself can only be made
    // here.
    const CacheRef ci = c.ciIsDst ? MakeCacheRef(dst.get(), 0, 0) : c.ci;
    // The source rectangle includes its last column and row: {0, 0, 1, 0} is two pixels wide and
    // one high. Columns 0 and 3 must therefore stay untouched.
    CopyColorKeyedRect(dst.get(), src.get(), 1, 0, {0, 0, 1, 0}, kKey, ci, c.update);
    EXPECT_EQ(PixelAt(*dst, 1, 0), c.wantKey) << c.name;
    EXPECT_EQ(PixelAt(*dst, 2, 0), c.wantImage) << c.name;
    EXPECT_EQ(PixelAt(*dst, 0, 0), dstColour) << c.name;
    EXPECT_EQ(PixelAt(*dst, 3, 0), dstColour) << c.name;
  }
  // Plain copies leave every key pixel out, whatever the reference.
  auto dst = Make24(4, 2, [&](int, int) { return dstColour; });
  CopyColorKeyedPlain(dst.get(), src.get(), 1, 0, {0, 0, 1, 0}, kKey, notReady);
  // Takes the whole picture without a rectangle, one row lower, so both plain copies can be
  // checked on one bitmap.
  CopyColorKeyed24(dst.get(), src.get(), 1, 1, kKey);
  for (int y : {0, 1}) {
    EXPECT_EQ(PixelAt(*dst, 1, y), dstColour);
    EXPECT_EQ(PixelAt(*dst, 2, y), Rgb(9, 8, 7));
  }
}

TEST(KeyedCopies, ThirtyTwoBitPicturesCompareWholePixels) {
  // Key with alpha 0 is the key; the same colour with alpha 1 is a picture pixel.
  auto src = Make32(3, 1, [](int x, int) { return x == 0 ? kKey : x == 1 ? (kKey | 0x01000000) : 0x7F102030; });
  CacheRef notReady;
  notReady.FillColor = 0x00AA55;
  for (bool ready : {false, true}) {
    auto dst = Make32(3, 1, [](int, int) { return 0x44444444; });
    CopyColorKeyedRect(dst.get(), src.get(), 0, 0, {0, 0, 2, 0}, kKey, ready ? MakeCacheRef(nullptr, 0, 0) : notReady,
                       false);
    // The fill colour is written as a whole 32-bit value, so the alpha byte becomes 0. With a
    // ready reference and no update the old pixel stays, its alpha included.
    EXPECT_EQ(PixelAt(*dst, 0, 0), ready ? 0x44444444 : 0x0000AA55);
    EXPECT_EQ(PixelAt(*dst, 1, 0), kKey | 0x01000000);
    EXPECT_EQ(PixelAt(*dst, 2, 0), 0x7F102030);
  }
}

TEST(MaskedCopies, NegativeStartsMoveBothRectangles) {
  // A destination start of -3 copies from the fourth source column, three columns fewer; the rows
  // do not change. A source start of -2 rows likewise moves the destination down.
  auto src = Make24(10, 8, [](int x, int y) { return y < 4 ? Pattern(x, y) : cl::TColor{0}; });  // mask 0: opaque
  TsMaskData mask = MaskOfHeight(8);
  const struct {
    cl::TRect dst, src;
    int firstDstX, firstDstY, firstSrcX, firstSrcY, cols, rows;
  } cases[] = {
      {{-3, 1, 7, 5}, {0, 0, 10, 4}, 0, 1, 3, 0, 7, 4},
      {{2, 1, 12, 5}, {0, -2, 10, 2}, 2, 3, 0, 0, 8, 2},
      {{-5, -1, 5, 3}, {-2, 0, 8, 4}, 0, 0, 3, 1, 5, 3},
  };
  for (const auto& c : cases) {
    auto dst = Make24(10, 6, [](int, int) { return Grey(1); });
    CopyMaskedPiece(c.dst, c.src, dst.get(), src.get(), MakeCacheRef(nullptr, 0, 0), false, mask);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 10; ++x) {
        const int i = x - c.firstDstX, j = y - c.firstDstY;
        const bool in = i >= 0 && j >= 0 && i < c.cols && j < c.rows;
        EXPECT_EQ(PixelAt(*dst, x, y), in ? Pattern(c.firstSrcX + i, c.firstSrcY + j) : Grey(1)) << x << "," << y;
      }
  }
}

// A 16 x 12 picture with a key-coloured ring and, below it, a mask that grows from left to right,
// copied at every edge and corner of a 40 x 30 destination, half outside.
TEST(Copies, ClippedAtEveryEdge) {
  // Key pixels lie around (8, 6) where dx * dx + dy * dy is below 12: (11, 7) gives 9 + 1 = 10 and
  // is one of them. The mask runs from 0 in the first column to 240 in the last.
  auto picture = Make24(16, 24, [](int x, int y) {
    if (y >= 12) return Grey(x * 16);
    const int dx = x - 8, dy = y - 6;
    return dx * dx + dy * dy < 12 ? kKey : Rgb(40 + x * 12, 200 - y * 10, 90);
  });
  TsMaskData mask;
  mask.R = {0, 0, 16, 24};
  mask.ImageCount = 1;
  mask.MaskType = 1;
  auto parent =
      Make24(60, 50, [](int x, int y) { return (x / 4 + y / 4) % 2 ? Rgb(250, 250, 250) : Rgb(30, 30, 120); });
  // The nine places do not overlap, so one destination can take them all and one stored picture
  // shows every edge and corner.
  const cl::TPoint places[] = {{-8, -6}, {12, -6}, {32, -6}, {-8, 9}, {32, 9}, {-8, 24}, {12, 24}, {32, 24}, {12, 9}};
  const struct {
    const char* name;
    int routine;
  } routines[] = {{"keyed", 0}, {"piece", 1}, {"image", 2}};
  for (const auto& r : routines) {
    auto dst = Make24(40, 30, [](int x, int y) { return Rgb(x * 6, y * 8, 160); });
    const CacheRef ci = MakeCacheRef(parent.get(), 5, 5);
    for (const cl::TPoint& p : places) {
      const cl::TRect to{p.x, p.y, p.x + 16, p.y + 12};
      // The keyed copy takes the last column and row as included, {0, 0, 15, 11}, where the masked
      // copies take the ends as excluded, {0, 0, 16, 12}. Both mean the same 16 x 12 pixels.
      if (r.routine == 0) CopyColorKeyedRect(dst.get(), picture.get(), p.x, p.y, {0, 0, 15, 11}, kKey, ci, true);
      if (r.routine == 1) CopyMaskedPiece(to, {0, 0, 16, 12}, dst.get(), picture.get(), ci, true, mask);
      if (r.routine == 2) CopyMaskedImageRect(to, {0, 0, 16, 12}, dst.get(), picture.get(), ci, true);
    }
    // The centre copy lies wholly inside: its key pixels show the parent, the others the picture.
    EXPECT_EQ(PixelAt(*dst, 12 + 8, 9 + 6), PixelAt(*parent, 5 + 20, 5 + 15)) << r.name;
    EXPECT_EQ(PixelAt(*dst, 12, 9), PixelAt(*picture, 0, 0)) << r.name;  // mask 0 at column 0
    EXPECT_TRUE(vesp::test::MatchesGolden(dst->Handle(), std::string("skin/paint/copies-clipped-") + r.name + ".png"));
  }
}

}  // namespace

}  // namespace skin::test
