#pragma once
// The bytes of a stream from its position to its end, for readers that parse from memory. A memory
// stream lends its own bytes (no copy of a picture that is already in memory); any other stream is
// read into a buffer of this object's own. Either way the stream stands at its end afterwards.
#include <cstddef>
#include <memory>
#include <span>

#include "classlib/Streams.h"

namespace cl {

class StreamBytes {
 public:
  explicit StreamBytes(TStream& stream);
  std::span<const Byte> Bytes() const { return m_bytes; }

 private:
  std::unique_ptr<Byte[]> m_copy;
  std::span<const Byte> m_bytes;
};

}  // namespace cl
