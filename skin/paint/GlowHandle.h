#pragma once
// A shown glow as its holder keeps it: its slot in the process's glow list and the list's
// generation. Only the glow module reads the fields. ClearGlows starts a new generation and the
// slots are numbered from 0 again, so a handle kept from before never reaches a glow shown after it.
#include <cstdint>

namespace skin {

struct TGlowHandle {
  int Index = -1;
  std::uint32_t Generation = 0;
  bool Empty() const { return Index < 0; }
  bool operator==(const TGlowHandle&) const = default;
};

}  // namespace skin
