#pragma once
// The items of a list box: texts (or bare data for owner-drawn lists without strings), item data,
// sorted insertion and the case-insensitive searches of LB_FINDSTRING and LB_FINDSTRINGEXACT.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

namespace win::controls {

struct ListItem {
  std::u16string text;
  ULONG_PTR data = 0;
};

class ListItems {
 public:
  int Count() const { return static_cast<int>(m_items.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  const ListItem& At(int index) const { return m_items[static_cast<std::size_t>(index)]; }
  ListItem& At(int index) { return m_items[static_cast<std::size_t>(index)]; }

  // index -1 or beyond the end appends; answers where the item went.
  int Insert(int index, ListItem item);
  // The place a sorted list gives a new text: after every item that does not sort after it.
  int SortedPlace(std::u16string_view text) const;
  void Erase(int index) { m_items.erase(m_items.begin() + index); }
  void Clear() { m_items.clear(); }

  // The first item after `start` (wrapping round; -1 searches from the top) whose text starts
  // with `prefix` (or equals it when `exact`), without regard to case; -1 when there is none.
  int Find(int start, std::u16string_view prefix, bool exact) const;
  // The same over item data, for lists without strings.
  int FindData(int start, ULONG_PTR data) const;

 private:
  std::vector<ListItem> m_items;
};

}  // namespace win::controls
