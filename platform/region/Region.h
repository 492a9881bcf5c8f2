#pragma once
// A set of pixels kept as non-overlapping rectangles sorted in y-x bands: every rectangle of a band
// shares its top and bottom, rectangles within a band are sorted by x and never touch, and vertically
// adjacent bands with the same x spans are merged. Two equal sets therefore have equal lists.
// pixman keeps its regions in exactly this form, so it does the work.
#include <vector>

#include "platform/Types.h"
#include "platform/region/PixmanRegion.h"

namespace win {

class Region {
 public:
  enum class Kind { Null, Simple, Complex };
  enum class Op { And, Or, Diff, Xor };

  Region() = default;
  explicit Region(const RECT& rect);
  // The union of any rectangles, made in one pass instead of one union per rectangle.
  explicit Region(const std::vector<RECT>& rects);

  void SetRect(const RECT& rect);
  void SetEmpty() { pixman_region32_clear(m_region.Get()); }

  bool IsEmpty() const { return !pixman_region32_not_empty(m_region.Get()); }
  Kind GetKind() const;
  std::vector<RECT> Rects() const;
  RECT Bounds() const;  // all zero for an empty region

  bool Contains(int x, int y) const;
  bool Intersects(const RECT& rect) const;
  void Offset(int dx, int dy) { pixman_region32_translate(m_region.Get(), dx, dy); }

  static Region Combine(const Region& a, const Region& b, Op op);
  // The same into `out`, which may be `a` or `b` itself: built up piece by piece, a region keeps
  // growing its own storage instead of being copied into a new one at every step.
  static void Combine(const Region& a, const Region& b, Op op, Region& out);
  Region& Intersect(const Region& other) { return CombineInPlace(other, Op::And); }
  Region& Unite(const Region& other) { return CombineInPlace(other, Op::Or); }
  Region& Subtract(const Region& other) { return CombineInPlace(other, Op::Diff); }
  Region Intersected(const Region& other) const { return Combine(*this, other, Op::And); }
  Region United(const Region& other) const { return Combine(*this, other, Op::Or); }
  Region Subtracted(const Region& other) const { return Combine(*this, other, Op::Diff); }
  Region Xored(const Region& other) const { return Combine(*this, other, Op::Xor); }

  friend bool operator==(const Region& a, const Region& b) {
    return pixman_region32_equal(a.m_region.Get(), b.m_region.Get());
  }

 private:
  Region& CombineInPlace(const Region& other, Op op) {
    Combine(*this, other, op, *this);
    return *this;
  }

  PixmanRegion m_region;
};

}  // namespace win
