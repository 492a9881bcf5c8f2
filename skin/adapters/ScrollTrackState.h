#pragma once
// The one press and the one hover of skinned scroll bars in the whole process: only one bar can be
// pressed, dragged or hovered at a time, and every window's bars read this record to look so.
#include "platform/Types.h"

namespace skin {

inline constexpr win::UINT_PTR HoverTimerId = 65522;
inline constexpr win::UINT_PTR FirstDelayTimerId = 65533;
inline constexpr win::UINT_PTR RepeatTimerId = 65534;
inline constexpr win::UINT HoverInterval = 20;
inline constexpr win::UINT FirstDelay = 300;
inline constexpr win::UINT RepeatInterval = 55;

struct ScrollTrackState {
  int PressedPart = -1;       // the part under the mouse when the button went down
  int ShownPressedPart = -1;  // the pressed part while the mouse is over it
  int TrackedBar = -1;        // the bar of the press
  win::UINT ScrollMessage = 0;
  win::UINT_PTR ScrollTimer = 0;
  int LastPosition = -1;  // the last position sent while dragging
  int ThumbSize = 0;      // thumb and bar at the start of a drag, screen coordinates
  int ThumbPos = 0;
  win::RECT TrackRect{};
  int ThumbMouseOffset = 0;  // cursor minus thumb start along the bar

  win::HWND HoverWindow = nullptr;
  int HoverBar = -1;
  int HoverPart = -1;
  int LastHoverPart = -1;
  win::UINT_PTR HoverTimer = 0;
  win::RECT HoverRect{};
};

ScrollTrackState& TrackState();
// Wnd's bars go (the window dies or its adapter lets go): its scroll timers stop, and a press or
// hover it holds is forgotten so that the other windows' bars answer the mouse again.
void ReleaseTrackState(win::HWND Wnd);
// Back to the start (for a process that starts over, such as a test).
void ResetTrackState();

}  // namespace skin
