#pragma once
// The program's resources: named byte blocks compiled into the program (vesp_embed_resources in
// cmake/ generates their registrations). Only RCDATA is kept; names compare without regard to case.
#include <cstddef>

#include "classlib/Types.h"

namespace cl {

struct TResourceBlock {
  const Byte* data;
  std::size_t size;
};

// RCDATA as an integer resource type, as callers pass it.
inline const char* const RT_RCDATA = win::MAKEINTRESOURCEA(10);

// Accepts RT_RCDATA or the name "RCDATA"; nullptr for another type or an unknown name.
const TResourceBlock* FindResourceBlock(const char* type, const String& name);

// One static object of this kind per embedded resource; a later registration of a name replaces
// an earlier one.
class TResourceRegistration {
 public:
  TResourceRegistration(const char* name, const Byte* data, std::size_t size);
};

}  // namespace cl
