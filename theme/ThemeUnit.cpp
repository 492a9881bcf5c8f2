/*
 * One flag pairs each binding with one unbinding, so repeated calls do nothing and the
 * finalization registered with the forms unit can run ahead of the guard object's destructor.
 */
#include "theme/ThemeUnit.h"

#include "classlib/forms/FormsUnit.h"
#include "theme/AOBXPVS.h"
#include "theme/BtnXPVS.h"

namespace theme {
namespace {
bool g_initialized = false;
}  // namespace

void InitializeThemeBinder() {
  if (g_initialized) return;
  g_initialized = true;
  cl::AddUnitFinalization(FinalizeThemeBinder);
  BtnXPVS::BindThemeApi();
  AOBXPVS::BindThemeApi();
}

void FinalizeThemeBinder() {
  if (!g_initialized) return;
  g_initialized = false;
  AOBXPVS::UnbindThemeApi();
  BtnXPVS::UnbindThemeApi();
}

}  // namespace theme
