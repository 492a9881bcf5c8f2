#pragma once
// Where the skinned bars of a window lie: the room they take from the client area when the window's
// frame is computed, their rectangles, the corner box between them and whether it shows the grip.
#include "platform/Types.h"

namespace skin {

class TacScrollBarHost;

// The room for the visible bars is taken from the client rectangle the window's own procedure
// computes with the scroll styles off; a bar without room is not shown. The procedure's answer.
win::LRESULT HandleNcCalcSize(TacScrollBarHost& Host, win::HWND Wnd, win::WPARAM WParam, win::LPARAM LParam);

// Bar Kind's rectangle (empty across for a hidden bar) from the window rectangle W, in W's coordinates.
win::RECT BarRectIn(const TacScrollBarHost& Host, int Kind, const win::RECT& W);
// The box between the two bars, in W's coordinates.
win::RECT CornerBoxIn(const TacScrollBarHost& Host, const win::RECT& W);
// Screen rectangles; GetBarRect answers False for a kind that is neither bar.
win::RECT GetHorzScrollRect(const TacScrollBarHost& Host, win::HWND Wnd);
win::RECT GetVertScrollRect(const TacScrollBarHost& Host, win::HWND Wnd);
bool GetBarRect(const TacScrollBarHost& Host, int Kind, win::HWND Wnd, win::RECT& R);
// The corner box (screen coordinates) sits in the corner of a top-level parent's client area, where
// a sizing grip belongs.
bool IsGripVisible(const TacScrollBarHost& Host, win::HWND Wnd, const win::RECT& CornerRect);

}  // namespace skin
