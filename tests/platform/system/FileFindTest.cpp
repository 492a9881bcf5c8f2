/*
 * Checks file searches and file attributes on drive paths against a real folder tree. The fixture
 * builds that tree in a temporary folder and points the drive variable at it, so that C: means its
 * drives/c folder. A helper runs a search from the first match to the closing of the handle and
 * returns the names, and the tests compare those names, the entry data and the last errors.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/FileFind.h"
#include "platform/system/LastError.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace win {
namespace {

namespace fs = std::filesystem;

class FileFind : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: the paths need the folder first, and
  // the variable is restored before the folder is removed.
  test::ScopedTempFolder m_folder;
  std::string m_c = m_folder / "drives/c";
  test::ScopedEnv m_env{"VESPERINE_DRIVES", m_folder / "drives"};

  void SetUp() override {
    fs::create_directories(m_c + "/Skins/Pulsar");
    for (const char* file : {"a.asz", "B.ASZ", "my.skin.asz", "readme", ".hidden", "Locked.txt"})
      std::ofstream(m_c + "/Skins/" + file) << "12345";
    // Taking away the write permission is what should make this file report
    // FILE_ATTRIBUTE_READONLY.
    fs::permissions(m_c + "/Skins/Locked.txt", fs::perms::owner_read);
  }

  // Names found for a pattern, or the error of FindFirstFileA.
  static std::vector<std::string> Find(const char* pattern, DWORD* error = nullptr) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    const HANDLE find = FindFirstFileA(pattern, &data);
    if (find == INVALID_HANDLE_VALUE) {
      // Read at once, before another call can replace it. A failed search has no handle to close.
      if (error) *error = GetLastError();
      return names;
    }
    // The first match is already in data when the search opens, so the name is taken before the
    // next one is asked for.
    do names.emplace_back(data.cFileName);
    while (FindNextFileA(find, &data));
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindClose(find));
    return names;
  }
};

TEST_F(FileFind, PatternsListMatchingNamesInCaseBlindOrder) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* pattern;
    Names names;
  };
  // Sorting by plain byte values would put "B.ASZ" ahead of "a.asz", as capitals come first. The
  // expected lists show letters compared without case.
  const Case cases[] = {
      {"C:\\Skins\\*.*", {".", "..", ".hidden", "a.asz", "B.ASZ", "Locked.txt", "my.skin.asz", "Pulsar", "readme"}},
      {"c:\\skins\\*.asz", {"a.asz", "B.ASZ", "my.skin.asz"}},
      {"C:\\Skins\\?.asz", {"a.asz", "B.ASZ"}},
      {"C:\\Skins\\readme.*", {"readme"}},  // "x.*" also names x itself
      {"C:\\Skins\\PULSAR", {"Pulsar"}},
      {"C:\\*", {"Skins"}},  // a root lists no "." or ".."
      {"C:\\Skins\\*skin*", {"my.skin.asz"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Find(c.pattern), c.names) << c.pattern;

  struct Missing {
    const char* pattern;
    DWORD error;
  };
  const Missing missing[] = {
      {"C:\\Skins\\*.png", ERROR_FILE_NOT_FOUND},
      {"C:\\Nowhere\\*.*", ERROR_PATH_NOT_FOUND},
      {"C:\\Skins\\", ERROR_FILE_NOT_FOUND},
  };
  for (const auto& m : missing) {
    DWORD error = 0;
    EXPECT_TRUE(Find(m.pattern, &error).empty()) << m.pattern;
    EXPECT_EQ(error, m.error) << m.pattern;
  }
}

TEST_F(FileFind, EntriesAndAttributesDescribeTheFiles) {
  WIN32_FIND_DATAA data;
  const HANDLE find = FindFirstFileA("C:\\Skins\\a.asz", &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(data.nFileSizeLow, 5u);
  EXPECT_EQ(data.nFileSizeHigh, 0u);
  EXPECT_NE(data.ftLastWriteTime.dwHighDateTime, 0u);
  // A pattern without wildcards matches one entry here, so the search is exhausted after the
  // first.
  EXPECT_FALSE(FindNextFileA(find, &data));
  EXPECT_TRUE(FindClose(find));
  // The first close ended the handle, so a second one must fail and not touch another search.
  EXPECT_FALSE(FindClose(find));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

  struct Case {
    const char* path;
    DWORD attributes;
  };
  const Case cases[] = {
      {"C:\\Skins", FILE_ATTRIBUTE_DIRECTORY},
      {"c:\\skins\\pulsar", FILE_ATTRIBUTE_DIRECTORY},
      {"C:\\Skins\\readme", FILE_ATTRIBUTE_ARCHIVE},
      {"C:\\Skins\\.hidden", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN},
      {"C:\\Skins\\locked.TXT", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY},
      {"C:\\Skins\\absent", INVALID_FILE_ATTRIBUTES},
  };
  for (const auto& c : cases) EXPECT_EQ(GetFileAttributesA(c.path), c.attributes) << c.path;
  // Depends on the absent file being the last row, since the error is the one its lookup left
  // behind.
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  // readme is a file, so a name below it fails on the path and not on the last part.
  EXPECT_EQ(GetFileAttributesA("C:\\Skins\\readme\\below"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

}  // namespace
}  // namespace win
