/*
 * Checks the global atom table: string names that differ in case share one counted atom, which
 * goes with its last reference, while a name such as "#123" is the integer itself and outlives a
 * delete.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/system/Atoms.h"

namespace win {
namespace {

std::string NameOf(ATOM atom) {
  char buffer[300] = {};
  const UINT length = GlobalGetAtomNameA(atom, buffer, sizeof(buffer));
  return std::string(buffer, length);
}

TEST(Atoms, NamesAreCountedAndComparedWithoutCase) {
  const ATOM atom = GlobalAddAtomA("WndProcPtr0040000000000ABC");
  ASSERT_GE(atom, 0xC000);
  // Raises the count to two, so two deletes are needed below. The spelling of the first add is
  // kept.
  EXPECT_EQ(GlobalAddAtomW(u"wndprocptr0040000000000abc"), atom);
  EXPECT_EQ(GlobalFindAtomA("WNDPROCPTR0040000000000ABC"), atom);
  EXPECT_EQ(NameOf(atom), "WndProcPtr0040000000000ABC");

  EXPECT_EQ(GlobalDeleteAtom(atom), 0);
  EXPECT_EQ(GlobalFindAtomA("WndProcPtr0040000000000ABC"), atom) << "one reference is left";
  EXPECT_EQ(GlobalDeleteAtom(atom), 0);
  EXPECT_EQ(GlobalFindAtomA("WndProcPtr0040000000000ABC"), 0);
  EXPECT_EQ(GlobalDeleteAtom(atom), atom) << "an unknown atom is answered back";
  EXPECT_EQ(NameOf(atom), "");
}

TEST(Atoms, IntegerNamesAndBadNames) {
  EXPECT_EQ(GlobalAddAtomA("#123"), 123);
  EXPECT_EQ(GlobalFindAtomA("#123"), 123);
  EXPECT_EQ(GlobalDeleteAtom(123), 0);
  EXPECT_EQ(NameOf(123), "#123");
  // "#" with more than the integer range is an ordinary name.
  const ATOM big = GlobalAddAtomA("#99999");
  EXPECT_GE(big, 0xC000);
  GlobalDeleteAtom(big);
  EXPECT_EQ(GlobalAddAtomA(""), 0);
  // One character more than the 255 a name may have.
  EXPECT_EQ(GlobalAddAtomA(std::string(256, 'x').c_str()), 0);
  EXPECT_EQ(GlobalAddAtomA(nullptr), 0);
}

}  // namespace
}  // namespace win
