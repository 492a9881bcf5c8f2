/*
 * Treats a list of rectangles as one area, with right and bottom edges exclusive, and clips, cuts,
 * shifts or measures it. Lists whose rectangles are disjoint stay disjoint through these
 * operations, and pieces that become empty are dropped.
 */
#include "platform/gdi/ClipRects.h"

namespace win::gdi {

void IntersectWith(std::vector<RECT>& list, const RECT& r) {
  std::vector<RECT> out;
  out.reserve(list.size());
  for (const RECT& item : list) {
    const RECT i = Intersection(item, r);
    if (!IsEmptyRect(i)) out.push_back(i);
  }
  list.swap(out);
}

void Subtract(std::vector<RECT>& list, const RECT& r) {
  if (IsEmptyRect(r)) return;
  std::vector<RECT> out;
  out.reserve(list.size() + 4);
  for (const RECT& a : list) {
    const RECT cut = Intersection(a, r);
    // A rectangle that r does not touch is kept whole.
    if (IsEmptyRect(cut)) {
      out.push_back(a);
      continue;
    }
    // Up to four pieces: full-width bands above and below, then the sides of the cut's band.
    if (a.top < cut.top) out.push_back(RECT{a.left, a.top, a.right, cut.top});
    // Cutting {3,3,6,6} out of {0,0,10,10} leaves {0,0,10,3}, {0,6,10,10}, {0,3,3,6} and
    // {6,3,10,6}. A side flush with the cut yields no piece.
    if (cut.bottom < a.bottom) out.push_back(RECT{a.left, cut.bottom, a.right, a.bottom});
    if (a.left < cut.left) out.push_back(RECT{a.left, cut.top, cut.left, cut.bottom});
    if (cut.right < a.right) out.push_back(RECT{cut.right, cut.top, a.right, cut.bottom});
  }
  list.swap(out);
}

std::vector<RECT> IntersectLists(const std::vector<RECT>& a, const std::vector<RECT>& b) {
  std::vector<RECT> out;
  for (const RECT& x : a)
    for (const RECT& y : b) {
      const RECT i = Intersection(x, y);
      if (!IsEmptyRect(i)) out.push_back(i);
    }
  return out;
}

void OffsetAll(std::vector<RECT>& list, int dx, int dy) {
  for (RECT& r : list) r = RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

RECT BoundsOf(const std::vector<RECT>& list) {
  // There is no front() to start from in an empty list, so its bounds are the zero rectangle.
  if (list.empty()) return RECT{};
  RECT b = list.front();
  for (const RECT& r : list) {
    if (r.left < b.left) b.left = r.left;
    if (r.top < b.top) b.top = r.top;
    if (r.right > b.right) b.right = r.right;
    if (r.bottom > b.bottom) b.bottom = r.bottom;
  }
  return b;
}

}  // namespace win::gdi
