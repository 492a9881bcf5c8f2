/*
 * Checks the file name helpers in two ways: as pure text work on paths with backslashes, slashes
 * and drive colons, and against a temporary folder for existence and deletion. The table runs each
 * name through the four extracting functions together, so their splits have to agree with each
 * other.
 */
#include <gtest/gtest.h>

#include "classlib/FileUtils.h"

#include "TempDir.h"

using namespace cl;

namespace {

struct NameCase {
  const char* name;
  const char* path;
  const char* dir;
  const char* file;
  // Runs from the last dot of the file part and includes the dot. A dot in a folder name does not
  // count, and .hidden is extension as a whole.
  const char* ext;
};

TEST(FileNames, SplitAtBackslashSlashOrDriveColon) {
  const NameCase cases[] = {
      {"C:\\Skins\\Pulsar.asz", "C:\\Skins\\", "C:\\Skins", "Pulsar.asz", ".asz"},
      {"C:\\Pulsar", "C:\\", "C:\\", "Pulsar", ""},
      {"C:a.b.c", "C:", "C:", "a.b.c", ".c"},
      {"feeds.txt", "", "", "feeds.txt", ".txt"},
      {"dir.d\\file", "dir.d\\", "dir.d", "file", ""},
      {"/tmp/x/y.png", "/tmp/x/", "/tmp/x", "y.png", ".png"},
      {"\\", "\\", "\\", "", ""},
      {".hidden", "", "", ".hidden", ".hidden"},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExtractFilePath(c.name), c.path);
    EXPECT_EQ(ExtractFileDir(c.name), c.dir);
    EXPECT_EQ(ExtractFileName(c.name), c.file);
    EXPECT_EQ(ExtractFileExt(c.name), c.ext);
  }
  EXPECT_EQ(ChangeFileExt("a\\b.old", ".new"), "a\\b.new");
  // The dot belongs to the folder, so there is no extension to replace and the new one is
  // appended.
  EXPECT_EQ(ChangeFileExt("a.d\\b", ".new"), "a.d\\b.new");
  EXPECT_EQ(ChangeFileExt("b.txt", ""), "b");
  EXPECT_EQ(IncludeTrailingPathDelimiter("C:\\Skins"), "C:\\Skins\\");
  EXPECT_EQ(IncludeTrailingPathDelimiter("C:\\Skins\\"), "C:\\Skins\\");
  EXPECT_EQ(IncludeTrailingPathDelimiter(""), "\\");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("C:\\Skins\\"), "C:\\Skins");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("x/"), "x");
}

TEST(FileNames, ExistenceTellsFilesFromDirectories) {
  TempDir dir;
  dir.Write("a.txt", "x");
  EXPECT_TRUE(FileExists(dir.File("a.txt")));
  EXPECT_FALSE(DirectoryExists(dir.File("a.txt")));
  EXPECT_TRUE(DirectoryExists(dir.File("")));
  // An existing folder is not a file, just as the file above is not a directory.
  EXPECT_FALSE(FileExists(dir.File("")));
  EXPECT_FALSE(FileExists(dir.File("b.txt")));
  EXPECT_FALSE(FileExists(""));
  EXPECT_TRUE(DeleteFile(dir.File("a.txt")));
  EXPECT_FALSE(FileExists(dir.File("a.txt")));
  EXPECT_FALSE(DeleteFile(dir.File("a.txt")));
}

}  // namespace
