#pragma once
// The bytes of a stream from its position to its end, for readers that parse from memory.
#include <vector>

#include "classlib/Streams.h"

namespace cl {

std::vector<Byte> ReadRestOfStream(TStream& stream);

}  // namespace cl
