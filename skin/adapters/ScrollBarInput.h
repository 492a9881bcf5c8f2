#pragma once
// The mouse on skinned scroll bars: hover tracking, presses on arrows and tracks that repeat on the
// window's timers, thumb drags, and the scroll messages the window gets as if its own bars were used.
#include "platform/Types.h"

namespace skin {

class TacScrollBarHost;

// One scroll message between CmdBeforeScroll and CmdAfterScroll. A window that answers CmdBeforeScroll
// with 1 also gets Pos in LParam and keeps its scroll state untouched; any other gets a thumb track
// position set in its scroll state first.
void SendScrollMessage(win::HWND Wnd, win::UINT Msg, win::WORD Code, win::WORD Pos);
// The bars read the window's scroll state again and, with Repaint, are painted (not while a skin
// change animates).
void UpdateScrollBars(TacScrollBarHost& Host, bool Repaint);

}  // namespace skin
