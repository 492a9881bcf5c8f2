/*
 * Runs MergeByGroupIndex on bare lists of group numbers, so the merge rule is checked without a
 * menu or a window. Where a group number occurs in both lists, the form's entries of that group
 * give way to the child's.
 */
#include <gtest/gtest.h>

#include "classlib/menus/MenuMerge.h"

namespace cl::test {
namespace {

TEST(MenuMerge, ChildGroupsReplaceTheFormsSameGroupsAndFallInByGroup) {
  struct Case {
    const char* what;
    // In these cases both lists hold their group numbers in ascending order, repeats allowed.
    std::vector<int> own, other;
    std::vector<TMergedEntry> expected;
  };
  // The number is a position in the entry's own list, not a group: with own {5, 9}, o1 is group 9.
  const TMergedEntry o0{false, 0}, o1{false, 1}, o2{false, 2}, o3{false, 3};
  const TMergedEntry c0{true, 0}, c1{true, 1}, c2{true, 2};
  const Case cases[] = {
      {"no child items", {0, 1, 9}, {}, {o0, o1, o2}},
      {"a child group between two of the form's", {0, 9}, {1}, {o0, c0, o1}},
      {"the child's group 2 replaces the form's group 2", {1, 2, 3}, {2}, {o0, c0, o2}},
      {"every form item of a replaced group goes", {1, 2, 2, 3}, {2, 2}, {o0, c0, c1, o3}},
      {"child groups above every form group come last", {0, 9}, {10, 11}, {o0, o1, c0, c1}},
      {"child groups below every form group come first", {5, 9}, {0}, {c0, o0, o1}},
      {"all form groups replaced", {0, 1}, {0, 1, 1}, {c0, c1, c2}},
      {"an empty form menu takes the child's", {}, {3, 4}, {c0, c1}},
  };
  for (const Case& c : cases) EXPECT_EQ(MergeByGroupIndex(c.own, c.other), c.expected) << c.what;
}

}  // namespace
}  // namespace cl::test
