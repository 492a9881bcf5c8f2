#pragma once
// A control's caption: its window text, drawn as it is or, for a disabled control, grey and embossed.
#include <string>

#include "platform/Types.h"

namespace win::controls {

std::u16string CaptionOf(HWND hwnd);
void DrawCaption(HDC dc, const std::u16string& text, RECT r, UINT format, bool enabled);

}  // namespace win::controls
