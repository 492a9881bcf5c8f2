/*
 * Keeps strings with their objects in a vector and can hold them in sorted order. Changes to the
 * items are bracketed by Changing and Changed, which fire the events unless an update is open.
 * While the list is sorted, Add and IndexOf rely on the binary search in Find, which works only if
 * the items are ordered by the current CompareStrings rule.
 */
#include "classlib/StringList.h"

#include <algorithm>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/SysUtils.h"

namespace cl {

TStringList::TStringList(std::initializer_list<String> lines) {
  for (const String& line : lines) Add(line);
}

void TStringList::CheckIndex(int index, int limit) const {
  // Insert passes Count() + 1 as the limit, so that an index equal to Count() appends.
  if (index < 0 || index >= limit) IndexError(index);
}

String TStringList::Strings(int index) const {
  CheckIndex(index, Count());
  return m_items[static_cast<std::size_t>(index)].text;
}

TObject* TStringList::Objects(int index) const {
  CheckIndex(index, Count());
  return m_items[static_cast<std::size_t>(index)].object;
}

void TStringList::SetString(int index, const String& s) {
  if (m_sorted) throw EStringListError(SSortedListError);
  CheckIndex(index, Count());
  Changing();
  m_items[static_cast<std::size_t>(index)].text = s;
  Changed();
}

void TStringList::SetObject(int index, TObject* object) {
  CheckIndex(index, Count());
  Changing();
  m_items[static_cast<std::size_t>(index)].object = object;
  Changed();
}

// Does not check the index; callers pass a checked one or one they computed from the list.
void TStringList::InsertItem(int index, const String& s, TObject* object) {
  Changing();
  m_items.insert(m_items.begin() + index, Item{s, object});
  Changed();
}

void TStringList::Insert(int index, const String& s) {
  if (m_sorted) throw EStringListError(SSortedListError);
  CheckIndex(index, Count() + 1);
  InsertItem(index, s, nullptr);
}

int TStringList::Add(const String& s) {
  if (!m_sorted) {
    InsertItem(Count(), s, nullptr);
    return Count() - 1;
  }
  int index = 0;
  if (Find(s, index)) {
    // The index of the existing item is returned, so AddObject then puts its object on that item.
    // With dupAccept the new string goes in front of its equals.
    if (m_duplicates == dupIgnore) return index;
    if (m_duplicates == dupError) throw EStringListError(SDuplicateString);
  }
  InsertItem(index, s, nullptr);
  return index;
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count());
  Changing();
  m_items.erase(m_items.begin() + index);
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list fires no events.
  if (m_items.empty()) return;
  Changing();
  m_items.clear();
  Changed();
}

void TStringList::Exchange(int index1, int index2) {
  CheckIndex(index1, Count());
  CheckIndex(index2, Count());
  Changing();
  std::swap(m_items[static_cast<std::size_t>(index1)], m_items[static_cast<std::size_t>(index2)]);
  Changed();
}

int TStringList::CompareStrings(const String& a, const String& b) const {
  return m_caseSensitive ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

bool TStringList::Find(const String& s, int& index) const {
  // The first of equal items, so that IndexOf finds the earliest duplicate.
  int low = 0;
  int high = Count();
  while (low < high) {
    const int mid = low + (high - low) / 2;
    // Equal items move high down, so the search ends at the first match: for b in a, b, b, c, high
    // goes 4, 2, 1 and low ends at 1.
    if (CompareStrings(m_items[static_cast<std::size_t>(mid)].text, s) < 0)
      low = mid + 1;
    else
      high = mid;
  }
  // Set on failure too, as Add inserts at this index.
  index = low;
  return low < Count() && CompareStrings(m_items[static_cast<std::size_t>(low)].text, s) == 0;
}

int TStringList::IndexOf(const String& s) const {
  if (!m_sorted) return TStrings::IndexOf(s);
  int index = 0;
  return Find(s, index) ? index : -1;
}

void TStringList::Sort() {
  Changing();
  // A stable sort keeps equal strings in their earlier order.
  std::stable_sort(m_items.begin(), m_items.end(),
                   [this](const Item& a, const Item& b) { return CompareStrings(a.text, b.text) < 0; });
  Changed();
}

void TStringList::SetSorted(bool sorted) {
  if (sorted == m_sorted) return;
  // The flag changes after sorting, so event handlers run by Sort still see Sorted as false.
  if (sorted) Sort();
  m_sorted = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
  if (caseSensitive == m_caseSensitive) return;
  m_caseSensitive = caseSensitive;
  // The comparison rule has changed, and Find would miss items left in the old order.
  if (m_sorted) Sort();
}

// TStrings calls this while the update count is 0, before the first increment and after the last
// decrement, so both events pass the check in Changing and Changed.
void TStringList::SetUpdateState(bool updating) {
  if (updating)
    Changing();
  else
    Changed();
}

void TStringList::Changing() {
  if (UpdateCount() == 0) CallEvent(OnChanging, this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0) CallEvent(OnChange, this);
}

}  // namespace cl
