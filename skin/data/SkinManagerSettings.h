#pragma once
// The skin manager's published groups of settings: the class names of the controls that get window
// adapters, by kind, and the animation settings.
#include <array>
#include <string>

#include "classlib/Persistent.h"

namespace skin {

class TsSkinManager;

// One text of class names (a line each) per control kind; the index is the kind.
class ThirdPartyList : public cl::TPersistent {
  CL_CLASS(ThirdPartyList, cl::TPersistent)
 public:
  enum TKind {
    ThirdEdits,
    ThirdButtons,
    ThirdBitBtns,
    ThirdCheckBoxes,
    ThirdComboBoxes,
    ThirdGrids,
    ThirdGroupBoxes,
    ThirdListViews,
    ThirdPanels,
    ThirdTreeViews,
    ThirdWWEdits,
    ThirdGridEh,
    ThirdVirtualTrees,
    ThirdPageControl,
    ThirdTabControl,
    ThirdToolBar,
    ThirdStatusBar,
    KindCount
  };
  // A text that matches no class name.
  static constexpr const char* DefaultText = " ";

  ThirdPartyList() { Texts.fill(DefaultText); }
  std::array<std::string, KindCount> Texts;
};

enum TacBtnEvent { beMouseEnter, beMouseLeave, beMouseDown, beMouseUp };
using TacBtnEvents = unsigned;  // bit (1 << TacBtnEvent)

struct TacFormAnimation {
  bool Active = true;
  cl::Word Time = 0;
};

class TacAnimEffects : public cl::TPersistent {
  CL_CLASS(TacAnimEffects, cl::TPersistent)
 public:
  explicit TacAnimEffects(TsSkinManager* Manager) : Manager(Manager) {}

  TsSkinManager* const Manager;
  TacBtnEvents ButtonEvents = 1u << beMouseEnter | 1u << beMouseLeave | 1u << beMouseDown | 1u << beMouseUp;
  TacFormAnimation DialogShow;
  TacFormAnimation FormShow;
  TacFormAnimation PageChange;
  TacFormAnimation SkinChanging{true, 100};
};

enum TacSkinningRule { srStdForms, srStdDialogs, srThirdParty };
using TacSkinningRules = unsigned;  // bit (1 << TacSkinningRule)
inline constexpr TacSkinningRules AllSkinningRules = 1u << srStdForms | 1u << srStdDialogs | 1u << srThirdParty;

}  // namespace skin
