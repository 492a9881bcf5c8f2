#pragma once
// A drawing-object handle held by a graphics object: deleted when replaced or dropped unless it is
// a stock object, which is only borrowed. Moving it out lets the holder tell its listeners (which
// deselect the old handle) before the old handle is deleted.
#include <utility>

#include "platform/gdi/Gdi.h"

namespace cl {

template <typename Handle>
class TGdiHandle {
 public:
  TGdiHandle() = default;
  TGdiHandle(Handle handle, bool owned) : m_handle(handle), m_owned(owned) {}
  TGdiHandle(TGdiHandle&& other) noexcept
      : m_handle(std::exchange(other.m_handle, nullptr)), m_owned(std::exchange(other.m_owned, false)) {}
  TGdiHandle& operator=(TGdiHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      m_handle = std::exchange(other.m_handle, nullptr);
      m_owned = std::exchange(other.m_owned, false);
    }
    return *this;
  }
  ~TGdiHandle() { Reset(); }

  Handle Get() const { return m_handle; }
  explicit operator bool() const { return m_handle != nullptr; }

  void Reset() {
    if (m_handle && m_owned) win::DeleteObject(m_handle);
    m_handle = nullptr;
    m_owned = false;
  }
  // Gives the handle away: the caller deletes it from now on.
  Handle Release() {
    m_owned = false;
    return std::exchange(m_handle, nullptr);
  }

 private:
  Handle m_handle = nullptr;
  bool m_owned = false;
};

}  // namespace cl
