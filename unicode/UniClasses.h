#pragma once
// Wide property storage: per-component helpers, the rules that keep a wide value beside its 8-bit
// property, and the resource filers of wide properties.
#include "unicode/SyncedWideString.h"
#include "unicode/UniErrors.h"
#include "unicode/WideComponentHelper.h"
#include "unicode/WidePropertyFilers.h"
