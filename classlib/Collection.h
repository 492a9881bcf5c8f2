#pragma once
// TCollection: an owned, ordered set of items of one class, each with a lasting ID. A collection
// answers its owner (the component that stores it) as its GetOwner.
#include <functional>
#include <memory>
#include <vector>

#include "classlib/Persistent.h"

namespace cl {

class TCollection;

class TCollectionItem : public TPersistent {
  CL_CLASS(TCollectionItem, TPersistent)
 public:
  TCollection* Collection() const { return m_collection; }
  int ID() const { return m_id; }
  int Index() const;
  // Moves the item within its collection.
  void SetIndex(int index);
  virtual String DisplayName() const { return ClassName(); }
  TPersistent* GetOwner() const override;

 protected:
  // Tells the collection that this item (or, with allItems, every item) changed.
  void Changed(bool allItems);

 private:
  friend class TCollection;
  TCollection* m_collection = nullptr;
  int m_id = 0;
};

class TCollection : public TPersistent {
  CL_CLASS(TCollection, TPersistent)
 public:
  using TItemClass = std::function<std::unique_ptr<TCollectionItem>()>;
  template <typename Item>
  static TItemClass ItemClass() {
    return [] { return std::make_unique<Item>(); };
  }

  explicit TCollection(TItemClass itemClass, TPersistent* owner = nullptr);
  ~TCollection() override;

  int Count() const { return static_cast<int>(m_items.size()); }
  // EListError "List index out of bounds (%d)".
  TCollectionItem* Items(int index) const;
  template <typename Item>
  Item* ItemAs(int index) const {
    return static_cast<Item*>(Items(index));
  }

  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  void Clear();
  TCollectionItem* FindItemID(int id) const;

  // Update runs once, at the end of the outermost update.
  void BeginUpdate();
  void EndUpdate();

  // From another collection: its items, each copied through the item's Assign.
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override { return m_owner; }
  TPersistent* Owner() const { return m_owner; }
  int UpdateCount() const { return m_updateCount; }

 protected:
  // An item changed (nullptr: the whole collection). Not called while updating.
  virtual void Update(TCollectionItem*) {}

 private:
  friend class TCollectionItem;
  void Changed(TCollectionItem* item);
  int IndexOf(const TCollectionItem* item) const;
  void MoveItem(int from, int to);

  TItemClass m_itemClass;
  TPersistent* m_owner;
  std::vector<std::unique_ptr<TCollectionItem>> m_items;
  int m_nextId = 0;
  int m_updateCount = 0;
};

}  // namespace cl
