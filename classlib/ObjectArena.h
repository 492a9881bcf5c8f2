#pragma once
// Objects made side by side in blocks and destroyed together, for the many small objects that live
// and die with one owner: one allocation per block instead of one per object, and the blocks stay
// for the owner's next filling. Objects never move while they live.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace cl {

template <typename T, std::size_t BlockSize = 256>
class TObjectArena {
 public:
  TObjectArena() = default;
  TObjectArena(const TObjectArena&) = delete;
  TObjectArena& operator=(const TObjectArena&) = delete;
  ~TObjectArena() { Clear(); }

  template <typename... Args>
  T& Make(Args&&... args) {
    if (m_count == m_blocks.size() * BlockSize) m_blocks.push_back(std::make_unique<Slot[]>(BlockSize));
    T* made = std::construct_at(At(m_count), std::forward<Args>(args)...);
    ++m_count;
    return *made;
  }

  // Destroys every object, the newest first; the blocks are kept.
  void Clear() {
    while (m_count > 0) std::destroy_at(At(--m_count));
  }

 private:
  struct Slot {
    alignas(T) std::byte bytes[sizeof(T)];
  };

  T* At(std::size_t index) {
    return std::launder(reinterpret_cast<T*>(m_blocks[index / BlockSize][index % BlockSize].bytes));
  }

  std::vector<std::unique_ptr<Slot[]>> m_blocks;
  std::size_t m_count = 0;
};

}  // namespace cl
