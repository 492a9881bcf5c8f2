#include "skin/paint/GlowLink.h"

namespace skin {

namespace {
TGlowLink g_link;
}

void SetGlowLink(const TGlowLink& Link) { g_link = Link; }

TGlowHandle ShowSectionGlow(const cl::TRect& R, const cl::TRect& VisibleR, const std::string& SectionName,
                            TsSkinManager* Manager, win::HWND OwnerWnd, int Margin) {
  return g_link.Show ? g_link.Show(R, VisibleR, SectionName, Manager, OwnerWnd, Margin) : TGlowHandle{};
}

void HideGlowOf(TGlowHandle Handle) {
  if (g_link.Hide && !Handle.Empty()) g_link.Hide(Handle);
}

void ClearAllGlows() {
  if (g_link.ClearAll) g_link.ClearAll();
}

}  // namespace skin
