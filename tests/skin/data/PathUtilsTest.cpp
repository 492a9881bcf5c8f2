/*
 * Checks that NormalDir ends a folder with a backslash, takes a single letter as a drive and
 * leaves an empty path empty.
 */
#include <gtest/gtest.h>

#include "skin/data/PathUtils.h"

namespace skin::test {

namespace {

TEST(PathUtils, NormalDir) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},      {"c:\\skins\\", "c:\\skins\\"}, {"c:/skins/", "c:/skins\\"},
      {"d", "d:\\"}, {"skins", "skins\\"},           {"/", "\\"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(NormalDir(in), out) << in;
}

}  // namespace

}  // namespace skin::test
