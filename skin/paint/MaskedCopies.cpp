#include "skin/paint/MaskedCopies.h"

#include <algorithm>
#include <cstring>

#include <immintrin.h>

#include "skin/data/RectUtils.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/KeyedCopies.h"
#include "skin/paint/MasterBitmap.h"
#include "skin/paint/ParentPixels.h"
#include "skin/paint/PixelPlane.h"

namespace skin {

namespace {

std::uint8_t MaskBlend(int D, int S, int M) { return static_cast<std::uint8_t>((S * (256 - M) + D * M) >> 8); }

// The mask formula works byte by byte (each channel with its own mask byte), so a run of pixels is a
// run of bytes. s * (256 - m) + d * m never exceeds 65280: 16-bit lanes hold it exactly.
__attribute__((target("avx2"))) inline __m256i MaskBlendLanes(__m256i D, __m256i S, __m256i M) {
  const __m256i full = _mm256_set1_epi16(256);
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(S, _mm256_sub_epi16(full, M)), _mm256_mullo_epi16(D, M)),
                           8);
}

// The 32-byte steps of a run; returns where they stopped.
__attribute__((target("avx2"))) int MaskBlendBytesAvx2(std::uint8_t* __restrict D, const std::uint8_t* __restrict S,
                                                       const std::uint8_t* __restrict M, int Count) {
  int i = 0;
  const __m256i zero = _mm256_setzero_si256();
  for (; i + 32 <= Count; i += 32) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(D + i));
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(S + i));
    const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(M + i));
    const __m256i lo =
        MaskBlendLanes(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(m, zero));
    const __m256i hi =
        MaskBlendLanes(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(m, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(D + i), _mm256_packus_epi16(lo, hi));
  }
  // Clean upper register halves, or the SSE code that runs next (ours or a library's) pays for them.
  _mm256_zeroupper();
  return i;
}

void MaskBlendBytes(std::uint8_t* __restrict D, const std::uint8_t* __restrict S, const std::uint8_t* __restrict M,
                    int Count) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  int i = avx2 ? MaskBlendBytesAvx2(D, S, M, Count) : 0;
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(256);
  auto half = [&](__m128i d, __m128i s, __m128i m) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, _mm_sub_epi16(full, m)), _mm_mullo_epi16(d, m)), 8);
  };
  for (; i + 16 <= Count; i += 16) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(D + i));
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(S + i));
    const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(M + i));
    const __m128i lo = half(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(m, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(m, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(D + i), _mm_packus_epi16(lo, hi));
  }
  for (; i < Count; ++i) D[i] = MaskBlend(D[i], S[i], M[i]);
}

// One row of Count 24-bit pixels: every pixel blended, or with BlendKeys false the key pixels handed
// to OnKey(destination pixel, index) and the runs between them blended.
template <typename KeyFn>
void MaskBlendRow(std::uint8_t* D, const std::uint8_t* S, const std::uint8_t* M, int Count, bool BlendKeys,
                  const KeyBytes& Key, KeyFn&& OnKey) {
  if (BlendKeys) {
    MaskBlendBytes(D, S, M, Count * 3);
    return;
  }
  int start = 0;
  for (int i = 0; i < Count; ++i) {
    if (!Key.Matches(S + i * 3)) continue;
    MaskBlendBytes(D + start * 3, S + start * 3, M + start * 3, (i - start) * 3);
    OnKey(D + i * 3, i);
    start = i + 1;
  }
  MaskBlendBytes(D + start * 3, S + start * 3, M + start * 3, (Count - start) * 3);
}

// One axis of the common clipping: the count is the smallest of both lengths and the room in both
// bitmaps; a negative start moves both starts forward and shortens the count.
struct Axis {
  int src, dst, count;
};
Axis ClipAxis(int Src, int SrcLen, int SrcRoom, int Dst, int DstLen, int DstRoom) {
  Axis a{Src, Dst, std::min({SrcLen, DstLen, DstRoom - Dst, SrcRoom - Src})};
  const int shift = std::max(0, -std::min(Src, Dst));
  a.src += shift;
  a.dst += shift;
  a.count -= shift;
  return a;
}

