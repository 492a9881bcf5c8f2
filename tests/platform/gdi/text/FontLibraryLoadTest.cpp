#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/text/FontLibrary.h"

namespace win {
namespace {

// Everyone who asks while the load is under way waits for it and gets the one library, with the
// stand-ins the load was given, whose locator answers as one made on the asking thread does.
TEST(FontLibraryLoadTest, EveryoneWhoAsksDuringTheLoadGetsTheLoadedLibrary) {
  // A fresh process: no other test may have made the library already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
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
          std::exit(1);
        }
        for (const StandIns s : standIns)
          if (s != StandIns::MetricCompatible) {
            std::fprintf(stderr, "a library without the stand-ins\n");
            std::exit(1);
          }
        if (FontLibrary::Instance().StandInGeneration() != 1) {
          std::fprintf(stderr, "the stand-ins were set more than once\n");
          std::exit(1);
        }
        FontLocator here;
        const auto loaded = FontLibrary::Instance().Locator().Find("DejaVu Sans", 700, false);
        const auto own = here.Find("DejaVu Sans", 700, false);
        if (!loaded || !own || loaded->path != own->path || loaded->embolden != own->embolden) {
          std::fprintf(stderr, "the loaded locator answers differently\n");
          std::exit(1);
        }
        std::fprintf(stderr, "one library\n");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "one library");
}

}  // namespace
}  // namespace win
