#pragma once
// How a control's skin state shows and hides its glow. The glow module tells it, as the manager
// tells the painters; without a link no glow is shown and hiding does nothing.
#include <string>

#include "classlib/Types.h"
#include "platform/Types.h"
#include "skin/paint/GlowHandle.h"

namespace skin {

class TsSkinManager;

struct TGlowLink {
  // Lays the glow of the section around R (screen), cut to VisibleR (the control's visible part in
  // its own coordinates); an empty handle when there is none to show.
  TGlowHandle (*Show)(const cl::TRect& R, const cl::TRect& VisibleR, const std::string& SectionName,
                      TsSkinManager* Manager, win::HWND OwnerWnd, int Margin) = nullptr;
  // An empty, stale or hidden handle does nothing.
  void (*Hide)(TGlowHandle Handle) = nullptr;
  // Every glow of the process; handles kept from before become stale.
  void (*ClearAll)() = nullptr;
};

void SetGlowLink(const TGlowLink& Link);
TGlowHandle ShowSectionGlow(const cl::TRect& R, const cl::TRect& VisibleR, const std::string& SectionName,
                            TsSkinManager* Manager, win::HWND OwnerWnd, int Margin);
void HideGlowOf(TGlowHandle Handle);
void ClearAllGlows();

}  // namespace skin
