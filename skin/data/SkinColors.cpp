/*
 * Each getter finds one section's general data, picks a colour field and resolves system colours
 * through SkinColorToRGB. The global getters use the index held in ConstData, while the edit and
 * selection getters search by section name on every call. When the section is absent, each getter
 * has its own fixed fallback.
 */
#include "skin/data/SkinColors.h"

#include "platform/gdi/SysColors.h"
#include "skin/data/LoadedSkin.h"

namespace skin {

namespace {

constexpr cl::TColor SystemColorFlag = static_cast<cl::TColor>(0x80000000u);
constexpr cl::TColor clWindow = SystemColorFlag | 5;
constexpr cl::TColor clHighlight = SystemColorFlag | 13;
constexpr cl::TColor clHighlightText = SystemColorFlag | 14;
constexpr cl::TColor clBtnFace = SystemColorFlag | 15;

// The result points into gd, so it must not be kept across a change to that container.
const TsGeneralData* GlobalInfo(const TsLoadedSkin& skin) {
  const int i = skin.ConstData.IndexGLOBALINFO;
  return skin.IsValidSkinIndex(i) ? &skin.gd[static_cast<std::size_t>(i)] : nullptr;
}

const TsGeneralData* Section(const TsLoadedSkin& skin, const char* name) {
  const int i = skin.FindSectionIndex(name);
  return i >= 0 ? &skin.gd[static_cast<std::size_t>(i)] : nullptr;
}

// SkinColorToRGB would read -1 as system index 255, so the selection getters test the raw value
// first.
bool IsPlainSelection(cl::TColor c) { return c == -1 || c == TransparentKeyColor || c == 0xFFFFFF; }

}  // namespace

cl::TColor SkinColorToRGB(cl::TColor Color) {
  return Color < 0 ? static_cast<cl::TColor>(win::GetSysColor(Color & 0xFF)) : Color;
}

cl::TColor GetGlobalColor(const TsLoadedSkin& Skin) {
  const auto* g = GlobalInfo(Skin);
  return SkinColorToRGB(g ? g->Color : clBtnFace);
}

cl::TColor GetGlobalFontColor(const TsLoadedSkin& Skin) {
  const auto* g = GlobalInfo(Skin);
  return g ? SkinColorToRGB(g->FontColor[0]) : TransparentKeyColor;
}

cl::TColor GetGlobalHotColor(const TsLoadedSkin& Skin) {
  const auto* g = GlobalInfo(Skin);
  return SkinColorToRGB(g ? g->HotColor : clWindow);
}

cl::TColor GetEditHotFontColor(const TsLoadedSkin& Skin) {
  const auto* g = Section(Skin, "EDIT");
  return g ? SkinColorToRGB(g->HotFontColor[0]) : TransparentKeyColor;
}

cl::TColor GetSelectionColor(const TsLoadedSkin& Skin) {
  const auto* g = Section(Skin, "MENUITEM");
  if (!g || IsPlainSelection(g->HotColor)) return clHighlight;
  return SkinColorToRGB(g->HotColor);
}

cl::TColor GetSelectionTextColor(const TsLoadedSkin& Skin) {
  const auto* g = Section(Skin, "MENUITEM");
  // A plain background drops the skin's text colour too, so skin text never lands on the system
  // highlight.
  if (!g || IsPlainSelection(g->HotColor)) return clHighlightText;
  const cl::TColor text = g->HotFontColor[0];
  if (IsPlainSelection(text) || text == 0) return clHighlightText;
  return SkinColorToRGB(text);
}

}  // namespace skin
