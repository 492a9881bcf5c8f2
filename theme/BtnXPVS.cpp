/*
 * Keeps one binding of its own and passes this unit's start and end on to it.
 */
#include "theme/BtnXPVS.h"

namespace theme::BtnXPVS {
namespace {

TThemeApiBinding g_binding;

}  // namespace

void BindThemeApi() { g_binding.Bind(); }
void UnbindThemeApi() { g_binding.Unbind(); }
const TThemeApiBinding& Binding() { return g_binding; }

}  // namespace theme::BtnXPVS
