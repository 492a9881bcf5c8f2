#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/StartupTrace.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace win::test {

namespace {

struct Line {
  std::string name;
  long long from = 0, to = 0;
};

// The file named by the variable gets one line per step as it ends, with the times the step began
// and ended; a mark inside a step lies between them.
TEST(StartupTrace, StepsAndMarksAreWrittenWithTheirTimes) {
  ScopedTempFolder folder;
  const ScopedEnv trace("VESPERINE_STARTUP_TRACE", folder / "trace");
  {
    const startup::Step outer("outer");
    startup::Mark("inner");
  }
  std::ifstream in(folder / "trace");
  std::vector<Line> lines;
  Line line;
  while (in >> line.name >> line.from >> line.to) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].name, "inner");
  EXPECT_EQ(lines[0].from, lines[0].to) << "a mark takes no time";
  EXPECT_EQ(lines[1].name, "outer");
  EXPECT_LE(lines[1].from, lines[0].from);
  EXPECT_GE(lines[1].to, lines[0].to);
}

}  // namespace

}  // namespace win::test
