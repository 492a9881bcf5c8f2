#pragma once
// What the combo adapters read of a combo box window: where their own drop-down button goes, the
// text its field shows, and the height of one image of the skin's combo glyph.
#include <string>

#include "classlib/Types.h"
#include "platform/Types.h"

namespace skin {

class TsSkinManager;

// CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST: the two low bits of the style.
win::DWORD ComboStyleKind(win::HWND Combo);
// In window coordinates: a vertical scroll bar's width at the right edge, at the left edge for
// right-to-left reading, 2 pixels inside the frame. A simple combo box has no button (width 0).
cl::TRect ComboButtonRect(win::HWND Combo);
// The current item's text, else the window's text. The item's length is asked first, so items of
// any length come whole; an item the list refuses gives "".
std::string ComboShownText(win::HWND Combo);
// One state row of the skin's combo glyph; 16 when the skin has none.
int ComboGlyphHeight(const TsSkinManager* Manager);

}  // namespace skin
