#include <gtest/gtest.h>

#include "platform/system/SystemLocale.h"
#include "platform/window/Metrics.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace win {
namespace {

// The language comes from the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; only
// the language part counts, and a language merely beginning like a right-to-left one is not one.
TEST(SystemLocale, TheMiddleEasternMetricFollowsTheLanguageOfTheProcessLocale) {
  struct Case {
    const char *all, *messages, *lang;
    bool rightToLeft;
  } cases[] = {
      {"", "", "", false},
      {"", "", "ar_EG.UTF-8", true},
      {"", "", "he", true},
      {"", "", "fa_IR@latin", true},
      {"", "", "arn_CL.UTF-8", false},
      {"", "", "en_US.UTF-8", false},
      {"", "C", "he_IL.UTF-8", false},
      {"", "ur_PK.UTF-8", "en_GB.UTF-8", true},
      {"de_DE.UTF-8", "ar_SA.UTF-8", "yi_US.UTF-8", false},
      {"yi_US.UTF-8", "", "de_DE.UTF-8", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.all) + " / " + c.messages + " / " + c.lang);
    const test::ScopedEnv all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
    EXPECT_EQ(IsRightToLeftLocale(), c.rightToLeft);
    EXPECT_EQ(GetSystemMetrics(SM_MIDEASTENABLED), c.rightToLeft ? 1 : 0);
  }
}

}  // namespace
}  // namespace win
