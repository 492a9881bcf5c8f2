#pragma once
// Rectangle helpers of the drawing code (clips themselves are regions of the region engine).
#include "platform/Types.h"

namespace win::gdi {

inline bool IsEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

inline RECT Intersection(const RECT& a, const RECT& b) {
  RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
         a.bottom < b.bottom ? a.bottom : b.bottom};
  return IsEmptyRect(r) ? RECT{} : r;
}

// Left and right may come in either order; the result is well ordered.
inline RECT Normalized(const RECT& r) {
  return RECT{r.left < r.right ? r.left : r.right, r.top < r.bottom ? r.top : r.bottom,
              r.left < r.right ? r.right : r.left, r.top < r.bottom ? r.bottom : r.top};
}

}  // namespace win::gdi
