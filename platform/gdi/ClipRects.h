#pragma once
// Small operations on lists of disjoint rectangles, the form in which drawing code walks a clip.
// Regions proper (HRGN and their combinations) are the region engine's; this only narrows lists.
#include "platform/Types.h"

#include <vector>

namespace win::gdi {

inline bool IsEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

inline RECT Intersection(const RECT& a, const RECT& b) {
  RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
         a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  return IsEmptyRect(r) ? RECT{} : r;
}

// Left and right may come in either order; the result is well ordered.
inline RECT Normalized(const RECT& r) {
  return RECT{r.left < r.right ? r.left : r.right, r.top < r.bottom ? r.top : r.bottom,
              r.left < r.right ? r.right : r.left, r.top < r.bottom ? r.bottom : r.top};
}

void IntersectWith(std::vector<RECT>& list, const RECT& r);
void Subtract(std::vector<RECT>& list, const RECT& r);
std::vector<RECT> IntersectLists(const std::vector<RECT>& a, const std::vector<RECT>& b);
void OffsetAll(std::vector<RECT>& list, int dx, int dy);
RECT BoundsOf(const std::vector<RECT>& list);

}  // namespace win::gdi
