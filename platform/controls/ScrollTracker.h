#pragma once
// A press on a scroll bar, one at a time in the process: arrows and page areas send their request
// at once, again after the first delay and then at every repeat while the cursor stays on the part;
// the thumb follows the cursor with SB_THUMBTRACK whenever the position it stands for changes, and
// the release sends SB_THUMBPOSITION, then SB_ENDSCROLL. The pressing window holds the capture.
// A scroll bar control feeds its own mouse messages in; for window scroll bars the tracker takes
// the window's mouse messages out of the queue itself while the press lasts.
#include <optional>

#include "platform/Types.h"

namespace win::controls {

inline constexpr UINT kScrollFirstDelay = 300;
inline constexpr UINT kScrollRepeatDelay = 55;

// False when nothing pressable lies under the point (or the bar is disabled there).
bool BeginScrollTracking(HWND hwnd, int bar, POINT screen);
bool IsScrollTracking(HWND hwnd);
void TrackScrollMouse(HWND hwnd, POINT screen);
void EndScrollTracking(HWND hwnd, POINT screen);
// The press ends without a release: with SB_ENDSCROLL when the capture was taken away, silently
// when the window is going.
void CancelScrollTracking(HWND hwnd, bool notify = true);

// One scroll request to whoever listens to the bar (the window itself, or a control's parent).
void SendScrollRequest(HWND hwnd, int bar, WORD code, int pos);

// For painting: the part shown pressed and, during a drag, the thumb's distance from the bar start.
int PressedScrollPart(HWND hwnd, int bar);
std::optional<int> DraggedThumbOffset(HWND hwnd, int bar);

}  // namespace win::controls
