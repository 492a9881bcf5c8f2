#pragma once
// The skin sections a tab control is painted from: its body by the side of the tabs, and its tabs by
// their kind and side.
#include <string>

#include "skin/adapters/TabGeometry.h"

namespace skin {

struct TsLoadedSkin;

// A section other than "PAGECONTROL" stays for every side; a control without tabs is a check box.
std::string TabFrameSection(const std::string& Section, TabSide Side, bool HasTabs);

struct TabSkin {
  std::string Name;
  int Index = -1;
  int Mask = -1;
};

// Empty (no tab backgrounds) when the skin has no TABTOP section; the first section of a skin counts.
TabSkin TabSkinOf(const TsLoadedSkin& Skin, TabKind Kind, TabSide Side);

}  // namespace skin
