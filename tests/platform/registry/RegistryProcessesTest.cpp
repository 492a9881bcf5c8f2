/*
 * Checks that separate processes can share one registry store: the test itself, the regtool
 * program and forked children all work on the same SQLite file. The fixture puts that file in a
 * temporary folder and names it in VESPERINE_REGISTRY. One test passes values both ways between
 * direct calls and regtool, and another pins regtool's exit statuses. The last two fork writers
 * that race or get killed halfway, then count through a handle of the parent what reached the
 * store.
 */
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/registry/Registry.h"
#include "tests/platform/system/ChildProcess.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace win {
namespace {

const std::string kRegTool = VESP_BINARY_DIR "/tools/regtool/regtool";

class RegistryProcesses : public ::testing::Test {
 protected:
  // Declaration order matters: m_database is built from m_folder, and m_env from m_database.
  // Destruction runs the other way, so m_env ends while the folder object still exists.
  test::ScopedTempFolder m_folder;
  std::string m_database = m_folder / "registry.sqlite3";
  test::ScopedEnv m_env{"VESPERINE_REGISTRY", m_database};

  // The list is taken by value so that the program's path can be put in front. Callers pass the
  // arguments alone, and an empty list runs the tool bare.
  static test::ProgramResult RegTool(std::vector<std::string> args) {
    args.insert(args.begin(), kRegTool);
    return test::RunProgram(args);
  }

  // A failure is recorded but does not stop the test. The caller owns the handle.
  static HKEY CreateKey(const char* path) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    return key;
  }

  // size goes in as the room available, 4 bytes, and comes back as the length of the data, so a
  // value of another type or length gives false.
  static bool ReadDword(HKEY key, const std::string& name, DWORD& value) {
    DWORD type = 0;
    DWORD size = sizeof value;
    return RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) ==
               ERROR_SUCCESS &&
           type == REG_DWORD && size == sizeof value;
  }

  static DWORD ValueCount(HKEY key) {
    DWORD values = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    return values;
  }
};

