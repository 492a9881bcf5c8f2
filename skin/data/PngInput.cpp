/*
 * Offers the picture reader one byte source over either a memory block or a class-library stream.
 * Neither kind owns its source, which must outlive it. Read reports a short read by its count, and
 * ReadBuffer turns that into an exception.
 */
#include "skin/data/PngInput.h"

#include <algorithm>
#include <cstring>

#include "classlib/Streams.h"
#include "skin/data/GraphicErrors.h"

namespace skin {

using cl::EReadError;

void PngInput::ReadBuffer(void* buffer, std::size_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError(graphic_text::kStreamRead);
}

std::size_t PngMemoryInput::Read(void* buffer, std::size_t count) {
  // Seek accepts positions past the end, so this test must come before the subtraction, which
  // would otherwise wrap.
  if (m_position >= m_size) return 0;
  const std::size_t left = m_size - static_cast<std::size_t>(m_position);
  if (count > left) count = left;
  std::memcpy(buffer, m_data + m_position, count);
  m_position += count;
  return count;
}

PngStreamInput::PngStreamInput(cl::TStream& stream)
    : m_stream(stream), m_size(static_cast<std::uint64_t>(std::max<cl::Int64>(stream.Size(), 0))) {}

std::size_t PngStreamInput::Read(void* buffer, std::size_t count) {
  return static_cast<std::size_t>(m_stream.Read(buffer, static_cast<cl::Int64>(count)));
}

std::uint64_t PngStreamInput::Position() const {
  return static_cast<std::uint64_t>(std::max<cl::Int64>(m_stream.Position(), 0));
}

void PngStreamInput::Seek(std::uint64_t position) { m_stream.SetPosition(static_cast<cl::Int64>(position)); }

}  // namespace skin
