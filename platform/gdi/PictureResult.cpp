#include "platform/gdi/PictureResult.h"

#include "platform/gdi/Gdi.h"

#include <utility>

namespace win::gdi {

PictureResult PictureResult::Failure(std::string reason) {
  PictureResult result;
  result.m_error = std::move(reason);
  return result;
}

PictureResult PictureResult::Success(HBITMAP bitmap, std::size_t bytesRead) {
  PictureResult result;
  result.m_bitmap = bitmap;
  result.m_bytesRead = bytesRead;
  if (!bitmap) result.m_error = "out of memory for the picture";
  return result;
}

PictureResult::PictureResult(PictureResult&& other) noexcept
    : m_bitmap(std::exchange(other.m_bitmap, nullptr)),
      m_error(std::move(other.m_error)),
      m_bytesRead(other.m_bytesRead) {}

PictureResult& PictureResult::operator=(PictureResult&& other) noexcept {
  if (this != &other) {
    if (m_bitmap) DeleteObject(m_bitmap);
    m_bitmap = std::exchange(other.m_bitmap, nullptr);
    m_error = std::move(other.m_error);
    m_bytesRead = other.m_bytesRead;
  }
  return *this;
}

PictureResult::~PictureResult() {
  if (m_bitmap) DeleteObject(m_bitmap);
}

HBITMAP PictureResult::Release() { return std::exchange(m_bitmap, nullptr); }

}  // namespace win::gdi