TEST_F(RegistryProcesses, RegToolReadsWhatTheProgramWroteAndTheProgramReadsWhatRegToolWrote) {
  HKEY key = CreateKey("Software\\Yahoo\\Pager\\profiles\\alice\\Custom Msgs");
  // In code page 1252, E9 is an accented e and 80 the euro sign. Regtool prints them as UTF-8, C3
  // A9 and E2 82 AC.
  const char text[] = "caf\xE9 \x80";  // code page 1252
  ASSERT_EQ(RegSetValueExA(key, "1_W", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text), ERROR_SUCCESS);
  const DWORD busy = 1;
  ASSERT_EQ(RegSetValueExA(key, "1_DND", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&busy), 4), ERROR_SUCCESS);
  const BYTE bytes[] = {'a', 'b', 0};
  ASSERT_EQ(RegSetValueExA(key, "1_bin", 0, REG_BINARY, bytes, sizeof bytes), ERROR_SUCCESS);

  // Path and value names are spelled in another case than when written, so the reads below also
  // prove case-blind lookup from a second process.
  const std::string path = "HKEY_CURRENT_USER\\software\\yahoo\\pager\\profiles\\alice\\custom msgs";
  struct Read {
    const char* value;
    std::string output;
  };
  const Read reads[] = {{"1_w", "caf\xC3\xA9 \xE2\x82\xAC\n"}, {"1_DND", "1\n"}, {"1_BIN", "61 62 00\n"}};
  for (const auto& r : reads) {
    const auto result = RegTool({"get", path, r.value});
    EXPECT_EQ(result.status, 0) << r.value;
    EXPECT_EQ(result.output, r.output);
  }

  // The literal is split because a hex escape takes in every hex digit that follows: the final b
  // would otherwise join B6.
  EXPECT_EQ(RegTool({"set", "HKCU\\Software\\Yahoo\\Pager", "Yahoo! User ID", "sz",
                     "b\xC3\xB6"
                     "b"})
                .status,
            0);
  // Without a root name the path falls under HKEY_CURRENT_USER, as the open below shows. -1 wraps
  // to 0xFFFFFFFF, which dump prints as 4294967295.
  EXPECT_EQ(RegTool({"set", "Software\\Yahoo\\Pager", "Count", "dword", "-1"}).status, 0);
  // Spaces between bytes are optional: "00ff 10" gives the three bytes 00, FF and 10.
  EXPECT_EQ(RegTool({"set", "Software\\Yahoo\\Pager", "Raw", "binary", "00ff 10"}).status, 0);
  HKEY pager = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Yahoo\\Pager", 0, KEY_READ, &pager), ERROR_SUCCESS);
  char id[16] = {};
  DWORD size = sizeof id;
  ASSERT_EQ(RegQueryValueExA(pager, "yahoo! user id", nullptr, nullptr, reinterpret_cast<BYTE*>(id), &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(id,
               "b\xF6"
               "b");
  DWORD count = 0;
  ASSERT_TRUE(ReadDword(pager, "count", count));
  EXPECT_EQ(count, 0xFFFFFFFFu);
  BYTE raw[8];
  size = sizeof raw;
  ASSERT_EQ(RegQueryValueExA(pager, "Raw", nullptr, nullptr, raw, &size), ERROR_SUCCESS);
  EXPECT_EQ(std::vector<BYTE>(raw, raw + size), (std::vector<BYTE>{0x00, 0xFF, 0x10}));

  const auto dump = RegTool({"dump", "HKCU\\Software\\Yahoo"});
  EXPECT_EQ(dump.status, 0);
  // A key comes before its subkeys, and its values stand between them in the order they were set.
  // Names appear as first written, not as the lower-case reads spelled them.
  EXPECT_EQ(dump.output,
            "[HKEY_CURRENT_USER\\Software\\Yahoo]\n"
            "[HKEY_CURRENT_USER\\Software\\Yahoo\\Pager]\n"
            "\"Yahoo! User ID\"=sz:\"b\xC3\xB6"
            "b\"\n"
            "\"Count\"=dword:4294967295\n"
            "\"Raw\"=binary:00 ff 10\n"
            "[HKEY_CURRENT_USER\\Software\\Yahoo\\Pager\\profiles]\n"
            "[HKEY_CURRENT_USER\\Software\\Yahoo\\Pager\\profiles\\alice]\n"
            "[HKEY_CURRENT_USER\\Software\\Yahoo\\Pager\\profiles\\alice\\Custom Msgs]\n"
            "\"1_W\"=sz:\"caf\xC3\xA9 \xE2\x82\xAC\"\n"
            "\"1_DND\"=dword:1\n"
            "\"1_bin\"=binary:61 62 00\n");
  RegCloseKey(key);
  RegCloseKey(pager);
}

TEST_F(RegistryProcesses, RegToolExitStatus) {
  CreateKey("Software\\Present");
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // Status 1 means that the key or value is not there, 2 that the request itself is wrong:
  // trailing junk in a number, 2^32 (one more than a DWORD holds), an odd count of hex digits, an
  // unknown type, a leading backslash or too few arguments.
  const Case cases[] = {
      {{"get", "Software\\Present", "missing"}, 1},
      {{"get", "Software\\Absent", "v"}, 1},
      {{"dump", "HKLM\\Software\\Absent"}, 1},
      {{"set", "Software\\Present", "v", "dword", "12x"}, 2},
      {{"set", "Software\\Present", "v", "dword", "4294967296"}, 2},
      {{"set", "Software\\Present", "v", "binary", "abc"}, 2},
      {{"set", "Software\\Present", "v", "qword", "1"}, 2},
      {{"set", "\\Software\\Bad", "v", "sz", "x"}, 2},
      {{"get", "Software\\Present"}, 2},
      {{}, 2},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    EXPECT_EQ(RegTool(c.args).status, c.status) << joined;
  }
  // The database is a plain file, so nothing can be opened below it. A store that cannot be opened
  // gives 2, which keeps it apart from a missing value.
  test::ScopedEnv broken("VESPERINE_REGISTRY", m_database + "/below-a-file");
  EXPECT_EQ(RegTool({"get", "Software\\Present", "v"}).status, 2);
}

TEST_F(RegistryProcesses, SeveralProcessesWriteAtOnceAndNothingIsLost) {
  constexpr int kWriters = 4;
  constexpr int kValuesEach = 100;
  HKEY inherited = CreateKey("Software\\Race");
  std::vector<std::unique_ptr<test::ForkedChild>> writers;
  for (int w = 0; w < kWriters; ++w) {
    // Each step that can fail has its own return code, so the status from Wait tells which one
    // did.
    writers.push_back(std::make_unique<test::ForkedChild>([w, inherited] {
      // A handle cannot travel through fork: the child must open its own.
      if (RegSetValueExA(inherited, "x", 0, REG_BINARY, nullptr, 0) != ERROR_INVALID_HANDLE) return 3;
      HKEY key = nullptr;
      if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Race", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr))
        return 1;
      for (DWORD i = 0; i < kValuesEach; ++i) {
        // Every value encodes its writer and step: writer 3 stores 3042 under "w3-42". Data that
        // ended up under another writer's name would show.
        const DWORD value = static_cast<DWORD>(w) * 1000 + i;
        const std::string name = "w" + std::to_string(w) + "-" + std::to_string(i);
        if (RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4)) return 2;
      }
      return 0;
    }));
    ASSERT_TRUE(writers.back()->Started());
  }
  // Regtool joins as one more process while the writers may still be at work.
  const auto tool = RegTool({"set", "Software\\Race", "tool", "sz", "here"});
  for (auto& writer : writers) EXPECT_EQ(writer->Wait(), 0);
  EXPECT_EQ(tool.status, 0);

  // 4 writers with 100 values each and regtool's "tool" make 401. The refused writes of "x" must
  // not count.
  EXPECT_EQ(ValueCount(inherited), static_cast<DWORD>(kWriters * kValuesEach + 1));
  for (int w = 0; w < kWriters; ++w) {
    for (DWORD i = 0; i < kValuesEach; ++i) {
      DWORD value = 0;
      ASSERT_TRUE(ReadDword(inherited, "w" + std::to_string(w) + "-" + std::to_string(i), value));
      EXPECT_EQ(value, static_cast<DWORD>(w) * 1000 + i);
    }
  }
  RegCloseKey(inherited);
}

