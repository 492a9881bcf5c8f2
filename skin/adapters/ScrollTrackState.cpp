/*
 * Keeps one process-wide record of press and hover, and clears it when the window holding the
 * hover lets go of its bars.
 */
#include "skin/adapters/ScrollTrackState.h"

#include "platform/window/Timers.h"

namespace skin {

ScrollTrackState& TrackState() {
  static ScrollTrackState state;
  return state;
}

void ReleaseTrackState(win::HWND Wnd) {
  for (const win::UINT_PTR id : {HoverTimerId, FirstDelayTimerId, RepeatTimerId}) win::KillTimer(Wnd, id);
  ScrollTrackState& t = TrackState();
  // A record held by another window stays.
  if (t.HoverWindow == Wnd) t = ScrollTrackState{};
}

void ResetTrackState() { TrackState() = ScrollTrackState{}; }

}  // namespace skin
