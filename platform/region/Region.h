#pragma once
// A set of pixels kept as non-overlapping rectangles sorted in y-x bands: every rectangle of a band
// shares its top and bottom, rectangles within a band are sorted by x and never touch, and vertically
// adjacent bands with the same x spans are merged. Two equal sets therefore have equal lists.
#include "platform/Types.h"

#include <vector>

namespace win {

class Region {
 public:
  enum class Kind { Null, Simple, Complex };
  enum class Op { And, Or, Diff, Xor };

  Region() = default;
  explicit Region(const RECT& rect) { SetRect(rect); }

  void SetRect(const RECT& rect);
  void SetEmpty() { m_rects.clear(); }

  bool IsEmpty() const { return m_rects.empty(); }
  Kind GetKind() const;
  const std::vector<RECT>& Rects() const { return m_rects; }
  RECT Bounds() const;  // all zero for an empty region

  bool Contains(int x, int y) const;
  bool Intersects(const RECT& rect) const;
  void Offset(int dx, int dy);

  static Region Combine(const Region& a, const Region& b, Op op);
  Region Intersected(const Region& other) const { return Combine(*this, other, Op::And); }
  Region United(const Region& other) const { return Combine(*this, other, Op::Or); }
  Region Subtracted(const Region& other) const { return Combine(*this, other, Op::Diff); }
  Region Xored(const Region& other) const { return Combine(*this, other, Op::Xor); }

  friend bool operator==(const Region& a, const Region& b) { return a.m_rects == b.m_rects; }

 private:
  std::vector<RECT> m_rects;
};

}  // namespace win
