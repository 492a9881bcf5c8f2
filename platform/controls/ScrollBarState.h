#pragma once
// The scroll state kept for every window that has used a scroll bar: one record per bar (SB_HORZ,
// SB_VERT, SB_CTL). Records are made on first use and owned by the window.
#include <algorithm>

#include "platform/Types.h"

namespace win::controls {

struct ScrollBarState {
  int min = 0;
  int max = 100;
  UINT page = 0;
  int pos = 0;
  int trackPos = 0;
  UINT disabledArrows = 0;  // ESB_DISABLE_* bits

  // The highest position the thumb may take (wide arithmetic: ranges may span every int).
  int MaxPos() const {
    const long long last = static_cast<long long>(max) - std::max<long long>(static_cast<long long>(page) - 1, 0);
    return static_cast<int>(std::max<long long>(last, min));
  }
  // Nothing to scroll: the page covers the whole range.
  bool Idle() const { return min >= MaxPos(); }
};

// nullptr for a dead window or a bar index other than SB_HORZ, SB_VERT and SB_CTL.
ScrollBarState* FindScrollBarState(HWND hwnd, int bar, bool create);

}  // namespace win::controls