struct Clipped {
  Axis x, y;
  bool Empty() const { return x.count <= 0 || y.count <= 0; }
};

// Half-open rectangles; SrcRows is the number of source rows that have their mask inside the bitmap.
Clipped Clip(const cl::TRect& DstRect, const cl::TRect& SrcRect, const PixelPlane& Dst, const PixelPlane& Src,
             int SrcRows) {
  return {ClipAxis(SrcRect.left, RectWidth(SrcRect), Src.Width, DstRect.left, RectWidth(DstRect), Dst.Width),
          ClipAxis(SrcRect.top, RectHeight(SrcRect), SrcRows, DstRect.top, RectHeight(DstRect), Dst.Height)};
}

// Calls Fn(dst pixel, image pixel, mask pixel, destination column, destination row) for every pixel.
template <typename Fn>
void ForEachPixel(const Clipped& C, const PixelPlane& Dst, const PixelPlane& Src, int MaskOffset, Fn&& F) {
  for (int j = 0; j < C.y.count; ++j) {
    std::uint8_t* d = Dst.At(C.x.dst, C.y.dst + j);
    const std::uint8_t* s = Src.At(C.x.src, C.y.src + j);
    const std::uint8_t* m = Src.At(C.x.src, C.y.src + j + MaskOffset);
    for (int i = 0; i < C.x.count; ++i, d += Dst.Bpp, s += Src.Bpp, m += Src.Bpp) F(d, s, m, C.x.dst + i, C.y.dst + j);
  }
}

// Calls Fn(dst row, image row, mask row, first destination column, destination row) for every row.
template <typename Fn>
void ForEachRow(const Clipped& C, const PixelPlane& Dst, const PixelPlane& Src, int MaskOffset, Fn&& F) {
  // Rows go in the order they lie in memory (a bottom-up bitmap's backwards), the order the
  // processor fetches ahead in; a bitmap drawn onto itself keeps the top-down order.
  const bool backwards = Dst.RowDelta < 0 && Dst.FirstRow != Src.FirstRow;
  for (int k = 0; k < C.y.count; ++k) {
    const int j = backwards ? C.y.count - 1 - k : k;
    F(Dst.At(C.x.dst, C.y.dst + j), Src.At(C.x.src, C.y.src + j), Src.At(C.x.src, C.y.src + j + MaskOffset), C.x.dst,
      C.y.dst + j);
  }
}

bool Is24(const PixelPlane& P) { return P.Bpp == 3; }

}  // namespace

void CopyMaskedTile(cl::TRect DstRect, cl::TRect SrcRect, cl::TBitmap* Dst, const CacheRef& CI,
                    const TsMaskData& Mask) {
  const PixelPlane dst(Dst), src(MasterBitmapOf(Mask.Manager));
  if (!Is24(dst) || !Is24(src)) return;
  const ParentPixels parent(CI);
  if (CI.Ready && !parent.Usable()) return;
  const int offset = RectHeight(Mask.R) / 2;
  const Clipped c = Clip(DstRect, SrcRect, dst, src, src.Height - offset);
  if (c.Empty()) return;
  const KeyBytes key(TransparentKeyColor), fill(CI.FillColor);
  const bool fillInstead = CI.Ready && parent.Is32() && CI.FillColor != TransparentKeyColor;
  ForEachRow(c, dst, src, offset, [&](std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* m, int x, int y) {
    MaskBlendRow(d, s, m, c.x.count, false, key, [&](std::uint8_t* p, int i) {
      if (!CI.Ready) {
        if (CI.FillColor != TransparentKeyColor) fill.Put(p);
      } else if (fillInstead) {
        fill.Put(p);
      } else if (const std::uint8_t* b = parent.Behind(x + i, y)) {
        std::memcpy(p, b, 3);
      }
    });
  });
}

