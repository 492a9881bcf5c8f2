#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/text/FontLibrary.h"

namespace win {
namespace {

// What the child of the test below checks; everything it made is freed by the time it answers.
// 0 when all is well, else 1 with the reason on the standard error.
int CheckEveryoneGetsTheLoadedLibrary() {
  FontLibrary::LoadInBackground(StandIns::MetricCompatible);
  std::vector<FontLibrary*> seen(4);
  std::vector<StandIns> standIns(4);
  std::vector<std::thread> askers;
  for (std::size_t i = 0; i < seen.size(); ++i)
    askers.emplace_back([&, i] {
      seen[i] = &FontLibrary::Instance();
      standIns[i] = seen[i]->StandInsInUse();
    });
  for (auto& asker : askers) asker.join();
  const std::set<FontLibrary*> libraries(seen.begin(), seen.end());
  if (libraries.size() != 1 || *libraries.begin() != &FontLibrary::Instance()) {
    std::fprintf(stderr, "more than one library\n");
    return 1;
  }
  for (const StandIns s : standIns)
    if (s != StandIns::MetricCompatible) {
      std::fprintf(stderr, "a library without the stand-ins\n");
      return 1;
    }
  if (FontLibrary::Instance().StandInGeneration() != 1) {
    std::fprintf(stderr, "the stand-ins were set more than once\n");
    return 1;
  }
  FontLocator here;
  const auto loaded = FontLibrary::Instance().Locator().Find("DejaVu Sans", 700, false);
  const auto own = here.Find("DejaVu Sans", 700, false);
  if (!loaded || !own || loaded->path != own->path || loaded->embolden != own->embolden) {
    std::fprintf(stderr, "the loaded locator answers differently\n");
    return 1;
  }
  std::fprintf(stderr, "one library\n");
  return 0;
}

// Everyone who asks while the load is under way waits for it and gets the one library, with the
// stand-ins the load was given, whose locator answers as one made on the asking thread does.
TEST(FontLibraryLoadTest, EveryoneWhoAsksDuringTheLoadGetsTheLoadedLibrary) {
  // A fresh process: no other test may have made the library already. The child ends through exit
  // once what the check made is gone (a locator of its own included), so that the leak check at the
  // end of a sanitized child finds only what the process keeps till its end, and that freed.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(CheckEveryoneGetsTheLoadedLibrary()), ::testing::ExitedWithCode(0), "one library");
}

}  // namespace
}  // namespace win
