#include "skin/adapters/ScrollTrackState.h"

namespace skin {

ScrollTrackState& TrackState() {
  static ScrollTrackState state;
  return state;
}

void ResetTrackState() { TrackState() = ScrollTrackState{}; }

}  // namespace skin
