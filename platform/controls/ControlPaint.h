#pragma once
// Painting steps shared by the standard controls.
#include "platform/Types.h"

#include <string>

namespace win::controls {

// Asks the parent for the colours of a control (WM_CTLCOLORBTN, WM_CTLCOLORSTATIC, ...) with the
// classic button colours already in the DC; a parent that answers nothing gets the 3-D face brush.
HBRUSH AskControlColors(HWND hwnd, HDC dc, UINT msg);
// The control's font (WM_SETFONT), or the default GUI font; selected into `dc`, the old one returned.
HGDIOBJ SelectControlFont(HDC dc, HFONT font);
// Text as the control shows it; grey and embossed when the control is disabled.
void DrawControlText(HDC dc, const std::u16string& text, RECT r, UINT format, bool enabled);

}  // namespace win::controls
