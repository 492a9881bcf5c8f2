#pragma once
// The default non-client layout: frames, caption, menu bar, edges and scroll bars (the vertical one
// left of the client area with WS_EX_LEFTSCROLLBAR), all from the metrics table and the styles as
// they are when asked.
#include "platform/Types.h"

namespace win::wm {

struct Window;

bool HasMenuBar(const Window& w);
bool HasCaption(DWORD style);
// Width of the border (sizing, dialog or thin frame) on each side.
int FrameWidth(DWORD style, DWORD exStyle);
// Height of the window's menu bar when the window is that wide (0 without one).
int MenuBarHeightOf(const Window& w, int windowWidth);
// How far the client area lies inside the window rectangle on each side, without scroll bars, with a
// menu bar that high.
RECT NonClientInsets(DWORD style, DWORD exStyle, int menuBarHeight);
// The client rectangle for a window rectangle (same coordinates), scroll bars included; `bars` gets
// the scroll styles that were given room.
RECT DefaultClientRect(const Window& w, const RECT& windowRect, DWORD* bars = nullptr);
// The hit-test code of a screen point.
LRESULT DefaultHitTest(const Window& w, POINT screen);

// Caption parts in window coordinates (empty when the window has no such part).
struct CaptionLayout {
  RECT caption;
  RECT sysMenu;
  RECT minButton;
  RECT maxButton;
  RECT closeButton;
};
CaptionLayout LayoutCaption(const Window& w);
// A minimise or maximise button shown beside the other one without its own style is greyed and does
// nothing; so is the close button of a class with CS_NOCLOSE.
bool CaptionButtonEnabled(const Window& w, LRESULT hit);

}  // namespace win::wm
