#pragma once
// The skin manager's master bitmap as the painters reach it. The manager lives above the painters'
// records, so it tells them how to find its master bitmap; without that lookup (or for a nil
// manager) a mask has no master bitmap and the painters that need one paint nothing.

namespace cl {
class TBitmap;
}

namespace skin {

class TsSkinManager;

using TMasterBitmapLookup = cl::TBitmap* (*)(const TsSkinManager* Manager);

void SetMasterBitmapLookup(TMasterBitmapLookup Lookup);
// Nil for a nil manager, a manager without a skin, or no lookup.
cl::TBitmap* MasterBitmapOf(const TsSkinManager* Manager);

}  // namespace skin
