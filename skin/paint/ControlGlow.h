#pragma once
// The glow of a skinned control under the mouse.
#include "platform/Types.h"

namespace skin {

class TsCommonData;

// Shows the section's glow around a hovered control that is not pressed (OnlyIfNone: only when it
// has none), hides it otherwise. Without an owner control, Wnd is the window to glow around.
void UpdateGlow(TsCommonData& SkinData, bool OnlyIfNone, win::HWND Wnd);
// Hides the state's glow and forgets its handle.
void HideControlGlow(TsCommonData& SkinData);

}  // namespace skin
