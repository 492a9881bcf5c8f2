#pragma once
// The kind codes of skinned controls: the section a kind is drawn from when nothing names one, and
// the kinds that never look hot, never glow, or repaint at once on focus and mouse changes.
#include <string>

namespace skin {

// Kinds whose captions follow a see-through section to the parent's text colours.
inline constexpr int KindCheckBox = 32;
inline constexpr int KindRadioButton = 33;
inline constexpr int KindGroupBox = 74;

// The kinds this system assigns itself.
inline constexpr int KindFormProvider = 224;
inline constexpr int KindFrameAdapter = 226;
inline constexpr int KindChildAdapterItem = 227;

// The default section of a kind; empty for a kind the table lacks (its class name stands in).
std::string DefaultSectionOfKind(int Kind);
// Kinds above 255 are in none of the sets.
bool IsNoHotKind(int Kind);
// Includes the buttons 92, 93 and 94, which never glow either.
bool IsNoGlowKind(int Kind);
bool IsEditKind(int Kind);

}  // namespace skin
