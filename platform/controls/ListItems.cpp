/*
 * Keeps list items in insertion order and finds places and matches by linear search. Both text and
 * data searches share one wrapping loop, and comparisons of text ignore case.
 */
#include "platform/controls/ListItems.h"

#include <algorithm>

#include "platform/system/CaseFold.h"

namespace win::controls {
namespace {

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

template <typename Match>
int Search(int count, int start, Match match) {
  if (count == 0) return -1;
  // Begins after `start`, which is tried last: start 2 of 5 visits 3, 4, 0, 1, 2. The remainder
  // below wraps a start on the last item to 0.
  const int first = (start < 0 || start >= count) ? 0 : start + 1;
  for (int n = 0; n < count; ++n) {
    const int i = (first + n) % count;
    if (match(i)) return i;
  }
  return -1;
}

}  // namespace

int ListItems::Insert(int index, ListItem item) {
  if (index < 0 || index > Count()) index = Count();
  m_items.insert(m_items.begin() + index, std::move(item));
  return index;
}

int ListItems::SortedPlace(std::u16string_view text) const {
  const std::u16string key = FoldCase(text);
  // Stops at the first item that sorts later, so equal texts keep the order in which they were
  // added.
  const auto place =
      std::find_if(m_items.begin(), m_items.end(), [&](const ListItem& item) { return FoldCase(item.text) > key; });
  return static_cast<int>(place - m_items.begin());
}

int ListItems::Find(int start, std::u16string_view prefix, bool exact) const {
  return Search(Count(), start,
                [&](int i) { return exact ? EqualsNoCase(At(i).text, prefix) : StartsWithNoCase(At(i).text, prefix); });
}

int ListItems::FindData(int start, ULONG_PTR data) const {
  return Search(Count(), start, [&](int i) { return At(i).data == data; });
}

}  // namespace win::controls
