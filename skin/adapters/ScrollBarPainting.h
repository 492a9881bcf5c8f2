#pragma once
// Painting the skinned bars of a window into its non-client area: each bar is rendered off-screen
// (tracks split at the thumb's middle, arrow buttons, thumb) over the window's own background and put
// on the window with one blit.
#include "platform/Types.h"

namespace skin {

class TacScrollBarHost;
struct TacScrollBar;

// The window's bar is usable: the system has not greyed it.
bool IsScrollBarActive(const TacScrollBar& Bar);
// One bar into DC at R (window coordinates) with PressedPart shown pressed; ThumbPos (window
// coordinates along the bar) other than -1 puts the thumb there. False when nothing was painted.
bool DrawScrollBar(TacScrollBar& Bar, win::HWND Wnd, win::HDC DC, int ThumbPos, int PressedPart, win::RECT R);
// Both visible bars and the box between them; DC nil paints through the window DC.
void PaintScrollBars(TacScrollBarHost& Host, win::HWND Wnd, win::HDC DC, int ThumbPos);
// One bar again through the window DC.
void RepaintScrollBar(TacScrollBar& Bar, int PressedPart);
// The bar of a thumb drag: thumb pressed at ThumbStart (window coordinates along the bar) with the
// size the drag started with, arrows and tracks normal.
void PaintDraggedBar(TacScrollBar& Bar, int ThumbStart, int ThumbSize);

}  // namespace skin