void PaintMaskedImage(cl::TRect DstRect, cl::TRect SrcRect, cl::TBitmap* Dst, cl::TBitmap* Src, cl::TColor KeyColour,
                      int Mode, const TsMaskData& Mask) {
  if (Mask.MaskType == 0) {
    CopyColorKeyedPlain(Dst, Src, DstRect.left, DstRect.top, SrcRect, TransparentKeyColor, EmptyCacheRef);
    return;
  }
  const PixelPlane dst(Dst), src(Src);
  if (!Is24(dst) || !Is24(src)) return;
  const int offset = RectHeight(Mask.R) / (Mask.MaskType + 1);
  // Closed rectangles as half-open ones; without images the image rows end where the mask begins.
  cl::TRect s{SrcRect.left, SrcRect.top, SrcRect.right + 1, SrcRect.bottom + 1};
  if (Mask.ImageCount < 1) s.bottom = std::min<int>(s.bottom, offset);
  const Clipped c =
      Clip({DstRect.left, DstRect.top, DstRect.right + 1, DstRect.bottom + 1}, s, dst, src, src.Height - offset);
  if (c.Empty()) return;
  const KeyBytes key(KeyColour);
  const int lift = Mode == 1 ? 0 : 100;
  ForEachPixel(c, dst, src, offset, [&](std::uint8_t* d, const std::uint8_t* p, const std::uint8_t* m, int, int) {
    if (key.Matches(p)) return;
    for (int ch = 0; ch < 3; ++ch) d[ch] = MaskBlend(d[ch], p[ch], std::min(m[ch] + lift, 255));
  });
}

void CopyMaskedPiece(cl::TRect DstRect, cl::TRect SrcRect, cl::TBitmap* Dst, cl::TBitmap* Src, const CacheRef& CI,
                     bool UpdateTransparent, const TsMaskData& Mask) {
  const PixelPlane dst(Dst), src(Src);
  if (!Is24(dst) || !Is24(src)) return;
  const ParentPixels parent(CI);
  const bool fromParent = CI.Ready && UpdateTransparent;
  if (fromParent && !parent.Usable()) return;
  const int offset = RectHeight(Mask.R) / 2;
  const Clipped c = Clip(DstRect, SrcRect, dst, src, src.Height - offset);
  if (c.Empty()) return;
  const KeyBytes key(TransparentKeyColor), fill(CI.FillColor);
  const bool blendKeys = CI.Ready && !UpdateTransparent;
  ForEachRow(c, dst, src, offset, [&](std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* m, int x, int y) {
    MaskBlendRow(d, s, m, c.x.count, blendKeys, key, [&](std::uint8_t* p, int i) {
      if (fromParent) {
        if (const std::uint8_t* b = parent.Behind(x + i, y)) std::memcpy(p, b, 3);
      } else if (UpdateTransparent) {
        fill.Put(p);
      }
    });
  });
}

void CopyMaskedImageRect(cl::TRect DstRect, cl::TRect SrcRect, cl::TBitmap* Dst, cl::TBitmap* Src, const CacheRef& CI,
                         bool UpdateTransparent) {
  const PixelPlane dst(Dst), src(Src);
  if (!Is24(dst) || !src.Usable()) return;
  const bool alpha = src.Bpp == 4;
  const int offset = alpha ? 0 : src.Height / 2;
  const Clipped c = Clip(DstRect, SrcRect, dst, src, src.Height - offset);
  if (c.Empty()) return;
  const ParentPixels parent(CI);
  const KeyBytes key(TransparentKeyColor);
  auto keyPixel = [&](std::uint8_t* d, int x, int y) {
    if (!UpdateTransparent) return;
    if (const std::uint8_t* p = parent.Behind(x, y)) std::memcpy(d, p, 3);
  };
  if (!alpha) {
    ForEachRow(c, dst, src, offset, [&](std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* m, int x, int y) {
      MaskBlendRow(d, s, m, c.x.count, !CI.Ready, key, [&](std::uint8_t* p, int i) { keyPixel(p, x + i, y); });
    });
    return;
  }
  ForEachPixel(c, dst, src, 0, [&](std::uint8_t* d, const std::uint8_t* s, const std::uint8_t*, int x, int y) {
    if (CI.Ready && key.Matches(s)) {
      keyPixel(d, x, y);
      return;
    }
    const int a = s[3];
    for (int ch = 0; ch < 3; ++ch) d[ch] = static_cast<std::uint8_t>((s[ch] * a + d[ch] * (256 - a)) >> 8);
  });
}

}  // namespace skin
