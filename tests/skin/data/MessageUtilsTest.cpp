/*
 * Checks that MakeMessage carries its numbers over unchanged and that GetApplicationPath names the
 * running program's folder.
 */
#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/FileUtils.h"
#include "skin/data/MessageUtils.h"
#include "skin/data/PathUtils.h"

namespace skin::test {

namespace {

TEST(MessageUtils, MakeMessageKeepsEveryFieldAndRejectsANegativeNumber) {
  // 0x00370001 splits into a high word of 0x37 and a low word of 1.
  const auto m = MakeMessage(0xA100, 0x00370001, -5, 42);
  EXPECT_EQ(m.Msg, 0xA100u);
  EXPECT_EQ(m.WParamHi(), 0x37);
  EXPECT_EQ(m.WParamLo(), 1);
  EXPECT_EQ(m.LParam, -5);
  EXPECT_EQ(m.Result, 42);
  EXPECT_THROW(MakeMessage(-1, 0, 0, 0), cl::ERangeError);
}

TEST(PathUtils, ApplicationPathIsTheFolderOfTheProgramWithItsDelimiter) {
  const std::string path = GetApplicationPath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), '\\');
  // The path already ends in its delimiter, so the file name is appended directly.
  EXPECT_TRUE(cl::FileExists(path + "skin_data_tests")) << path;
}

}  // namespace

}  // namespace skin::test
