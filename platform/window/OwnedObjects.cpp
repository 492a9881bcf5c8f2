/*
 * Keeps one shared object per kind in a small list searched from the front, comparing kinds by
 * address alone.
 */
#include "platform/window/OwnedObjects.h"

#include <algorithm>

namespace win::wm {

std::size_t OwnedObjects::IndexOf(OwnedKind kind) const {
  const auto found = std::find_if(m_objects.begin(), m_objects.end(), [&](const auto& o) { return o.first == kind; });
  return static_cast<std::size_t>(found - m_objects.begin());
}

std::shared_ptr<void> OwnedObjects::Find(OwnedKind kind) const {
  const std::size_t i = IndexOf(kind);
  return i == m_objects.size() ? nullptr : m_objects[i].second;
}

// A replaced or detached object dies only once the list is consistent again.
void OwnedObjects::Attach(OwnedKind kind, std::shared_ptr<void> object) {
  // The old object swaps into the parameter and is released with it.
  const std::size_t i = IndexOf(kind);
  if (i == m_objects.size())
    m_objects.emplace_back(kind, std::move(object));
  else
    std::swap(m_objects[i].second, object);
}

void OwnedObjects::Detach(OwnedKind kind) {
  const std::size_t i = IndexOf(kind);
  if (i == m_objects.size()) return;
  // Held until the function returns, so a destructor that calls back in no longer finds the kind.
  const std::shared_ptr<void> gone = std::move(m_objects[i].second);
  m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace win::wm
