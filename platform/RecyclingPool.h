#pragma once
// Objects handed out from blocks the pool owns and taken back without being destroyed, so that a
// returned object's own buffers (strings, vectors) serve its next user. A container refilled with
// items like the last ones then allocates nothing per item. The caller resets what it takes back.
#include <cstddef>
#include <memory>
#include <vector>

namespace win {

template <typename T, std::size_t BlockSize = 256>
class RecyclingPool {
 public:
  // An object in the state its last user left it (default-constructed when new).
  T& Take() {
    if (m_free.empty()) Grow();
    T* object = m_free.back();
    m_free.pop_back();
    return *object;
  }

  // `object` must have come from this pool and must not be given back twice.
  void Give(T& object) { m_free.push_back(&object); }

 private:
  void Grow() {
    T* block = m_blocks.emplace_back(std::make_unique<T[]>(BlockSize)).get();
    // Reversed, so that a fresh block hands out its objects in address order.
    for (std::size_t i = BlockSize; i-- > 0;) m_free.push_back(block + i);
  }

  std::vector<std::unique_ptr<T[]>> m_blocks;
  std::vector<T*> m_free;
};

}  // namespace win
