#include "classlib/graphics/StreamBytes.h"

namespace cl {

std::vector<Byte> ReadRestOfStream(TStream& stream) {
  const Int64 position = stream.Position();
  const Int64 size = stream.Size();
  std::vector<Byte> bytes;
  if (size > position) {
    bytes.resize(static_cast<std::size_t>(size - position));
    bytes.resize(static_cast<std::size_t>(stream.Read(bytes.data(), static_cast<Int64>(bytes.size()))));
  }
  return bytes;
}

}  // namespace cl
