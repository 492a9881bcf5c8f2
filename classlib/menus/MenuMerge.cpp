/*
 * Drops own entries whose group also occurs in the other list, then merges the rest with the other
 * entries by group.
 */
#include "classlib/menus/MenuMerge.h"

#include <algorithm>

namespace cl {

std::vector<TMergedEntry> MergeByGroupIndex(const std::vector<int>& OwnGroups, const std::vector<int>& OtherGroups) {
  std::vector<TMergedEntry> own, other, merged;
  for (int i = 0; i < static_cast<int>(OwnGroups.size()); ++i)
    if (std::find(OtherGroups.begin(), OtherGroups.end(), OwnGroups[static_cast<std::size_t>(i)]) == OtherGroups.end())
      own.push_back({false, i});
  for (int i = 0; i < static_cast<int>(OtherGroups.size()); ++i) other.push_back({true, i});
  auto group = [&](const TMergedEntry& e) {
    return (e.FromOther ? OtherGroups : OwnGroups)[static_cast<std::size_t>(e.Index)];
  };
  // Both lists must already ascend by group, as std::merge requires. Own groups {0, 1, 2} and
  // other groups {1, 1, 3} give own 0, other 0, other 1, own 2, other 2, counted by position.
  std::merge(own.begin(), own.end(), other.begin(), other.end(), std::back_inserter(merged),
             [&](const TMergedEntry& a, const TMergedEntry& b) { return group(a) < group(b); });
  return merged;
}

}  // namespace cl