TEST_F(RegistryProcesses, AKilledWriterLeavesOnlyWholeCalls) {
  HKEY key = CreateKey("Software\\Kill");
  test::ForkedChild writer([] {
    HKEY own = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Kill", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &own, nullptr))
      return 1;
    // The loop has no end of its own: only the kill or a failing call stops it.
    for (DWORD i = 0;; ++i) {
      const std::string name = "n" + std::to_string(i);
      HKEY sub = nullptr;
      // Each step makes a new key with a value in it, so a torn call would show.
      if (RegCreateKeyExA(own, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr)) return 2;
      // The value goes into the parent key, beside the new subkey of the same name and after it.
      // Subkeys can therefore lead the values by one at most.
      if (RegSetValueExA(own, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i), 4)) return 3;
      RegCloseKey(sub);
    }
  });
  ASSERT_TRUE(writer.Started());
  // Wait until the writer is well under way (bounded, so a failing writer ends the test).
  for (int spins = 0; ValueCount(key) < 40 && spins < 20000; ++spins)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  writer.Kill();
  // Death by a signal is reported as its negative number. A result of 1 to 3 would mean that the
  // writer failed before the kill.
  EXPECT_EQ(writer.Wait(), -SIGKILL);

  // Whatever got in is a prefix of the steps: n0..n(m-1) as values, with keys for each, maybe one more key.
  const DWORD values = ValueCount(key);
  // Fewer than 40 means that the wait ran out of its 20000 rounds.
  EXPECT_GE(values, 40u);
  for (DWORD i = 0; i < values; ++i) {
    DWORD value = 0;
    ASSERT_TRUE(ReadDword(key, "n" + std::to_string(i), value)) << i;
    EXPECT_EQ(value, i);
  }
  DWORD subKeys = 0;
  ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  // A kill between the two calls of step 57 leaves 57 values, n0 to n56, and 58 subkeys.
  EXPECT_TRUE(subKeys == values || subKeys == values + 1) << subKeys << " keys for " << values << " values";

  // The file is opened through SQLite itself, read-only, so the check does not depend on the
  // registry code. A sound database answers with the single row "ok".
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(m_database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  // The statement has to go first: sqlite3_close refuses with SQLITE_BUSY while one is open.
  sqlite3_finalize(check);
  sqlite3_close(db);

  // The parent's older handle must still be able to write, so the dead writer may not leave a lock
  // behind.
  const DWORD after = 7;
  EXPECT_EQ(RegSetValueExA(key, "after", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&after), 4), ERROR_SUCCESS);
  RegCloseKey(key);
}

}  // namespace
}  // namespace win
