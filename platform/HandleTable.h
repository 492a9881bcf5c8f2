#pragma once
// Maps handles to the objects behind them. Every table draws from one process-wide counter, so a
// handle value is never reused (not even across kinds) and a dead or foreign handle simply isn't found.
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace win {

std::uintptr_t NextHandleValue();

template <typename Handle, typename Object>
class HandleTable {
 public:
  Handle Add(std::unique_ptr<Object> object) {
    const auto value = NextHandleValue();
    m_objects.emplace(value, std::move(object));
    return reinterpret_cast<Handle>(value);
  }

  Object* Find(const void* handle) const {
    const auto found = m_objects.find(reinterpret_cast<std::uintptr_t>(handle));
    return found == m_objects.end() ? nullptr : found->second.get();
  }

  // Hands the object back so that the caller decides when it dies (it may still be in use).
  std::unique_ptr<Object> Remove(const void* handle) {
    const auto found = m_objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (found == m_objects.end()) return nullptr;
    auto object = std::move(found->second);
    m_objects.erase(found);
    return object;
  }

  std::size_t Count() const { return m_objects.size(); }

  template <typename Fn>
  void ForEach(Fn&& fn) const {
    for (const auto& [value, object] : m_objects) fn(reinterpret_cast<Handle>(value), *object);
  }

 private:
  std::unordered_map<std::uintptr_t, std::unique_ptr<Object>> m_objects;
};

}  // namespace win
