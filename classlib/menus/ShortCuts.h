#pragma once
// Keyboard shortcuts as menus and actions hold them: a virtual-key code in the low byte and the
// modifier keys in the high bits, shown as text such as "Ctrl+Shift+S" or "Alt+F4".
#include <cstdint>

#include "classlib/Types.h"
#include "classlib/controls/Control.h"
#include "platform/window/WindowTypes.h"

namespace cl {

using TShortCut = std::uint16_t;

inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scNone = 0;

TShortCut ShortCut(std::uint16_t key, TShiftState shift);
// Empty for scNone and for a key without a name.
String ShortCutToText(TShortCut shortCut);
// scNone for a text that names no key (modifier names and key names are matched ignoring case).
TShortCut TextToShortCut(const String& text);
// The shortcut a key-down message stands for: its key with Shift and Ctrl as they are held now and
// Alt as the key data says.
TShortCut ShortCutOfKey(win::WPARAM key, win::LPARAM keyData);

}  // namespace cl
