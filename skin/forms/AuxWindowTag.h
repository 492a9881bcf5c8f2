#pragma once
// The mark of the skin engine's own helper windows and controls.

namespace skin {

// A control with this Tag (or, for hooking, this TabOrder) belongs to the skin engine: no adapter or
// hook skins it.
inline constexpr int AuxWindowTag = -98;

}  // namespace skin
