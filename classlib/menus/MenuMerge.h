#pragma once
// How a form's menu bar takes in the menu of its active MDI child: the child's items replace the
// form's items of the same GroupIndex and fall in among the others in GroupIndex order, the form's
// own items first where the groups tie.
#include <vector>

namespace cl {

struct TMergedEntry {
  bool FromOther;  // the entry is the other (child's) menu's item
  int Index;       // its position in its own list
  bool operator==(const TMergedEntry&) const = default;
};

// OwnGroups and OtherGroups are the GroupIndex of each item in the two lists, in order.
std::vector<TMergedEntry> MergeByGroupIndex(const std::vector<int>& OwnGroups, const std::vector<int>& OtherGroups);

}  // namespace cl
