/*
 * Decides, each time a caption button changes state, whether its glow goes up, stays or goes away.
 * The hit code picks strength and margin from the skin, and the handle the caller passes in is the
 * only memory between calls.
 */
#include "skin/forms/TitleButtonGlow.h"

#include "platform/window/Messages.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/GlowEffect.h"

namespace skin {

namespace {

// Its strength and margin in the skin; no glow for any other button.
struct ButtonGlow {
  int Strength = 0, Margin = 0;
};

ButtonGlow GlowOfButton(const TsLoadedSkin& Skin, int Code) {
  switch (Code) {
    case win::HTCLOSE: return {Skin.SkinData.BICloseGlow, Skin.SkinData.BICloseGlowMargin};
    case win::HTMAXBUTTON: return {Skin.SkinData.BIMaxGlow, Skin.SkinData.BIMaxGlowMargin};
    case win::HTMINBUTTON: return {Skin.SkinData.BIMinGlow, Skin.SkinData.BIMinGlowMargin};
  }
  return {};
}

}  // namespace

void UpdateTitleButtonGlow(TGlowHandle& Glow, int Code, bool Hot, const TsLoadedSkin& Skin, const TsMaskData* Image,
                           const cl::TRect& ScreenRect, TsSkinManager* Manager, win::HWND Owner) {
  const ButtonGlow glow = GlowOfButton(Skin, Code);
  if (!Hot || glow.Strength <= 0 || !Manager || !Manager->AllowGlowing() || !Image) {
    HideGlow(Glow);
    Glow = {};
    return;
  }
  // A glow already up is left as it is, so a new rectangle or image counts only after a hiding
  // call.
  if (!Glow.Empty()) return;
  // The button's size moved to the origin: 100,10 to 130,30 gives 0,0 to 30,20.
  const cl::TRect visible{0, 0, ScreenRect.right - ScreenRect.left, ScreenRect.bottom - ScreenRect.top};
  Glow = ShowGlow(ScreenRect, visible, "GLOBALINFO", Manager, Owner, 255, glow.Margin, Image->PropertyName + "GLOW");
}

}  // namespace skin
