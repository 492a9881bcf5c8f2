/*
 * Checks that handles from tables of different kinds differ, and that a removed handle stays dead:
 * it is no longer found, cannot be removed again and is not given to the next entry.
 */
#include <gtest/gtest.h>

#include "platform/HandleTable.h"
#include "platform/Types.h"

namespace win {
namespace {

TEST(HandleTable, HandlesAreNeverReusedAndDeadHandlesAreNotFound) {
  HandleTable<HWND, int> windows;
  HandleTable<HBRUSH, int> brushes;
  const HWND first = windows.Add(std::make_unique<int>(1));
  const HBRUSH brush = brushes.Add(std::make_unique<int>(2));
  EXPECT_NE(static_cast<const void*>(first), static_cast<const void*>(brush));
  EXPECT_EQ(*windows.Remove(first), 1);
  EXPECT_EQ(windows.Find(first), nullptr);
  EXPECT_EQ(windows.Remove(first), nullptr);
  const HWND second = windows.Add(std::make_unique<int>(3));
  EXPECT_NE(first, second);
  EXPECT_EQ(brushes.Find(first), nullptr) << "a handle of another kind must not be found";
}

}  // namespace
}  // namespace win
