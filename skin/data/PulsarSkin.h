#pragma once
// The skin built into the program: the main window's manager stores it.
#include <cstdint>
#include <span>

namespace skin {

class TsStoredSkin;
class TsStoredSkins;

inline constexpr const char* PulsarSkinName = "Pulsar (internal)";

// The packed bytes of the program's own skin.
std::span<const std::uint8_t> PulsarSkinData();

// Appends the program's own skin under its name, as the main window's form stores it.
TsStoredSkin& AddPulsarSkin(TsStoredSkins& Skins);

}  // namespace skin
