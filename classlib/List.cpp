/*
 * Keeps untyped pointers in a vector and checks positions before the vector is touched, so a bad
 * index raises EListError instead of reaching memory. Lookups by pointer go through IndexOf, and
 * Remove and Extract build on its -1 for an absent item.
 */
#include "classlib/List.h"

#include <algorithm>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"

namespace cl {

void TList::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit) throw EListError(Format(SListIndexError, {index}));
}

void TList::SetCount(int count) {
  if (count < 0) throw EListError(Format(SListCountError, {count}));
  m_items.resize(static_cast<std::size_t>(count), nullptr);
}

void* TList::Items(int index) const {
  CheckIndex(index, Count());
  return m_items[static_cast<std::size_t>(index)];
}

void TList::SetItem(int index, void* item) {
  CheckIndex(index, Count());
  m_items[static_cast<std::size_t>(index)] = item;
}

int TList::Add(void* item) {
  m_items.push_back(item);
  return Count() - 1;
}

void TList::Insert(int index, void* item) {
  // The limit is one past Count, so an index equal to Count appends: with 3 items, 0 to 3 are
  // accepted.
  CheckIndex(index, Count() + 1);
  m_items.insert(m_items.begin() + index, item);
}

void TList::Delete(int index) {
  CheckIndex(index, Count());
  m_items.erase(m_items.begin() + index);
}

int TList::Remove(void* item) {
  const int index = IndexOf(item);
  if (index >= 0) Delete(index);
  return index;
}

void* TList::Extract(void* item) { return Remove(item) >= 0 ? item : nullptr; }

int TList::IndexOf(const void* item) const {
  const auto it = std::find(m_items.begin(), m_items.end(), item);
  return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

void TList::Exchange(int index1, int index2) {
  CheckIndex(index1, Count());
  CheckIndex(index2, Count());
  std::swap(m_items[static_cast<std::size_t>(index1)], m_items[static_cast<std::size_t>(index2)]);
}

void TList::Move(int currentIndex, int newIndex) {
  if (currentIndex == newIndex) return;
  CheckIndex(newIndex, Count());
  // Items checks currentIndex, so both positions are known good before the erase. newIndex is the
  // place in the finished list: moving 0 to 2 in A B C D gives B C A D.
  void* item = Items(currentIndex);
  m_items.erase(m_items.begin() + currentIndex);
  m_items.insert(m_items.begin() + newIndex, item);
}

void TList::Pack() { std::erase(m_items, nullptr); }

}  // namespace cl
