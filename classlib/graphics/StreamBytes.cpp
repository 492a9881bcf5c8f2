/*
 * Presents the rest of a stream as one span, borrowed from a memory stream or read into m_copy.
 */
#include "classlib/graphics/StreamBytes.h"

namespace cl {

StreamBytes::StreamBytes(TStream& stream) {
  const Int64 position = stream.Position();
  const Int64 size = stream.Size();
  if (size <= position) return;
  const auto count = static_cast<std::size_t>(size - position);
  if (const auto* memory = dynamic_cast<const TCustomMemoryStream*>(&stream); memory && memory->Memory()) {
    // The span points into the stream's own memory, so it is valid only while that memory stays in
    // place.
    m_bytes = {static_cast<const Byte*>(memory->Memory()) + position, count};
    stream.Seek(0, soEnd);
    return;
  }
  // Left uninitialised: the read overwrites it next.
  m_copy.reset(new Byte[count]);
  const Int64 read = stream.Read(m_copy.get(), static_cast<Int64>(count));
  m_bytes = {m_copy.get(), static_cast<std::size_t>(read)};
}

}  // namespace cl
