#pragma once
// The binder's two units in the program's order of initialisation: BtnXPVS, then AOBXPVS; they end
// in reverse, also when the forms unit ends first (Halt).
namespace theme {

void InitializeThemeBinder();
void FinalizeThemeBinder();

class TThemeBinderUnit {
 public:
  TThemeBinderUnit() { InitializeThemeBinder(); }
  ~TThemeBinderUnit() { FinalizeThemeBinder(); }
  TThemeBinderUnit(const TThemeBinderUnit&) = delete;
  TThemeBinderUnit& operator=(const TThemeBinderUnit&) = delete;
};

}  // namespace theme
