#pragma once
// System colours: one fixed table (the classic grey desktop scheme) and a stock brush per colour.
#include "platform/gdi/GdiTypes.h"

namespace win {

DWORD GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);

}  // namespace win
