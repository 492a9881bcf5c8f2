#pragma once
// A shown glow as its holder keeps it: its slot in the process's glow list and the list's
// generation. Only the glow module reads the fields; a handle kept from before the list was
// cleared is stale and reaches no glow.
#include <cstdint>

namespace skin {

struct TGlowHandle {
  int Index = -1;
  std::uint32_t Generation = 0;
  bool Empty() const { return Index < 0; }
  bool operator==(const TGlowHandle&) const = default;
};

}  // namespace skin
