#include "skin/data/PngInput.h"

#include <cstring>

#include "skin/data/GraphicErrors.h"

void PngInput::ReadBuffer(void* buffer, std::size_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError(graphic_text::kStreamRead);
}

std::size_t PngMemoryInput::Read(void* buffer, std::size_t count) {
  if (m_position >= m_size) return 0;
  const std::size_t left = m_size - static_cast<std::size_t>(m_position);
  if (count > left) count = left;
  std::memcpy(buffer, m_data + m_position, count);
  m_position += count;
  return count;
}
