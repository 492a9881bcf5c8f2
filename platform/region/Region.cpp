/*
 * Puts RECT-based set operations on top of pixman. Rectangles are converted to pixman boxes on the
 * way in and copied back on the way out, and empty or inverted ones are filtered before pixman
 * sees them. The operations that return a new region and those that work in place all end in the
 * four-argument Combine, where a failed allocation becomes std::bad_alloc.
 */
#include "platform/region/Region.h"

namespace win {
namespace {

// Right and bottom are exclusive, so equal edges hold no pixels; inverted edges count as empty too
// and are not swapped.
bool IsEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

pixman_box32_t Box(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

RECT Rect(const pixman_box32_t& b) { return {b.x1, b.y1, b.x2, b.y2}; }

}  // namespace

Region::Region(const RECT& rect) : m_region(IsEmptyRect(rect) ? PixmanRegion() : PixmanRegion(Box(rect))) {}

Region::Region(const std::vector<RECT>& rects) {
  std::vector<pixman_box32_t> boxes;
  boxes.reserve(rects.size());
  for (const RECT& r : rects)
    if (!IsEmptyRect(r)) boxes.push_back(Box(r));
  // With nothing left in the list this is an empty region. The move assignment swaps, so the
  // temporary frees the old contents.
  m_region = PixmanRegion(boxes.data(), static_cast<int>(boxes.size()));
}

void Region::SetRect(const RECT& rect) {
  if (IsEmptyRect(rect)) return SetEmpty();
  const pixman_box32_t box = Box(rect);
  pixman_region32_reset(m_region.Get(), &box);
}

// Counts rectangles after merging: 0,0,10,10 united with 10,0,20,10 is one rectangle and Simple,
// but with the second moved down by 5 it is Complex.
Region::Kind Region::GetKind() const {
  switch (pixman_region32_n_rects(m_region.Get())) {
    case 0: return Kind::Null;
    case 1: return Kind::Simple;
    default: return Kind::Complex;
  }
}

// The array belongs to the region and may go stale when that changes, so callers get a copy.
std::vector<RECT> Region::Rects() const {
  int count = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(m_region.Get(), &count);
  std::vector<RECT> rects;
  rects.reserve(count);
  for (int i = 0; i < count; ++i) rects.push_back(Rect(boxes[i]));
  return rects;
}

RECT Region::Bounds() const { return IsEmpty() ? RECT{} : Rect(*pixman_region32_extents(m_region.Get())); }

// The region of 0,0,10,10 contains 9,9 but not 10,10.
bool Region::Contains(int x, int y) const { return pixman_region32_contains_point(m_region.Get(), x, y, nullptr); }

bool Region::Intersects(const RECT& rect) const {
  // An empty rectangle meets nothing, whatever pixman would answer for it.
  if (IsEmptyRect(rect)) return false;
  const pixman_box32_t box = Box(rect);
  // Partly inside and wholly inside both count as meeting.
  return pixman_region32_contains_rectangle(m_region.Get(), &box) != PIXMAN_REGION_OUT;
}

Region Region::Combine(const Region& a, const Region& b, Op op) {
  Region result;
  Combine(a, b, op, result);
  return result;
}

void Region::Combine(const Region& a, const Region& b, Op op, Region& out) {
  // pixman lets its result be one of its operands.
  pixman_region32_t* result = out.m_region.Get();
  const pixman_region32_t* ra = a.m_region.Get();
  const pixman_region32_t* rb = b.m_region.Get();
  switch (op) {
    case Op::And: PixmanRegion::Check(pixman_region32_intersect(result, ra, rb)); break;
    case Op::Or: PixmanRegion::Check(pixman_region32_union(result, ra, rb)); break;
    case Op::Diff: PixmanRegion::Check(pixman_region32_subtract(result, ra, rb)); break;
    case Op::Xor: {
      // pixman has no exclusive or: the parts of each that the other lacks, both taken before the
      // result, which may be either of them, is written.
      Region onlyA, onlyB;
      // On the same rows, a from 0 to 10 and b from 5 to 15 leave 0 to 5 and 10 to 15.
      PixmanRegion::Check(pixman_region32_subtract(onlyA.m_region.Get(), ra, rb));
      PixmanRegion::Check(pixman_region32_subtract(onlyB.m_region.Get(), rb, ra));
      PixmanRegion::Check(pixman_region32_union(result, onlyA.m_region.Get(), onlyB.m_region.Get()));
      break;
    }
  }
}

}  // namespace win
