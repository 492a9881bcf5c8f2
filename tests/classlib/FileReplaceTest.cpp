// Replacing a file whole: whatever stops the writer, the old file or the new one stands.
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "classlib/FileReplace.h"
#include "classlib/FileUtils.h"
#include "tests/classlib/TempDir.h"
#include "tests/platform/system/ChildProcess.h"

namespace cl {
namespace {

const std::string kOld = "http://old.example/a.xml\r\nhttp://old.example/b.xml\r\n";
const std::string kNew = "http://new.example/one.xml\r\nhttp://new.example/two.xml\r\nhttp://new.example/3.xml\r\n";

// Where a child process is killed while it saves.
enum class KillAt { Bytes, Flush, Rename, AfterRename };

// The real calls, with a SIGKILL at the chosen point (after `bytes` bytes for KillAt::Bytes).
KillAt g_killAt;
// Byte budget for KillAt::Bytes, counted down by KillingWrite. SaveAndDie sets it inside the child
// before the save starts.
std::size_t g_bytesLeft;
// Zero means no limit. Any other value caps each write, which forces the saving code to go on
// after short writes.
std::size_t g_writeChunk = 0;

// Lets the budget through and kills on the next call. With a budget of 3, the first call is cut to
// 3 bytes and the second raises SIGKILL before it writes. What ::write reports is subtracted, not
// what was asked, so the number of bytes on disk at the kill is exact.
ssize_t KillingWrite(int fd, const void* data, size_t size) {
  if (g_killAt == KillAt::Bytes && g_bytesLeft == 0) raise(SIGKILL);
  if (g_killAt == KillAt::Bytes) size = std::min(size, g_bytesLeft);
  if (g_writeChunk) size = std::min(size, g_writeChunk);
  const ssize_t written = ::write(fd, data, size);
  if (written > 0 && g_killAt == KillAt::Bytes) g_bytesLeft -= static_cast<std::size_t>(written);
  return written;
}
int KillingFsync(int fd) {
  if (g_killAt == KillAt::Flush) raise(SIGKILL);
  return ::fsync(fd);
}
// Has a kill point on each side of the real rename: before it the old name must still hold the old
// data, after it the new data must already be in place.
int KillingRename(const char* from, const char* to) {
  if (g_killAt == KillAt::Rename) raise(SIGKILL);
  const int result = ::rename(from, to);
  if (g_killAt == KillAt::AfterRename) raise(SIGKILL);
  return result;
}

// Saves kNew in a child process that is killed at the point given; the child's exit.
int SaveAndDie(const std::string& path, KillAt at, std::size_t bytes) {
  // The fork gives the child its own copy of the globals and of the call table, so setting them
  // here changes nothing in the test process.
  win::test::ForkedChild child([&] {
    g_killAt = at;
    g_bytesLeft = bytes;
    FileReplaceCalls() = {KillingWrite, KillingFsync, KillingRename};
    return ReplaceFileContents(path, kNew);
  });
  // A child ended by a signal is reported as the negative signal number, which is why the callers
  // compare with -SIGKILL. A save that ran to its end would give the result of ReplaceFileContents
  // instead.
  return child.Wait();
}

TEST(FileReplaceTest, AKillAtAnyPointOfTheSaveLeavesTheOldListOrTheNewOneWhole) {
  TempDir dir;
  const std::string path = dir.File("feeds.txt");
  struct Point {
    KillAt at;
    std::size_t bytes;
    // A reference is enough, since kOld and kNew outlive the points.
    const std::string& expected;
  };
  std::vector<Point> points;
  // kNew has 82 bytes, so the budgets run from 0 to 81. A budget of 82 would let the whole text
  // through and the write kill might not fire.
  for (std::size_t n = 0; n < kNew.size(); ++n) points.push_back({KillAt::Bytes, n, kOld});
  points.push_back({KillAt::Flush, 0, kOld});
  points.push_back({KillAt::Rename, 0, kOld});
  points.push_back({KillAt::AfterRename, 0, kNew});
  for (const Point& point : points) {
    SCOPED_TRACE(testing::Message() << "kill point " << static_cast<int>(point.at) << ", byte " << point.bytes);
    // Puts the old list back for each point. Whatever a killed child left beside it stays in the
    // folder, so later saves have to cope with that too.
    dir.Write("feeds.txt", kOld);
    ASSERT_EQ(SaveAndDie(path, point.at, point.bytes), -SIGKILL);
    EXPECT_EQ(dir.Read("feeds.txt"), point.expected);
  }
}

TEST(FileReplaceTest, AKillDuringTheFirstSaveLeavesNoListOrAWholeOne) {
  TempDir dir;
  const std::string path = dir.File("feeds.txt");
  // The budgets are 0, 41 and 81 of the 82 bytes: nothing, half, and one byte short. With no
  // earlier file, the name must stay absent until the rename.
  for (std::size_t n : {std::size_t{0}, kNew.size() / 2, kNew.size() - 1}) {
    std::filesystem::remove(path);
    ASSERT_EQ(SaveAndDie(path, KillAt::Bytes, n), -SIGKILL);
    EXPECT_FALSE(std::filesystem::exists(path)) << "killed after " << n << " bytes";
  }
  ASSERT_EQ(SaveAndDie(path, KillAt::AfterRename, 0), -SIGKILL);
  EXPECT_EQ(dir.Read("feeds.txt"), kNew);
}

// A disk that fills up part way, or refuses the flush or the rename.
int g_failingCall;  // 0 write, 1 fsync, 2 rename
// Fails on the second call, after at most 7 bytes have really been written, so the error arrives
// with a partial file on disk. The static flag is set back before the failure, so a later save
// would start the same sequence again.
ssize_t FullDiskWrite(int fd, const void* data, size_t size) {
  if (g_failingCall != 0) return ::write(fd, data, size);
  static bool first = true;
  if (std::exchange(first, false)) return ::write(fd, data, std::min<size_t>(size, 7));
  first = true;
  errno = ENOSPC;
  return -1;
}
int FailingFsync(int fd) {
  if (g_failingCall != 1) return ::fsync(fd);
  errno = EIO;
  return -1;
}
int FailingRename(const char* from, const char* to) {
  if (g_failingCall != 2) return ::rename(from, to);
  errno = EACCES;
  return -1;
}

TEST(FileReplaceTest, AFailedSaveAnswersTheReasonKeepsTheOldFileAndLeavesNothingBeside) {
  TempDir dir;
  // A copy, not a reference: the table is overwritten below and has to be restored from it.
  const TFileReplaceCalls real = FileReplaceCalls();
  struct Case {
    int failing;
    int error;
  };
  // One call fails per case and the others go through to the system. In the EACCES case the data
  // is therefore written and flushed before the rename is refused.
  for (const Case& c : {Case{0, ENOSPC}, Case{1, EIO}, Case{2, EACCES}}) {
    SCOPED_TRACE(c.failing);
    dir.Write("feeds.txt", kOld);
    g_failingCall = c.failing;
    FileReplaceCalls() = {FullDiskWrite, FailingFsync, FailingRename};
    EXPECT_EQ(ReplaceFileContents(dir.File("feeds.txt"), kNew), c.error);
    // Restored before the checks, so the replaced calls are in force for the save alone.
    FileReplaceCalls() = real;
    EXPECT_EQ(dir.Read("feeds.txt"), kOld);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")), {}), 1) << "no file left beside";
  }
  EXPECT_EQ(SystemErrorText(ENOSPC), "There is not enough space on the disk");
}

TEST(FileReplaceTest, ShortWritesPermissionsAndLinksSurviveTheReplacement) {
  TempDir dir;
  dir.Write("real.txt", kOld);
  ASSERT_EQ(::chmod(dir.File("real.txt").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir.File("real.txt"), dir.File("feeds.txt"));
  const TFileReplaceCalls real = FileReplaceCalls();
  // KillingWrite acts on KillAt::Bytes alone, and KillingRename, which would act on this value, is
  // not installed here.
  g_killAt = KillAt::AfterRename;  // no kill inside this process: only the short writes
  // At 5 bytes a call, the 82 bytes of kNew need 17 writes, the last one of 2 bytes.
  g_writeChunk = 5;
  FileReplaceCalls().write = KillingWrite;
  EXPECT_EQ(ReplaceFileContents(dir.File("feeds.txt"), kNew), 0);
  FileReplaceCalls() = real;
  g_writeChunk = 0;
  // Renaming over the link itself would turn feeds.txt into a plain file and leave real.txt with
  // the old list. The link has to be followed first.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("feeds.txt")));
  EXPECT_EQ(dir.Read("real.txt"), kNew);
  struct stat info {};
  ASSERT_EQ(::stat(dir.File("real.txt").c_str(), &info), 0);
  // The mask drops the file type bits, leaving the permissions set by chmod above.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // A folder under the name is no file to replace.
  std::filesystem::create_directory(dir.File("folder"));
  EXPECT_EQ(ReplaceFileContents(dir.File("folder"), kNew), EISDIR);
}

}  // namespace
}  // namespace cl
