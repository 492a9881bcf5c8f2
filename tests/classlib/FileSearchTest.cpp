/*
 * Checks file searching against real temporary folders: which entries an attribute filter lets
 * through, what a found record holds, and how a search ends. A search runs from FindFirst through
 * repeated FindNext to FindClose, and the record carries the handle between the calls. Results are
 * error codes, so both the normal end of a listing and a failed start are compared with system
 * error values.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "classlib/FileSearch.h"
#include "platform/system/LastError.h"

#include "TempDir.h"

using namespace cl;

namespace {

// Hands back in error the code that ended the search, from FindFirst or from the last FindNext.
// FindClose is reached only after a successful start. The set makes the comparison independent of
// the order in which the folder is read.
std::set<String> Listing(const String& pattern, Integer attr, Integer& error) {
  std::set<String> names;
  TSearchRec f;
  error = FindFirst(pattern, attr, f);
  if (error != 0) return names;
  do names.insert(f.Name);
  while ((error = FindNext(f)) == 0);
  FindClose(f);
  return names;
}

TEST(FileSearch, TheAttributeFilterAddsHiddenEntriesAndFolders) {
  TempDir dir;
  dir.Write("a.txt", "12345");
  dir.Write("b.dat", "");
  dir.Write(".hidden", "x");
  std::filesystem::create_directory(dir.File("Sub"));
  struct Case {
    const char* what;
    Integer attr;
    std::set<String> names;
  };
  // Attributes widen the result and do not narrow it: the two plain files are expected in every
  // row, even when folders or hidden entries are asked for.
  const Case cases[] = {
      {"plain files only", 0, {"a.txt", "b.dat"}},
      {"read-only and archive ask for nothing more", faReadOnly | faArchive, {"a.txt", "b.dat"}},
      {"hidden", faHidden, {"a.txt", "b.dat", ".hidden"}},
      {"folders", faDirectory, {".", "..", "Sub", "a.txt", "b.dat"}},
      {"everything", faAnyFile, {".", "..", "Sub", "a.txt", "b.dat", ".hidden"}},
  };
  for (const auto& c : cases) {
    // Starts at a value no row expects, so a code that was not set would show.
    Integer error = -1;
    EXPECT_EQ(Listing(dir.File("*.*"), c.attr, error), c.names) << c.what;
    EXPECT_EQ(error, static_cast<Integer>(win::ERROR_NO_MORE_FILES)) << c.what;
  }
}

TEST(FileSearch, RecordDescribesTheFile) {
  TempDir dir;
  dir.Write("a.txt", "12345");
  TSearchRec f;
  ASSERT_EQ(FindFirst(dir.File("a.*"), faAnyFile, f), 0);
  EXPECT_EQ(f.Name, "a.txt");
  EXPECT_EQ(f.Size, 5);
  EXPECT_EQ(f.Attr & faDirectory, 0);
  // The year sits in the top seven bits of the DOS date and time, counted from 1980. The unsigned
  // cast keeps the shift from dragging in a sign bit.
  const unsigned year = 1980 + (static_cast<unsigned>(f.Time) >> 25);
  EXPECT_GE(year, 2020u);  // a file written just now has a real date
  FindClose(f);
  FindClose(f);  // a second close is harmless
  EXPECT_EQ(f.FindHandle, win::INVALID_HANDLE_VALUE);
}

TEST(FileSearch, NothingFoundGivesTheErrorAndLeavesNothingOpen) {
  TempDir dir;
  // Matches the third pattern below but is hidden, so that search finds an entry and then filters
  // it away.
  dir.Write(".only-hidden", "x");
  struct Case {
    const char* what;
    String pattern;
    Integer attr;
    win::DWORD error;
  };
  const Case cases[] = {
      {"no match", dir.File("*.png"), faAnyFile, win::ERROR_FILE_NOT_FOUND},
      {"missing folder", dir.File("none/*.*"), faAnyFile, win::ERROR_PATH_NOT_FOUND},
      {"only filtered entries", dir.File(".only*"), 0, win::ERROR_NO_MORE_FILES},
  };
  for (const auto& c : cases) {
    TSearchRec f;
    EXPECT_EQ(FindFirst(c.pattern, c.attr, f), static_cast<Integer>(c.error)) << c.what;
    EXPECT_EQ(f.FindHandle, win::INVALID_HANDLE_VALUE) << c.what;
    // The record stays usable after a failed start: going on with it reports the end of the
    // search.
    EXPECT_EQ(FindNext(f), static_cast<Integer>(win::ERROR_NO_MORE_FILES)) << c.what;
  }
}

}  // namespace
