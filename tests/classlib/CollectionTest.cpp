/*
 * Checks a collection that creates and owns its items: their order, their ids, the copying between
 * collections and the change reports. A small item class carries a name, and a collection class
 * records each Update call, so a test can compare both the order of names and the exact reports.
 * An item reports through its collection, which holds the reports back between BeginUpdate and
 * EndUpdate.
 */
#include <vector>

#include <gtest/gtest.h>

#include "classlib/Collection.h"
#include "classlib/Exceptions.h"

using namespace cl;

namespace {

class TNamedItem : public TCollectionItem {
  CL_CLASS(TNamedItem, TCollectionItem)
 public:
  String name;

  // Passing false reports a change of this item alone, so Update receives the item and not null.
  void SetNameAndTell(const String& value) {
    name = value;
    Changed(false);
  }
  void Assign(const TPersistent* source) override {
    if (const auto* other = dynamic_cast<const TNamedItem*>(source)) {
      name = other->name;
      return;
    }
    // A source of another class is left to the base class to deal with.
    TCollectionItem::Assign(source);
  }
};

// Records the Update calls it gets.
class TRecordingCollection : public TCollection {
  CL_CLASS(TRecordingCollection, TCollection)
 public:
  explicit TRecordingCollection(TPersistent* owner = nullptr) : TCollection(ItemClass<TNamedItem>(), owner) {}
  // Null stands for a change of the collection as a whole, another pointer for the one item that
  // changed. The items are not owned here.
  std::vector<TCollectionItem*> updates;

 protected:
  void Update(TCollectionItem* item) override { updates.push_back(item); }
};

std::vector<String> Names(const TCollection& c) {
  std::vector<String> names;
  for (int i = 0; i < c.Count(); ++i) names.push_back(c.ItemAs<TNamedItem>(i)->name);
  return names;
}

// An index follows the order and an id stays with its item. Items a, b, c get ids 0, 1, 2; moving
// a to the end gives b, c, a, and deleting the first removes id 1. The inserted item gets 3
// although 1 is free.
TEST(Collection, ItemsKeepTheirIdsAndMove) {
  TPersistent owner;
  TRecordingCollection collection(&owner);
  for (const char* n : {"a", "b", "c"}) static_cast<TNamedItem*>(collection.Add())->name = n;
  auto* first = collection.Items(0);
  EXPECT_EQ(first->ClassName(), "TNamedItem");
  EXPECT_EQ(first->Collection(), &collection);
  EXPECT_EQ(first->GetOwner(), &collection);
  EXPECT_EQ(collection.GetOwner(), &owner);

  first->SetIndex(2);
  EXPECT_EQ(Names(collection), (std::vector<String>{"b", "c", "a"}));
  EXPECT_EQ(first->Index(), 2);
  EXPECT_EQ(first->ID(), 0);
  collection.Delete(0);
  auto* inserted = static_cast<TNamedItem*>(collection.Insert(0));
  inserted->name = "new";
  EXPECT_EQ(inserted->ID(), 3);  // IDs are never reused
  EXPECT_EQ(collection.FindItemID(2)->Index(), 1);
  EXPECT_EQ(collection.FindItemID(1), nullptr);
  EXPECT_EQ(Names(collection), (std::vector<String>{"new", "c", "a"}));
  EXPECT_THROW(collection.Items(3), EListError);
  EXPECT_THROW(collection.Insert(4), EListError);
}

TEST(Collection, UpdateRunsPerChangeOrOnceAfterAnUpdate) {
  TRecordingCollection collection;
  auto* item = static_cast<TNamedItem*>(collection.Add());
  item->SetNameAndTell("x");
  EXPECT_EQ(collection.updates, (std::vector<TCollectionItem*>{nullptr, item}));
  collection.updates.clear();
  collection.BeginUpdate();
  collection.Add();
  // Three different changes fall between BeginUpdate and EndUpdate, and a single report with null
  // must stand for them. The item is gone after Clear, so it is not used again.
  item->SetNameAndTell("y");
  collection.Clear();
  EXPECT_TRUE(collection.updates.empty());
  collection.EndUpdate();
  EXPECT_EQ(collection.updates, std::vector<TCollectionItem*>{nullptr});
}

TEST(Collection, AssignCopiesItemsThroughTheirAssign) {
  TRecordingCollection source, target;
  for (const char* n : {"p", "q"}) static_cast<TNamedItem*>(source.Add())->name = n;
  // The target starts with an item of its own, which must be replaced and not kept beside the
  // copies.
  target.Add();
  target.updates.clear();
  target.Assign(&source);
  EXPECT_EQ(Names(target), (std::vector<String>{"p", "q"}));
  EXPECT_EQ(target.updates, std::vector<TCollectionItem*>{nullptr});

  TPersistent other;
  EXPECT_THROW(target.Assign(&other), EConvertError);
}

}  // namespace
