/*
 * Blends, fades and tints bitmaps by working directly on their rows. Each public function first
 * checks its bitmaps with Is and returns without drawing when one it needs is missing, empty or in
 * the wrong pixel format. Small jobs are computed here byte by byte, while FadeRect,
 * AlphaBlendRect and CrossFadeBitmaps clip or check sizes here and leave the arithmetic to row
 * routines or a shared blender. FadeRect and BlendBitmapByFactor take rectangles whose right and
 * bottom edges are included; AlphaBlendRect takes half-open ones.
 */
#include "skin/paint/Blends.h"

#include <algorithm>
#include <array>

#include "classlib/graphics/Bitmap.h"
#include "skin/data/SkinColors.h"
#include "skin/paint/ColorMath.h"
#include "skin/paint/CrossFadeRows.h"
#include "skin/paint/FadeRows.h"
#include "skin/paint/FastPixels.h"

namespace skin {

namespace {

bool Is(cl::TBitmap* Bmp, cl::TPixelFormat Format) { return Bmp && !Bmp->Empty() && Bmp->PixelFormat() == Format; }

std::uint8_t* Row(cl::TBitmap* Bmp, int Y) { return static_cast<std::uint8_t*>(Bmp->ScanLine(Y)); }

// The colour's bytes in pixel order: blue, green, red.
std::array<int, 3> Bgr(cl::TColor Colour) {
  // A TColor holds red in its lowest byte, so 0x00FF8000 gives 255, 128, 0 for blue, green and
  // red.
  const auto c = static_cast<std::uint32_t>(Colour);
  return {static_cast<int>(c >> 16 & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c & 0xFF)};
}

bool IsColour(const std::uint8_t* P, const std::array<int, 3>& Bgr) {
  return P[0] == Bgr[0] && P[1] == Bgr[1] && P[2] == Bgr[2];
}

}  // namespace

// Percent is the share the old pixel keeps: 100 leaves it, 0 gives Colour. A byte of 200 faded
// towards 100 at 30 percent becomes 200 * 0.3 + 100 * 0.7 = 130.
void FadeRect(cl::TBitmap* Bmp, cl::TRect R, std::uint8_t Percent, cl::TColor Colour) {
  if (!Is(Bmp, cl::pf24bit)) return;
  R.left = std::max(R.left, 0);
  R.top = std::max(R.top, 0);
  R.right = std::min(R.right, Bmp->Width() - 1);
  R.bottom = std::min(R.bottom, Bmp->Height() - 1);
  if (R.right < R.left || R.bottom < R.top) return;
  // One channel's result depends on that channel's byte alone: a table per channel is exact.
  const double p = Percent / 100.0;
  // Skin and system colours are resolved only here; BlendToColorKeyed and TintByMask use the bytes
  // of their colour as they come.
  const auto colour = Bgr(SkinColorToRGB(Colour));
  FadeTables table;
  for (int ch = 0; ch < 3; ++ch)
    for (int c = 0; c < 256; ++c) table[ch][c] = NearestByte(c * p + colour[ch] * (1 - p));
  const FadeRows rows(table, Percent, colour);
  // Rows in the order they lie in memory, the order the processor fetches ahead in.
  const bool backwards = R.bottom > R.top && Row(Bmp, R.top + 1) < Row(Bmp, R.top);
  for (int k = 0; k <= R.bottom - R.top; ++k)
    rows.Fade(Row(Bmp, backwards ? R.bottom - k : R.top + k) + R.left * 3, R.right - R.left + 1);
}

void MakeGreyscale24(cl::TBitmap* Bmp) {
  if (!Is(Bmp, cl::pf24bit)) return;
  for (int y = 0; y < Bmp->Height(); ++y) {
    std::uint8_t* p = Row(Bmp, y);
    // A plain mean, rounded down and without weights for brightness: 10, 20, 31 all become 20.
    for (int x = 0; x < Bmp->Width(); ++x, p += 3)
      p[0] = p[1] = p[2] = static_cast<std::uint8_t>((p[0] + p[1] + p[2]) / 3);
  }
}

void BlendBitmapByFactor(cl::TBitmap* Dst, int X, int Y, cl::TBitmap* Src, cl::TRect SrcRect, double Factor,
                         cl::TColor KeyColour) {
  if (!Is(Dst, cl::pf24bit) || !Is(Src, cl::pf24bit)) return;
  cl::TRect s = SrcRect;
  int dy = 0, dx = 0;
  if (s.top < 0) {
    // Remembers how much was cut off, as a negative number, so the rest keeps its place: with top
    // -3 and Y 10 the first row drawn lands on row 13.
    dy = s.top;
    s.top = 0;
  }
  if (s.left < 0) {
    dx = s.left;
    s.left = 0;
  }
  s.bottom = std::min(s.bottom, Src->Height() - 1);
  s.right = std::min(s.right, Src->Width() - 1);
  // A top byte of 0xFF in KeyColour turns the key test off; otherwise source pixels matching its
  // three colour bytes are skipped.
  const bool everyPixel = (static_cast<std::uint32_t>(KeyColour) >> 24) == 0xFF;
  const auto key = Bgr(KeyColour);
  const int dstLast = Dst->Height() - 1, dstLastColumn = Dst->Width() - 1;
  for (int y = 0; y <= s.bottom - s.top; ++y) {
    const int dstY = Y + y - dy;
    if (Y + y > dstLast || dstY > dstLast) break;
    if (dstY < 0) continue;
    const std::uint8_t* src = Row(Src, s.top + y);
    std::uint8_t* dst = Row(Dst, dstY);
    for (int x = 0; x <= s.right - s.left; ++x) {
      const int dstX = x + X - dx;
      if (dstX > dstLastColumn) break;
      if (dstX < 0 || s.left + x > Src->Width() - 1) continue;
      const std::uint8_t* sp = src + (s.left + x) * 3;
      if (!everyPixel && IsColour(sp, key)) continue;
      std::uint8_t* dp = dst + dstX * 3;
      // Factor is the destination's share: 0 copies the source, 1 changes nothing. Source 200 over
      // 100 at 0.25 gives 200 - 100 * 0.25 = 175.
      for (int ch = 0; ch < 3; ++ch) dp[ch] = NearestByte(sp[ch] - (sp[ch] - dp[ch]) * Factor);
    }
  }
}

void BlendToColorKeyed(cl::TBitmap* Bmp, cl::TColor Colour, cl::TColor KeyColour, double Factor) {
  if (!Is(Bmp, cl::pf24bit)) return;
  const auto colour = Bgr(Colour), key = Bgr(KeyColour);
  for (int y = 0; y < Bmp->Height(); ++y) {
    std::uint8_t* p = Row(Bmp, y);
    for (int x = 0; x < Bmp->Width(); ++x, p += 3) {
      if (IsColour(p, key)) continue;
      // Here Factor is the pixel's own share: 50 blended towards 150 at 0.4 gives -100 * 0.4 + 150
      // = 110.
      for (int ch = 0; ch < 3; ++ch) p[ch] = NearestByte((p[ch] - colour[ch]) * Factor + colour[ch]);
    }
  }
}

void AlphaBlendRect(cl::TBitmap* Dst, cl::TBitmap* Src, int Weight, cl::TRect SrcRect, cl::TPoint DstPos) {
  if (!Is(Dst, cl::pf24bit) || !Is(Src, cl::pf24bit)) return;
  cl::TPoint p = DstPos;
  cl::TRect s = SrcRect;
  // A target position of -5 skips the first 5 source columns, so what remains visible is not
  // shifted.
  if (p.x < 0) {
    s.left -= p.x;
    p.x = 0;
  }
  if (p.y < 0) {
    s.top -= p.y;
    p.y = 0;
  }
  // A source origin left of (or above) the picture: the part that exists lands further right (down).
  if (s.left < 0) {
    p.x -= s.left;
    s.left = 0;
  }
  if (s.top < 0) {
    p.y -= s.top;
    s.top = 0;
  }
  s.right = std::min(s.right, Src->Width());
  s.bottom = std::min(s.bottom, Src->Height());
  // The size is cut at the target's far edge: 30 columns placed at 90 in a width of 100 leave 10.
  // A position beyond the edge gives a negative size, which returns below.
  if (s.right - s.left + p.x > Dst->Width()) s.right = Dst->Width() - p.x + s.left;
  if (s.bottom - s.top + p.y > Dst->Height()) s.bottom = Dst->Height() - p.y + s.top;
  const int w = s.right - s.left, h = s.bottom - s.top;
  if (w <= 0 || h <= 0) return;
  // The blender is shared and keeps its fields between calls, so the weight and both rectangles
  // are set anew before BlendRect.
  TacFastSum24& sum = SharedFastSum24;
  if (!sum.Attach(Src, Dst)) return;
  // Only the low byte counts, so a Weight of 256 acts as 0.
  sum.Weight = static_cast<std::uint8_t>(Weight & 0xFF);
  sum.DstRect = {p.x, p.y, p.x + w, p.y + h};
  sum.SrcRect = {s.left, s.top, s.left + w, s.top + h};
  sum.BlendRect();
}

void CrossFadeBitmaps(cl::TBitmap* Out, cl::TBitmap* A, cl::TBitmap* B, cl::TBitmap* Mask, std::uint16_t Weight) {
  if (!Is(Out, cl::pf32bit) || !Is(A, cl::pf24bit) || !Is(B, cl::pf24bit)) return;
  // A and B must match in size, whereas Out and Mask may differ: only the area common to them all
  // is written, and the rest of Out stays as it was.
  if (A->Width() != B->Width() || A->Height() != B->Height()) return;
  if (Mask && !Is(Mask, cl::pf24bit)) return;
  int width = std::min(A->Width(), Out->Width()), height = std::min(A->Height(), Out->Height());
  if (Mask) {
    width = std::min(width, Mask->Width());
    height = std::min(height, Mask->Height());
  }
  const CrossFadeRowFn mixRow = CrossFadeRowForThisProcessor();
  // Rows in the order they lie in memory, the order the processor fetches ahead in.
  const bool backwards = height > 1 && Row(Out, 1) < Row(Out, 0);
  for (int k = 0; k < height; ++k) {
    const int y = backwards ? height - 1 - k : k;
    mixRow(Row(Out, y), Row(A, y), Row(B, y), Mask ? Row(Mask, y) : nullptr, Weight, width);
  }
}

void TintByMask(cl::TBitmap* Bmp, cl::TBitmap* Mask, cl::TColor Colour) {
  if (!Is(Bmp, cl::pf24bit) || !Is(Mask, cl::pf24bit)) return;
  if (Bmp->Width() != Mask->Width() || Bmp->Height() != Mask->Height()) return;
  const auto colour = Bgr(Colour);
  for (int y = 0; y < Bmp->Height(); ++y) {
    std::uint8_t* p = Row(Bmp, y);
    const std::uint8_t* m = Row(Mask, y);
    for (int i = 0; i < Bmp->Width() * 3; ++i)
      p[i] = static_cast<std::uint8_t>((p[i] * m[i] + colour[i % 3] * (256 - m[i])) >> 8);
  }
}

}  // namespace skin
