/*
 * Keeps an ordered list that owns its items and reports changes through one virtual call, Update.
 * Items come from the factory given to the constructor and get their back pointer and ID in
 * Insert, which Add and Assign also go through. Between BeginUpdate and EndUpdate reports are held
 * back, and one for the whole list follows when the count returns to zero.
 */
#include "classlib/Collection.h"

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "platform/ScopeGuard.h"

namespace cl {

int TCollectionItem::Index() const { return m_collection ? m_collection->IndexOf(this) : -1; }

void TCollectionItem::SetIndex(int index) {
  const int current = Index();
  if (current < 0 || index == current) return;
  m_collection->MoveItem(current, index);
  Changed(true);
}

TPersistent* TCollectionItem::GetOwner() const { return m_collection; }

void TCollectionItem::Changed(bool allItems) {
  if (m_collection) m_collection->Changed(allItems ? nullptr : this);
}

TCollection::TCollection(TItemClass itemClass, TPersistent* owner)
    : m_itemClass(std::move(itemClass)), m_owner(owner) {}

TCollection::~TCollection() {
  // Items may look at their collection while they go.
  m_updateCount = 1;
  while (!m_items.empty()) m_items.pop_back();
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError(Format(SListIndexError, {index}));
  return m_items[static_cast<std::size_t>(index)].get();
}

TCollectionItem* TCollection::Add() { return Insert(Count()); }

TCollectionItem* TCollection::Insert(int index) {
  if (index < 0 || index > Count()) throw EListError(Format(SListIndexError, {index}));
  std::unique_ptr<TCollectionItem> item = m_itemClass();
  TCollectionItem* added = item.get();
  added->m_collection = this;
  // The counter only grows, so the ID of a deleted item is not handed out again.
  added->m_id = m_nextId++;
  m_items.insert(m_items.begin() + index, std::move(item));
  Changed(nullptr);
  return added;
}

void TCollection::Delete(int index) {
  Items(index);  // checks the index
  std::unique_ptr<TCollectionItem> item = std::move(m_items[static_cast<std::size_t>(index)]);
  m_items.erase(m_items.begin() + index);
  // The item is already out of the list when it is freed, so Index gives -1 in its destructor, and
  // Update runs only once it is gone.
  item.reset();
  Changed(nullptr);
}

void TCollection::Clear() {
  if (m_items.empty()) return;
  BeginUpdate();
  while (!m_items.empty()) m_items.pop_back();
  EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int id) const {
  for (const auto& item : m_items)
    if (item->m_id == id) return item.get();
  return nullptr;
}

void TCollection::BeginUpdate() { ++m_updateCount; }

void TCollection::EndUpdate() {
  if (--m_updateCount == 0) Changed(nullptr);
}

void TCollection::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCollection*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  if (other == this) return;
  BeginUpdate();
  const win::ScopeGuard endUpdate([this] { EndUpdate(); });
  // Clear's own update pair nests inside this one (count 1, 2, 1), so Update does not run for the
  // emptied list.
  Clear();
  for (const auto& item : other->m_items) Add()->Assign(item.get());
}

void TCollection::Changed(TCollectionItem* item) {
  if (m_updateCount == 0) Update(item);
}

int TCollection::IndexOf(const TCollectionItem* item) const {
  for (std::size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].get() == item) return static_cast<int>(i);
  return -1;
}

void TCollection::MoveItem(int from, int to) {
  if (to < 0) to = 0;
  // The target counts places after the removal: with four items, moving 0 to 9 clamps to 3, the
  // end of the three that are left.
  if (to >= Count()) to = Count() - 1;
  std::unique_ptr<TCollectionItem> item = std::move(m_items[static_cast<std::size_t>(from)]);
  m_items.erase(m_items.begin() + from);
  m_items.insert(m_items.begin() + to, std::move(item));
}

}  // namespace cl
