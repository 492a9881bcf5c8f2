/*
 * Chooses the skin sections for a tab control's body and its tabs. Side and kind come from
 * TabGeometry, and the indexes from the loaded skin.
 */
#include "skin/adapters/TabSections.h"

#include "skin/data/LoadedSkin.h"

namespace skin {

std::string TabFrameSection(const std::string& Section, TabSide Side, bool HasTabs) {
  if (!HasTabs) return "CHECKBOX";
  // Only the default section has variants by side; a section set to another name is used
  // unchanged.
  if (Section != "PAGECONTROL") return Section;
  switch (Side) {
    case TabSide::Bottom: return "PAGECONTROLBOTTOM";
    case TabSide::Left: return "PAGECONTROLLEFT";
    case TabSide::Right: return "PAGECONTROLRIGHT";
    case TabSide::Top: break;
  }
  return "PAGECONTROL";
}

TabSkin TabSkinOf(const TsLoadedSkin& Skin, TabKind Kind, TabSide Side) {
  const TConstData& c = Skin.ConstData;
  // This test comes before the kind is looked at, so a skin without it gives button-style tabs no
  // background either.
  if (c.IndexTabTop < 0) return {};
  if (Kind != TabKind::Tabs) {
    const std::string name = Kind == TabKind::Buttons ? "BUTTON" : "TOOLBUTTON";
    // Button sections are looked up by name, while the tab sections below use indexes already
    // stored in ConstData.
    return {name, Skin.FindSectionIndex(name), Skin.FindMaskIndexExact(name, "BORDERSMASK")};
  }
  switch (Side) {
    case TabSide::Bottom: return {"TABBOTTOM", c.IndexTabBottom, c.MaskTabBottom};
    case TabSide::Left: return {"TABLEFT", c.IndexTabLeft, c.MaskTabLeft};
    case TabSide::Right: return {"TABRIGHT", c.IndexTabRight, c.MaskTabRight};
    case TabSide::Top: break;
  }
  return {"TABTOP", c.IndexTabTop, c.MaskTabTop};
}

}  // namespace skin
