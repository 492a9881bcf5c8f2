#pragma once
// The pieces a combo adapter paints over what the combo box painted: the drop-down button from the
// skin with the combo glyph, the field's text, and the cache of a simple combo box's edit field.
#include "classlib/Types.h"
#include "platform/Types.h"

namespace skin {

class TsCommonData;

// 2 while the list is dropped, 1 when the combo box is hot or focused (or the manager's hot window), else 0.
int ComboButtonState(const TsCommonData& SkinData, win::HWND Combo, win::HWND ListWindow);
// The button's rectangle of the cache, painted as section "COMBOBTN" with the combo glyph over it,
// copied to DC; the cache itself keeps its pixels.
void PaintComboButton(const TsCommonData& SkinData, win::HWND Combo, const cl::TRect& Button, int State, win::HDC DC);
// The field's text into the cache, left of the button (right of it for right-to-left reading); a
// focused drop-down list shows it selected, inside a focus rectangle.
void PaintComboText(TsCommonData& SkinData, win::HWND Combo, const cl::TRect& Button);
// The cache of a simple combo box: its edit field only (item height + 8 pixels high).
void PrepareSimpleComboCache(TsCommonData& SkinData, win::HWND Combo, bool ForeignDialog);

}  // namespace skin
