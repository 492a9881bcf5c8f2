#pragma once
// The measures and fonts of the plain menu look, shared by the layout and the painter.
#include "platform/Types.h"

namespace win::menus {

inline constexpr int kPopupFrame = 3;       // non-client frame of a popup window on each side
inline constexpr int kCheckColumn = 18;     // left of the text: check marks and item bitmaps
inline constexpr int kArrowColumn = 16;     // right of the accelerators: the submenu arrow
inline constexpr int kAcceleratorGap = 16;  // between the longest label and the accelerator column
inline constexpr int kSeparatorHeight = 9;
inline constexpr int kColumnGap = 4;        // between the columns of a menu with breaks
inline constexpr int kOwnerDrawExtra = 12;  // added to the width an owner answers, for the check mark

HFONT MenuFont();
HFONT MenuBoldFont();  // the default item
// The font of the check marks and arrows: the menu symbols at the menu's text size.
HFONT MenuSymbolFont();

}  // namespace win::menus
