/*
 * Passes ownership of a picture handle from its reader to whoever releases it. Each handle has one
 * owner at a time: moving or releasing empties the giver, so the destructor disposes only of a
 * handle still held.
 */
#include "platform/gdi/PictureResult.h"

#include <utility>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"

namespace win::gdi {
namespace {

// The overloads let the template pick the right call for its handle type.
void Dispose(HBITMAP bitmap) { DeleteObject(bitmap); }
void Dispose(HICON icon) { DestroyIcon(icon); }

}  // namespace

template <typename Handle>
ReadResult<Handle> ReadResult<Handle>::Failure(std::string reason) {
  ReadResult result;
  result.m_error = std::move(reason);
  return result;
}

template <typename Handle>
ReadResult<Handle> ReadResult<Handle>::Success(Handle handle, std::size_t bytesRead) {
  ReadResult result;
  result.m_handle = handle;
  result.m_bytesRead = bytesRead;
  // A null handle becomes a failure here, so callers of Success need not test the allocation
  // first.
  if (!handle) result.m_error = "out of memory for the picture";
  return result;
}

template <typename Handle>
ReadResult<Handle>::ReadResult(ReadResult&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)),
      m_error(std::move(other.m_error)),
      m_bytesRead(other.m_bytesRead) {}

template <typename Handle>
ReadResult<Handle>& ReadResult<Handle>::operator=(ReadResult&& other) noexcept {
  if (this != &other) {
    // The old handle goes before the new one comes in; without the self check, this would destroy
    // the very handle being kept.
    if (m_handle) Dispose(m_handle);
    m_handle = std::exchange(other.m_handle, nullptr);
    m_error = std::move(other.m_error);
    m_bytesRead = other.m_bytesRead;
  }
  return *this;
}

template <typename Handle>
ReadResult<Handle>::~ReadResult() {
  if (m_handle) Dispose(m_handle);
}

template <typename Handle>
Handle ReadResult<Handle>::Release() {
  return std::exchange(m_handle, nullptr);
}

// The member bodies are visible only here, so both handle types are instantiated for other sources
// to link against.
template class ReadResult<HBITMAP>;
template class ReadResult<HICON>;

}  // namespace win::gdi
