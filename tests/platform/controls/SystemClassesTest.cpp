/*
 * Checks for each listed control class that it is found in another letter case without
 * registration, reports its own exact spelling and refuses registration under its name.
 */
#include <string>

#include "platform/system/CaseFold.h"
#include "tests/platform/controls/ControlTest.h"

namespace win::test {
namespace {

class SystemClasses : public ControlTest, public ::testing::WithParamInterface<const char16_t*> {};

TEST_P(SystemClasses, FoundWithoutCaseAndNamedExactly) {
  const std::u16string exact = GetParam();
  // Lookup and creation use the folded spelling, so the exact name read back later must come from
  // the class itself.
  const std::u16string upper = FoldCase(exact);
  WNDCLASSW info;
  ASSERT_TRUE(GetClassInfoW(nullptr, upper.c_str(), &info)) << "no registration needed, any case";
  EXPECT_TRUE(info.style & CS_GLOBALCLASS);
  const HWND hwnd = Make(upper.c_str(), u"", 0, {0, 0, 50, 20});
  ASSERT_TRUE(hwnd);
  char16_t name[32] = {};
  EXPECT_EQ(GetClassNameW(hwnd, name, 32), static_cast<int>(exact.size()));
  EXPECT_EQ(std::u16string(name), exact);
  WNDCLASSW mine;
  mine.lpfnWndProc = RecorderProc;
  mine.lpszClassName = exact.c_str();
  EXPECT_EQ(RegisterClassW(&mine), 0) << "a program cannot shadow a standard class";
}

INSTANTIATE_TEST_SUITE_P(Classes, SystemClasses, ::testing::Values(u"Button", u"Static", u"ScrollBar"),
                         [](const ::testing::TestParamInfo<const char16_t*>& info) {
                           std::string name;
                           // Narrowing loses nothing because the names are ASCII letters, which a
                           // test name may also contain.
                           for (const char16_t* p = info.param; *p; ++p) name += static_cast<char>(*p);
                           return name;
                         });

}  // namespace
}  // namespace win::test
