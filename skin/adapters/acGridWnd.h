#pragma once
// TacGridWnd: grids of component libraries the skin does not link. The adapter reaches the grid only
// through its published properties by name: it saves the grid's own colours, gives it the skin's,
// and puts the saved ones back; a property the class lacks is left alone. TacGridEhWnd serves a second
// family of grids the same way.
#include <optional>

#include "skin/adapters/acEditWnd.h"

namespace skin {

class TacGridWnd : public TacEditWnd {
  CL_CLASS(TacGridWnd, TacEditWnd)
 public:
  void SaveStandardColors() override;
  void RestoreStandardColors() override;
  void ApplySkinColors() override;
  void AdapterWndProc(cl::TMessage& Message) override;

  // The grid's own values, each only when its class has the property.
  std::optional<cl::TColor> SavedFixedColor, SavedFooterColor, SavedFooterCellColor, SavedTitleFontColor,
      SavedTitleColor, SavedIndicatorIconColor, SavedSelectionColor, SavedSelectionTextColor, SavedGridLineColor,
      SavedFixedLineColor, SavedGradientFrom, SavedGradientTo;

 private:
  void OnVScroll(cl::TMessage& Message);
  void OnPrint(cl::TMessage& Message);
};

class TacGridEhWnd : public TacGridWnd {
  CL_CLASS(TacGridEhWnd, TacGridWnd)
};

}  // namespace skin
