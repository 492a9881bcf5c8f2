#pragma once
// The glow around the hot minimise, maximise or close button of a skinned caption, of a form or of a
// foreign dialog alike.
#include "classlib/Types.h"
#include "platform/window/WindowTypes.h"
#include "skin/paint/GlowHandle.h"

namespace skin {

struct TsLoadedSkin;
struct TsMaskData;
class TsSkinManager;

// Shows the glow while Hot, the skin gives the button of that hit code a glow and the manager allows
// glowing; hides it otherwise. Image is the button's glyph mask, whose name + "GLOW" names the glow.
// ScreenRect is the button in screen coordinates; the glow stays above Owner.
void UpdateTitleButtonGlow(TGlowHandle& Glow, int Code, bool Hot, const TsLoadedSkin& Skin, const TsMaskData* Image,
                           const cl::TRect& ScreenRect, TsSkinManager* Manager, win::HWND Owner);

}  // namespace skin
