/*
 * Narrows a copy of a text target by intersecting each clip rectangle with the given one; empty
 * results are dropped, so a rectangle outside the clip leaves nothing to paint.
 */
#include "platform/gdi/text/TextTarget.h"

#include <algorithm>

namespace win {

TextTarget TextTarget::ClippedTo(const RECT& rect) const {
  TextTarget narrowed = *this;
  narrowed.clip.clear();
  for (const RECT& r : clip) {
    const RECT both{std::max(r.left, rect.left), std::max(r.top, rect.top), std::min(r.right, rect.right),
                    std::min(r.bottom, rect.bottom)};
    if (both.left < both.right && both.top < both.bottom) narrowed.clip.push_back(both);
  }
  return narrowed;
}

}  // namespace win
