#pragma once
// The skins built into the program.
#include <cstdint>
#include <span>

namespace skin {

inline constexpr const char* PulsarSkinName = "Pulsar (internal)";

// The packed bytes of the program's own skin.
std::span<const std::uint8_t> PulsarSkinData();

}  // namespace skin
