/*
 * Does the pixel arithmetic for one grid direction: the first m_fixed entries stay in place and
 * those from m_first on follow them, each taking its size plus m_lineWidth.
 */
#include "classlib/grids/GridAxis.h"

#include <algorithm>

namespace cl {

void TGridAxis::SetCount(int count) { m_sizes.resize(static_cast<std::size_t>(std::max(count, 0)), m_defaultSize); }

void TGridAxis::SetDefaultSize(int size) {
  m_defaultSize = size;
  std::fill(m_sizes.begin(), m_sizes.end(), size);
}

int TGridAxis::FixedExtent() const {
  int extent = 0;
  for (int i = 0; i < m_fixed; ++i) extent += Size(i) + m_lineWidth;
  return extent;
}

int TGridAxis::Start(int index) const {
  if (index < m_fixed) {
    int start = 0;
    for (int i = 0; i < index; ++i) start += Size(i) + m_lineWidth;
    return start;
  }
  if (index < m_first) return -1;
  int start = FixedExtent();
  for (int i = m_first; i < index; ++i) start += Size(i) + m_lineWidth;
  return start;
}

int TGridAxis::VisibleCount(int extent) const {
  int used = FixedExtent();
  int count = 0;
  for (int i = m_first; i < Count(); ++i) {
    used += Size(i);
    // Tested before the line is added, so an entry's trailing line need not fit.
    if (used > extent) break;
    ++count;
    used += m_lineWidth;
  }
  return std::max(count, m_first < Count() ? 1 : 0);
}

int TGridAxis::MaxFirst(int extent) const {
  int used = FixedExtent();
  int first = Count();
  while (first > m_fixed) {
    used += Size(first - 1);
    if (used > extent && first < Count()) break;
    --first;
    used += m_lineWidth;
  }
  return std::max(first, m_fixed);
}

int TGridAxis::IndexAt(int pixel, int extent) const {
  if (pixel < 0 || pixel >= extent) return -1;
  int start = 0;
  auto hit = [&](int i) {
    const int end = start + Size(i) + m_lineWidth;
    if (pixel < end) return true;
    start = end;
    return false;
  };
  for (int i = 0; i < m_fixed; ++i)
    if (hit(i)) return i;
  for (int i = m_first; i < Count() && start < extent; ++i)
    if (hit(i)) return i;
  return -1;
}

}  // namespace cl
