/*
 * Checks the caption font height and the file icon lookup, the latter against real entries in a
 * temporary folder.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "classlib/graphics/Icon.h"
#include "skin/data/SystemInfo.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace skin::test {

namespace {

TEST(SystemInfo, CaptionFontHeightIsTheSystemsCaptionFont) { EXPECT_EQ(GetCaptionFontHeight(), -11); }

TEST(SystemInfo, FileIconsOfExistingFilesOnly) {
  win::test::ScopedTempFolder folder;
  std::ofstream(folder / "program") << "#!/bin/sh\n";
  ::chmod((folder / "program").c_str(), 0755);
  std::filesystem::create_directory(folder / "Sub");
  struct Case {
    const char* name;
    unsigned flags;
    int size;  // 0: no icon
  };
  // Flag 0 asks for the 32 pixel icon and flag 1 for the 16 pixel one. "Sub" exists but is a
  // folder, so it gets none, just like the missing name.
  const Case cases[] = {{"program", 0, 32}, {"program", 1, 16}, {"missing", 0, 0}, {"Sub", 0, 0}};
  for (const auto& c : cases) {
    const auto icon = GetFileIcon(folder / c.name, c.flags);
    EXPECT_EQ(icon ? icon->Width() : 0, c.size) << c.name << " " << c.flags;
  }
}

}  // namespace

}  // namespace skin::test
