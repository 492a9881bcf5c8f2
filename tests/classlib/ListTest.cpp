/*
 * Checks the pointer list through its editing calls and its range errors. One list is changed step
 * by step, so each expected content depends on the calls before it. Null is an ordinary entry that
 * can be stored, searched for and counted until Pack drops it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/List.h"

using namespace cl;

namespace {

// Copies the pointers out by index, nulls included, so a whole list can be compared at once.
std::vector<void*> Items(const TList& list) {
  std::vector<void*> items;
  for (int i = 0; i < list.Count(); ++i) items.push_back(list.Items(i));
  return items;
}

TEST(List, KeepsOrderAndNilEntries) {
  int a = 0, b = 0, c = 0;
  TList list;
  list.Add(&a);
  list.Add(nullptr);
  list.Add(&b);
  list.Insert(0, &c);
  EXPECT_EQ(Items(list), (std::vector<void*>{&c, &a, nullptr, &b}));
  EXPECT_EQ(list.IndexOf(&b), 3);
  EXPECT_EQ(list.IndexOf(nullptr), 2);
  // Moving the last entry to the front gives b, c, a, null; exchanging places 1 and 2 then gives
  // b, a, c, null.
  list.Move(3, 0);
  list.Exchange(1, 2);
  EXPECT_EQ(Items(list), (std::vector<void*>{&b, &a, &c, nullptr}));
  // Remove answers the index the entry had, or -1, while Extract answers the pointer itself, or
  // null.
  EXPECT_EQ(list.Remove(&a), 1);
  EXPECT_EQ(list.Remove(&a), -1);
  EXPECT_EQ(list.Extract(&c), &c);
  EXPECT_EQ(list.Extract(&c), nullptr);
  // Two entries are left here, b and null. Growing to 4 fills the new places with null.
  list.SetCount(4);
  EXPECT_EQ(Items(list), (std::vector<void*>{&b, nullptr, nullptr, nullptr}));
  list.Pack();
  EXPECT_EQ(Items(list), std::vector<void*>{&b});
  EXPECT_EQ(list.ItemAs<int>(0), &b);
  EXPECT_EQ(list.First(), list.Last());
}

TEST(List, IndexErrorsNameTheIndex) {
  // With a single entry, index 1 is already past the end.
  TList list;
  list.Add(nullptr);
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { list.Items(1); }, "List index out of bounds (1)"},
      {[&] { list.SetItem(-1, nullptr); }, "List index out of bounds (-1)"},
      {[&] { list.Insert(2, nullptr); }, "List index out of bounds (2)"},
      {[&] { list.Delete(1); }, "List index out of bounds (1)"},
      {[&] { list.Move(0, 1); }, "List index out of bounds (1)"},
      {[&] { list.SetCount(-1); }, "List count out of bounds (-1)"},
  };
  for (const auto& [call, message] : cases) {
    SCOPED_TRACE(message);
    try {
      call();
      ADD_FAILURE() << "no exception";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), message);
    }
  }
  // None of the refused calls may have changed the list.
  EXPECT_EQ(list.Count(), 1);
  TList empty;
  EXPECT_THROW(empty.Last(), EListError);
}

}  // namespace
