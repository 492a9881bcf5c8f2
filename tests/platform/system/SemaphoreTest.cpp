/*
 * Checks named semaphores as a program uses them to find out whether another instance is running:
 * creating a name that is already held succeeds but sets ERROR_ALREADY_EXISTS. The name is held by
 * a lock file in the runtime folder, and the kernel drops the lock when its process dies. The
 * tests cover holders in the same process and in forked children, bad requests, and the folder for
 * the lock files. The fixture points the runtime folder at a temporary one, so names held by other
 * programs do not interfere.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/LastError.h"
#include "platform/system/Semaphore.h"
#include "tests/platform/system/ChildProcess.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace win {
namespace {

class Semaphores : public ::testing::Test {
 protected:
  test::ScopedTempFolder m_folder;
  test::ScopedEnv m_runtime{"XDG_RUNTIME_DIR", m_folder.Path()};

  // Creates the semaphore as the program does and answers the last error (or -1 for no handle).
  static long long CreateAndReport(const char* name, HANDLE* keep = nullptr) {
    SetLastError(ERROR_ACCESS_DENIED);  // stale: a new object must reset it
    const HANDLE handle = CreateSemaphoreA(nullptr, 0, 1, name);
    if (!handle) return -1;
    // Read before CloseHandle, which may set an error of its own.
    const DWORD error = GetLastError();
    // With keep the caller owns the handle and must close it, and the name stays held until then.
    // Without it the handle is closed here, so the call only probes the name. When creation fails,
    // keep is left unwritten.
    if (keep)
      *keep = handle;
    else
      CloseHandle(handle);
    return error;
  }
};

TEST_F(Semaphores, ASecondCreateInThisProcessFindsTheFirstUntilItIsClosed) {
  HANDLE first = nullptr;
  ASSERT_EQ(CreateAndReport("PROGRAM_NAME", &first), ERROR_SUCCESS);
  HANDLE second = nullptr;
  EXPECT_EQ(CreateAndReport("PROGRAM_NAME", &second), ERROR_ALREADY_EXISTS);
  // Both handles refer to the same name, but each is separate and has to be closed separately.
  EXPECT_NE(first, second);
  EXPECT_EQ(CreateAndReport("Local\\PROGRAM_NAME"), ERROR_ALREADY_EXISTS) << "the local namespace is the only one";
  EXPECT_EQ(CreateAndReport("program_name"), ERROR_SUCCESS) << "names are case-sensitive";
  EXPECT_TRUE(CloseHandle(first));
  EXPECT_EQ(CreateAndReport("PROGRAM_NAME"), ERROR_ALREADY_EXISTS) << "one handle still holds it";
  EXPECT_TRUE(CloseHandle(second));
  // Succeeds as new because the last handle was closed just above; the probes in between closed
  // their own.
  EXPECT_EQ(CreateAndReport("PROGRAM_NAME"), ERROR_SUCCESS);
  EXPECT_FALSE(CloseHandle(second));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

// One pipe reports the child's state to the test and the other holds the child back, so the order
// of events depends on these reads and writes and not on timing.
TEST_F(Semaphores, AnotherProcessHoldsTheNameUntilItDies) {
  int ready[2];
  int release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  test::ForkedChild holder([&] {
    const HANDLE handle = CreateSemaphoreA(nullptr, 0, 1, "Shared \xE9 name");
    // The child must be the creator of the name; finding it already taken counts as a failure.
    const char status = handle && GetLastError() == ERROR_SUCCESS ? 'y' : 'n';
    if (write(ready[1], &status, 1) != 1) return 1;
    char wait = 0;
    if (read(release[0], &wait, 1) != 1) return 2;  // blocks until the test ends it
    return 0;
  });
  ASSERT_TRUE(holder.Started());
  char status = 0;
  // Waits until the child has made its semaphore. Probing earlier could find the name still free.
  ASSERT_EQ(read(ready[0], &status, 1), 1);
  ASSERT_EQ(status, 'y');

  HANDLE seen = nullptr;
  EXPECT_EQ(CreateAndReport("Shared \xE9 name", &seen), ERROR_ALREADY_EXISTS);
  // The child is blocked in its read, so it dies without closing the handle. Only the end of the
  // process can release its lock.
  holder.Kill();
  // Waiting for the end comes before the next probes, so the dead child's lock is gone by then.
  // The result is the negated number of the signal.
  EXPECT_EQ(holder.Wait(), -SIGKILL);
  // This process still holds it through its own handle, as a second program instance would.
  EXPECT_EQ(CreateAndReport("Shared \xE9 name"), ERROR_ALREADY_EXISTS);
  CloseHandle(seen);
  EXPECT_EQ(CreateAndReport("Shared \xE9 name"), ERROR_SUCCESS) << "the kernel let go of the dead holder's lock";

  // And the other way round: a process started before the name was taken finds it afterwards.
  char go = 0;
  // Uses the release pipe again, which works because the first child is dead and cannot take the
  // byte meant for this one.
  test::ForkedChild later([&] {
    if (read(release[0], &go, 1) != 1) return 2;
    // Exits with 0 only if it got a handle and was told that the name exists. The handle goes with
    // the process.
    return CreateSemaphoreA(nullptr, 0, 1, "Parent held") && GetLastError() == ERROR_ALREADY_EXISTS ? 0 : 1;
  });
  ASSERT_TRUE(later.Started());
  HANDLE mine = nullptr;
  // The name must be taken before the byte is written, since the child tries to create it as soon
  // as it can read.
  ASSERT_EQ(CreateAndReport("Parent held", &mine), ERROR_SUCCESS);
  ASSERT_EQ(write(release[1], "g", 1), 1);
  EXPECT_EQ(later.Wait(), 0);
  CloseHandle(mine);
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

TEST_F(Semaphores, InvalidRequestsAndUnnamedSemaphores) {
  struct Case {
    LONG initial;
    LONG maximum;
    const char* name;
    DWORD error;
  };
  // The counts must satisfy 0 <= initial <= maximum with a maximum of at least 1, and a backslash
  // is refused inside a name that has no namespace in front.
  const Case cases[] = {
      {0, 0, "zero maximum", ERROR_INVALID_PARAMETER},
      {2, 1, "initial above maximum", ERROR_INVALID_PARAMETER},
      {-1, 1, "negative initial", ERROR_INVALID_PARAMETER},
      {0, 1, "a\\b", ERROR_BAD_PATHNAME},
  };
  for (const auto& c : cases) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(CreateSemaphoreA(nullptr, c.initial, c.maximum, c.name), nullptr) << c.name;
    EXPECT_EQ(GetLastError(), c.error) << c.name;
  }
  // One character over the limit; a name of exactly MAX_PATH is accepted further down.
  const std::string tooLong(MAX_PATH + 1, 'n');
  EXPECT_EQ(CreateSemaphoreA(nullptr, 0, 1, tooLong.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_FILENAME_EXCED_RANGE);

  // Unnamed semaphores are private: two of them never meet.
  const HANDLE a = CreateSemaphoreA(nullptr, 0, 1, nullptr);
  // The failed call above left ERROR_FILENAME_EXCED_RANGE, so success here shows that creating the
  // semaphore reset the last error.
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  const HANDLE b = CreateSemaphoreW(nullptr, 0, 1, u"");
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  EXPECT_NE(a, b);
  EXPECT_TRUE(CloseHandle(a));
  EXPECT_TRUE(CloseHandle(b));

  // A long name still gets its own lock file.
  const std::string longName(MAX_PATH, '\xE9');
  // At 260 bytes the name is longer than the 255 that Linux file systems commonly allow for a file
  // name, so it cannot appear unchanged in that of the lock file.
  EXPECT_EQ(CreateAndReport(longName.c_str()), ERROR_SUCCESS);
  EXPECT_EQ(CreateAndReport((longName.substr(1) + "x").c_str()), ERROR_SUCCESS);
}

TEST_F(Semaphores, LockFilesLiveInAPrivateRuntimeFolder) {
  HANDLE handle = nullptr;
  ASSERT_EQ(CreateAndReport("Private", &handle), ERROR_SUCCESS);
  struct stat info {};
  ASSERT_EQ(stat((m_folder / "vesperine").c_str(), &info), 0);
  // The mask covers all permissions of group and others, so only the owner may enter the folder or
  // list it.
  EXPECT_EQ(info.st_mode & 077, 0u);
  EXPECT_TRUE(std::filesystem::exists(m_folder / "vesperine/sem-Private.lock"));
  CloseHandle(handle);

  // A runtime folder that is not a real folder of ours is refused, not followed.
  test::ScopedTempFolder elsewhere;
  test::ScopedEnv runtime("XDG_RUNTIME_DIR", elsewhere.Path());
  // The link leads to a folder that exists and is usable, so the refusal must come from its being
  // a link.
  std::filesystem::create_directory_symlink(m_folder.Path(), elsewhere / "vesperine");
  EXPECT_EQ(CreateSemaphoreA(nullptr, 0, 1, "Followed"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

}  // namespace
}  // namespace win
