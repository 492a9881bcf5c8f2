/*
 * Keeps one process-wide function pointer, set from outside, and asks it for a manager's master
 * bitmap.
 */
#include "skin/paint/MasterBitmap.h"

namespace skin {

namespace {
TMasterBitmapLookup g_lookup = nullptr;
}

void SetMasterBitmapLookup(TMasterBitmapLookup Lookup) { g_lookup = Lookup; }

cl::TBitmap* MasterBitmapOf(const TsSkinManager* Manager) { return Manager && g_lookup ? g_lookup(Manager) : nullptr; }

}  // namespace skin
