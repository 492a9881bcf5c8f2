/*
 * Turns bitmaps into raw row addresses and blends one 24-bit bitmap into another through them. An
 * object is attached first, then Weight and the two rectangles are set, then BlendRect runs. The
 * addresses are plain pointers into the bitmap's memory, so they hold only while that bitmap lives
 * and keeps its pixel buffer.
 */
#include "skin/paint/FastPixels.h"

#include <algorithm>

#include <emmintrin.h>

#include "classlib/Exceptions.h"
#include "classlib/graphics/Bitmap.h"

namespace skin {

TacFast24 SharedFast24;
TacFast32 SharedFast32;
TacFastSum24 SharedFastSum24;

namespace {

// Two rows are needed because the row distance is measured between ScanLine(0) and ScanLine(1).
bool Attachable(cl::TBitmap* Bitmap) { return Bitmap && Bitmap->Width() >= 2 && Bitmap->Height() >= 2; }

// A refusal clears only Width, so callers go by the result or by Width and not by the other
// fields. The format is checked before anything is assigned: when that throws, the earlier
// attachment is still in place.
template <typename Fast>
bool AttachAs(Fast& Self, cl::TBitmap* Bitmap, cl::TPixelFormat Format) {
  if (!Attachable(Bitmap)) {
    Self.Width = 0;
    return false;
  }
  if (Bitmap->PixelFormat() != Format) throw cl::EAssertionFailed("Bitmap format is not supported");
  Self.Bitmap = Bitmap;
  Self.Width = Bitmap->Width();
  Self.Height = Bitmap->Height();
  Self.FirstRow = static_cast<std::uint8_t*>(Bitmap->ScanLine(0));
  Self.RowDelta = static_cast<std::uint8_t*>(Bitmap->ScanLine(1)) - Self.FirstRow;
  return true;
}

// (s * (255 - w) + d * w + 127) >> 8 never exceeds 65152, so 16-bit lanes hold it exactly.
void BlendBytes(std::uint8_t* __restrict Dst, const std::uint8_t* __restrict Src, int Count, int Weight) {
  // All bytes share one weight, so the channels need not be told apart and a block may end in the
  // middle of a pixel. Example: source 200, target 100 and Weight 64 give (38200 + 6400 + 127) >>
  // 8 = 174.
  int i = 0;
  const __m128i zero = _mm_setzero_si128();
  const __m128i ws = _mm_set1_epi16(static_cast<short>(255 - Weight));
  const __m128i wd = _mm_set1_epi16(static_cast<short>(Weight));
  const __m128i half = _mm_set1_epi16(127);
  for (; i + 16 <= Count; i += 16) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Dst + i));
    const auto mix = [&](__m128i sl, __m128i dl) {
      // The shift has to be the logical one: sums above 32767 would count as negative in an
      // arithmetic shift.
      return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(sl, ws), _mm_mullo_epi16(dl, wd)), half), 8);
    };
    const __m128i lo = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(Dst + i), _mm_packus_epi16(lo, hi));
  }
  for (; i < Count; ++i) Dst[i] = static_cast<std::uint8_t>((Src[i] * (255 - Weight) + Dst[i] * Weight + 127) >> 8);
}

}  // namespace

bool TacFast24::Attach(cl::TBitmap* Bitmap) { return AttachAs(*this, Bitmap, cl::pf24bit); }

bool TacFast32::Attach(cl::TBitmap* Bitmap) { return AttachAs(*this, Bitmap, cl::pf32bit); }

bool TacFastSum24::Attach(cl::TBitmap* SrcBitmap, cl::TBitmap* DstBitmap) {
  // A refusal leaves the fields of an earlier Attach untouched. The pixel format is not looked at,
  // so the caller passes 24-bit bitmaps.
  if (!Attachable(SrcBitmap) || !Attachable(DstBitmap)) return false;
  Src = SrcBitmap;
  Dst = DstBitmap;
  Width = std::min(Src->Width(), Dst->Width());
  Height = std::min(Src->Height(), Dst->Height());
  SrcFirstRow = static_cast<std::uint8_t*>(Src->ScanLine(0));
  SrcRowDelta = static_cast<std::uint8_t*>(Src->ScanLine(1)) - SrcFirstRow;
  DstFirstRow = static_cast<std::uint8_t*>(Dst->ScanLine(0));
  DstRowDelta = static_cast<std::uint8_t*>(Dst->ScanLine(1)) - DstFirstRow;
  return true;
}

void TacFastSum24::BlendRect() const {
  // With bottoms of 30 and 10 the shift is 20, and target row 29 reads source row 9. Lefts of 8
  // and 2 give 18 bytes, so the source starts at byte 24 - 18 = 6, its column 2.
  const int rowShift = DstRect.bottom - SrcRect.bottom;
  const std::ptrdiff_t byteShift = std::ptrdiff_t{DstRect.left - SrcRect.left} * 3;
  const int count = (DstRect.right - DstRect.left) * 3;
  if (count <= 0) return;
  // Bottom row first: when source and target are one bitmap and the source lies higher, its rows
  // are read before they are blended over.
  for (int y = DstRect.bottom - 1; y >= DstRect.top; --y) {
    std::uint8_t* dst = DstFirstRow + y * DstRowDelta + std::ptrdiff_t{DstRect.left} * 3;
    const std::uint8_t* src = SrcFirstRow + (y - rowShift) * SrcRowDelta + std::ptrdiff_t{DstRect.left} * 3 - byteShift;
    // BlendBytes declares its pointers __restrict, which rules out overlapping rows.
    if (Src != Dst) {
      BlendBytes(dst, src, count, Weight);
      continue;
    }
    // Within one bitmap the rows may overlap: keep the order from the right end down.
    for (int b = count - 1; b >= 0; --b)
      dst[b] = static_cast<std::uint8_t>((src[b] * (255 - Weight) + dst[b] * Weight + 127) >> 8);
  }
}

}  // namespace skin
