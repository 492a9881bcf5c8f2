#pragma once
// A bitmap's pixel bytes. Zeroed memory comes from calloc: a large block arrives as fresh pages that
// the system zeroes when each is first touched, so making a bitmap costs no pass over its bytes and
// only the pages that are drawn on become resident. Memory that its maker overwrites next is not
// zeroed at all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace win::gdi {

class PixelMemory {
 public:
  enum class Start { Zeroed, Overwritten };

  PixelMemory() = default;
  PixelMemory(std::size_t size, Start start)
      : m_bytes(static_cast<std::uint8_t*>(start == Start::Zeroed ? std::calloc(size, 1) : std::malloc(size))),
        m_size(size) {
    if (size != 0 && !m_bytes) throw std::bad_alloc();
  }

  bool empty() const { return m_size == 0; }
  std::size_t size() const { return m_size; }
  std::uint8_t* data() { return m_bytes.get(); }
  const std::uint8_t* data() const { return m_bytes.get(); }

 private:
  struct Free {
    void operator()(std::uint8_t* p) const { std::free(p); }
  };
  std::unique_ptr<std::uint8_t[], Free> m_bytes;
  std::size_t m_size = 0;
};

}  // namespace win::gdi
