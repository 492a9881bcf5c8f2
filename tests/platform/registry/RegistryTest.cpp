/*
 * Exercises the registry calls within one process, with a fresh store in a temporary folder for
 * each test. Create and Open collect their handles in m_open and TearDown closes them, while
 * SetString, Get and GetString carry values through the A calls. The tests pin down name matching,
 * conversion between code page 1252 and UTF-16, buffer sizes, error codes, access rights,
 * enumeration order and deletion. The last one switches VESPERINE_REGISTRY to show when the choice
 * of store is made.
 */
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace win {
namespace {

class Registry : public ::testing::Test {
 protected:
  // m_folder has to come before m_env, whose value is built from it.
  test::ScopedTempFolder m_folder;
  test::ScopedEnv m_env{"VESPERINE_REGISTRY", m_folder / "registry.sqlite3"};
  std::vector<HKEY> m_open;

  // Runs after a failed ASSERT too, and before the members are destroyed, so the handles are
  // closed while the folder and the variable are still in place.
  void TearDown() override {
    for (HKEY key : m_open) RegCloseKey(key);
  }

  // For keys a test takes for granted: a failure is recorded here and the test goes on. The
  // fixture closes the handle. disposition, if given, tells a new key from one that was there.
  HKEY Create(const char* path, HKEY root = HKEY_CURRENT_USER, DWORD* disposition = nullptr) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, disposition), ERROR_SUCCESS)
        << path;
    m_open.push_back(key);
    return key;
  }

  // Returns the status instead of checking it, so tests can expect errors. Only a handle that was
  // really opened is kept for TearDown.
  LSTATUS Open(const char* path, REGSAM access, HKEY& key, HKEY root = HKEY_CURRENT_USER) {
    const LSTATUS status = RegOpenKeyExA(root, path, 0, access, &key);
    if (status == ERROR_SUCCESS) m_open.push_back(key);
    return status;
  }

  // The length counts the closing NUL, so "alice" is stored as 6 bytes. The text is taken as code
  // page 1252, and a null name means the default value.
  static LSTATUS SetString(HKEY key, const char* name, const std::string& text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
  }

  // Reads a value through the A call: its type and bytes, or the error.
  static LSTATUS Get(HKEY key, const char* name, DWORD& type, std::vector<BYTE>& data) {
    // Asks twice: the first call, without a buffer, learns the size, and the second fetches the
    // data. The 0xCC filling makes bytes that were never written stand out, where zeros could pass
    // for a NUL. An empty value ends as an empty vector.
    DWORD size = 0;
    LSTATUS status = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size);
    if (status != ERROR_SUCCESS) return status;
    data.assign(size, 0xCC);
    status = RegQueryValueExA(key, name, nullptr, &type, data.data(), &size);
    data.resize(size);
    return status;
  }

  // "<missing>" covers an error, another type and data without any bytes. Otherwise the last byte,
  // the NUL, is cut off: the 6 bytes of "alice" give 5 characters.
  static std::string GetString(HKEY key, const char* name) {
    DWORD type = 0;
    std::vector<BYTE> data;
    if (Get(key, name, type, data) != ERROR_SUCCESS || type != REG_SZ || data.empty()) return "<missing>";
    return std::string(reinterpret_cast<const char*>(data.data()), data.size() - 1);
  }
};

TEST_F(Registry, KeysAndValuesMatchWithoutRegardToCaseAndKeepTheirCase) {
  DWORD disposition = 0;
  HKEY pager = Create("Software\\Yahoo\\Pager", HKEY_CURRENT_USER, &disposition);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  ASSERT_EQ(SetString(pager, "Yahoo! User ID", "alice"), ERROR_SUCCESS);

  // Neither the other spelling nor the closing backslash may lead to a second key, hence the
  // disposition for an existing one.
  HKEY again = Create("SOFTWARE\\yahoo\\PAGER\\", HKEY_CURRENT_USER, &disposition);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  EXPECT_EQ(GetString(again, "yahoo! user id"), "alice");

  // Writing under another spelling replaces the data but keeps the first name.
  ASSERT_EQ(SetString(again, "YAHOO! USER ID", "bob"), ERROR_SUCCESS);
  char name[64];
  // length is the room in the buffer on the way in and the length of the name, without its NUL, on
  // the way out.
  DWORD length = sizeof name;
  ASSERT_EQ(RegEnumValueA(pager, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, "Yahoo! User ID");
  EXPECT_EQ(GetString(pager, "Yahoo! User ID"), "bob");

  HKEY software = nullptr;
  ASSERT_EQ(Open("software", KEY_READ, software), ERROR_SUCCESS);
  // The call above left 14 in length, the size of "Yahoo! User ID", so the room has to be stated
  // anew.
  length = sizeof name;
  ASSERT_EQ(RegEnumKeyExA(software, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, "Yahoo");
  EXPECT_EQ(length, 5u);

  // Non-ASCII names fold too.
  HKEY accented = Create("Software\\Caf\xC9");
  HKEY lower = nullptr;
  // C9 and E9 are the capital and small accented e of code page 1252. Folding ASCII letters alone
  // would keep these as two different keys.
  ASSERT_EQ(Open("software\\caf\xE9", KEY_READ, lower), ERROR_SUCCESS);
  ASSERT_EQ(SetString(accented, "\xC9t\xE9", "x"), ERROR_SUCCESS);
  EXPECT_EQ(GetString(lower, "\xE9T\xC9"), "x");
}

TEST_F(Registry, ValuesKeepTheirTypeAndDataAcrossTheAAndWCalls) {
  HKEY key = Create("Software\\Types");
  const DWORD number = 0xDEADBEEF;
  const BYTE binary[] = {'a', 'b', 0, 0xFF};
  // The same text as the "ansi" bytes below: E9 is U+00E9 and 80 is U+20AC. Either form must
  // therefore read back as the other.
  const std::u16string wideText = u"caf\u00E9 \u20AC";
  ASSERT_EQ(RegSetValueExA(key, "dword", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(key, "bin", 0, REG_BINARY, binary, sizeof binary), ERROR_SUCCESS);
  // Null data with a length of 0 is a valid empty value. Null with any other length is refused, as
  // QuerySizesAndErrors shows.
  ASSERT_EQ(RegSetValueExA(key, "empty", 0, REG_BINARY, nullptr, 0), ERROR_SUCCESS);
  ASSERT_EQ(SetString(key, "ansi", "caf\xE9 \x80"), ERROR_SUCCESS);
  // The W call also counts in bytes: 6 characters and the NUL, two bytes each, make 14.
  ASSERT_EQ(RegSetValueExW(key, u"wide", 0, REG_SZ, reinterpret_cast<const BYTE*>(wideText.c_str()),
                           static_cast<DWORD>((wideText.size() + 1) * 2)),
            ERROR_SUCCESS);
  // Code page 1252 has no Thai letters, so the A call gives one question mark for each: two and
  // the NUL, 3 bytes.
  const std::u16string thai = u"\u0E01\u0E02";
  ASSERT_EQ(RegSetValueExW(key, u"thai", 0, REG_SZ, reinterpret_cast<const BYTE*>(thai.c_str()),
                           static_cast<DWORD>((thai.size() + 1) * 2)),
            ERROR_SUCCESS);

  struct Case {
    const char* name;
    DWORD type;
    std::vector<BYTE> ansiData;
  };
  // The number comes back as its bytes in memory, lowest first. The binary value keeps its inner
  // zero and its FF, since only strings are converted.
  const Case cases[] = {
      {"dword", REG_DWORD, {0xEF, 0xBE, 0xAD, 0xDE}},
      {"bin", REG_BINARY, {'a', 'b', 0, 0xFF}},
      {"empty", REG_BINARY, {}},
      {"ansi", REG_SZ, {'c', 'a', 'f', 0xE9, ' ', 0x80, 0}},
      {"wide", REG_SZ, {'c', 'a', 'f', 0xE9, ' ', 0x80, 0}},
      {"thai", REG_SZ, {'?', '?', 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DWORD type = 0;
    std::vector<BYTE> data;
    ASSERT_EQ(Get(key, c.name, type, data), ERROR_SUCCESS);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(data, c.ansiData);
  }

  // The W call sees strings as UTF-16 whichever call wrote them.
  for (const auto* name : {u"ansi", u"wide"}) {
    DWORD type = 0;
    DWORD size = 0;
    ASSERT_EQ(RegQueryValueExW(key, name, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    // "ansi" was written as 7 bytes, yet the W call must ask for 14: the size is that of the
    // converted text.
    ASSERT_EQ(size, (wideText.size() + 1) * 2);
    std::u16string text(size / 2, u'\0');
    ASSERT_EQ(RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size), ERROR_SUCCESS);
    // The 7 units read include the NUL, so it is added to the expected text as well.
    EXPECT_EQ(text, wideText + u'\0');
  }
}

TEST_F(Registry, QuerySizesAndErrors) {
  HKEY key = Create("Software\\Sizes");
  ASSERT_EQ(SetString(key, "text", "hello"), ERROR_SUCCESS);
  DWORD type = 0;
  // "hello" needs 6 bytes with its NUL, so 3 are too few.
  DWORD size = 3;
  BYTE small[3] = {1, 1, 1};
  EXPECT_EQ(RegQueryValueExA(key, "text", nullptr, &type, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 6u) << "a short buffer learns the size it needs";
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(small[0], 1) << "nothing is written into a short buffer";
  // A buffer without a size is refused, since the call could not know how much fits.
  EXPECT_EQ(RegQueryValueExA(key, "text", nullptr, nullptr, small, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegQueryValueExA(key, "missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegSetValueExA(key, "bad", 0, REG_BINARY, nullptr, 4), ERROR_NOACCESS);
  // One character over the limit, the shortest name that must be refused.
  const std::string longName(kMaxValueNameLength + 1, 'v');
  EXPECT_EQ(SetString(key, longName.c_str(), "x"), ERROR_INVALID_PARAMETER);

  // The default value has an empty name, reached by null too.
  ASSERT_EQ(SetString(key, nullptr, "default"), ERROR_SUCCESS);
  EXPECT_EQ(GetString(key, ""), "default");
}

TEST_F(Registry, PathsAndHandles) {
  Create("Software\\Paths\\Deep");
  struct Case {
    const char* path;
    LSTATUS expected;
  };
  // A single backslash at the end is accepted. One at the start, or two in a row, would mean an
  // empty component and makes the path bad rather than missing.
  const Case cases[] = {
      {"Software\\Paths\\Deep", ERROR_SUCCESS},           {"Software\\Paths\\Deep\\", ERROR_SUCCESS},
      {"Software\\Paths\\Missing", ERROR_FILE_NOT_FOUND}, {"\\Software\\Paths", ERROR_BAD_PATHNAME},
      {"Software\\\\Paths", ERROR_BAD_PATHNAME},
  };
  for (const auto& c : cases) {
    HKEY key = nullptr;
    EXPECT_EQ(Open(c.path, KEY_READ, key), c.expected) << c.path;
    if (c.expected != ERROR_SUCCESS) {
      EXPECT_EQ(key, nullptr);
    }
  }
  // An empty component is never created: a status write for an empty user id fails instead of
  // landing in a neighbouring key.
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\profiles\\\\Custom Msgs", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr),
            ERROR_BAD_PATHNAME);
  // The failed call must not leave "Software\profiles" behind either, so the whole path has to be
  // checked before its first part is made.
  HKEY none = nullptr;
  EXPECT_EQ(Open("Software\\profiles", KEY_READ, none), ERROR_FILE_NOT_FOUND);
  // The limit holds for each component, not for the path: "Software" is fine and the part after it
  // is one character too long.
  const std::string longComponent = "Software\\" + std::string(kMaxKeyNameLength + 1, 'k');
  EXPECT_EQ(
      RegCreateKeyExA(HKEY_CURRENT_USER, longComponent.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
      ERROR_INVALID_PARAMETER);

  // An empty or null subkey opens the key itself again, as a new handle.
  HKEY deep = nullptr;
  ASSERT_EQ(Open("Software\\Paths\\Deep", KEY_ALL_ACCESS, deep), ERROR_SUCCESS);
  HKEY same = nullptr;
  // The new handle gets the rights asked for here, KEY_READ, not those of the handle it was opened
  // from.
  ASSERT_EQ(Open(nullptr, KEY_READ, same, deep), ERROR_SUCCESS);
  EXPECT_NE(same, deep);
  ASSERT_EQ(SetString(deep, "v", "1"), ERROR_SUCCESS);
  EXPECT_EQ(GetString(same, "v"), "1");

  // Closed and unknown handles fail harmlessly; predefined keys need no closing.
  HKEY closed = nullptr;
  // Opened without the Open helper because the test closes it by hand. TearDown would otherwise
  // close it a second time.
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &closed), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(closed), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(closed), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueExA(closed, "v", nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
  // A predefined key which the store does not hold counts as an invalid handle, not as a missing
  // key.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "Software", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, ReadOnlyHandlesRefuseWrites) {
  HKEY writable = Create("Software\\ReadOnly");
  ASSERT_EQ(SetString(writable, "v", "1"), ERROR_SUCCESS);
  HKEY readOnly = nullptr;
  ASSERT_EQ(Open("Software\\ReadOnly", KEY_READ, readOnly), ERROR_SUCCESS);
  EXPECT_EQ(SetString(readOnly, "v", "2"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(SetString(readOnly, "new", "2"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueA(readOnly, "v"), ERROR_ACCESS_DENIED);
  // An empty subkey means the handle's own key, so this would delete the key itself.
  EXPECT_EQ(RegDeleteKeyA(readOnly, ""), ERROR_ACCESS_DENIED);
  HKEY child = nullptr;
  EXPECT_EQ(RegCreateKeyExA(readOnly, "Child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr),
            ERROR_ACCESS_DENIED);
  // The value is read again to prove that the refused calls changed nothing.
  EXPECT_EQ(GetString(readOnly, "v"), "1");

  // Rights are per handle: a query-only handle cannot enumerate subkeys, a write-only one cannot read.
  HKEY queryOnly = nullptr;
  ASSERT_EQ(Open("Software", KEY_QUERY_VALUE, queryOnly), ERROR_SUCCESS);
  char name[32];
  DWORD length = sizeof name;
  EXPECT_EQ(RegEnumKeyExA(queryOnly, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
  HKEY writeOnly = nullptr;
  ASSERT_EQ(Open("Software\\ReadOnly", KEY_WRITE, writeOnly), ERROR_SUCCESS);
  // length only serves as the size argument here. The missing read right must win over the value,
  // which does exist.
  EXPECT_EQ(RegQueryValueExA(writeOnly, "v", nullptr, nullptr, nullptr, &length), ERROR_ACCESS_DENIED);
  EXPECT_EQ(SetString(writeOnly, "v", "3"), ERROR_SUCCESS);
  // The write is seen through the older read-only handle, so handles read the store and not a copy
  // of their own.
  EXPECT_EQ(GetString(readOnly, "v"), "3");
}

TEST_F(Registry, EnumerationAndKeyInformation) {
  HKEY parent = Create("Software\\Enum");
  // Keys and values are made out of alphabetical order on purpose. The two lists below can then
  // tell sorted order, used for keys, from the order of creation, used for values.
  for (const char* name : {"beta", "Alpha", "gamma"}) Create(name, parent);
  for (const char* name : {"z", "Longest name", "a"}) ASSERT_EQ(SetString(parent, name, name), ERROR_SUCCESS);

  std::vector<std::string> keys;
  char name[64];
  DWORD length = sizeof name;
  for (DWORD i = 0; RegEnumKeyExA(parent, i, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS; ++i) {
    keys.emplace_back(name, length);
    // The call has replaced the room with the name's length. Left alone, it would be 4 after
    // "beta", too little for the 6 bytes of "gamma", and the loop would end one key early.
    length = sizeof name;
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Alpha", "beta", "gamma"})) << "subkeys in case-blind name order";

  std::vector<std::string> values;
  length = sizeof name;
  DWORD type = 0;
  for (DWORD i = 0; RegEnumValueA(parent, i, name, &length, nullptr, &type, nullptr, nullptr) == ERROR_SUCCESS; ++i) {
    values.emplace_back(name, length);
    EXPECT_EQ(type, REG_SZ);
    length = sizeof name;
  }
  EXPECT_EQ(values, (std::vector<std::string>{"z", "Longest name", "a"})) << "values in the order first set";

  // Three entries have the indexes 0 to 2, so 3 is the first one past the end.
  EXPECT_EQ(RegEnumKeyExA(parent, 3, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(RegEnumValueA(parent, 3, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  length = 5;  // "Alpha" needs 6 with its NUL
  EXPECT_EQ(RegEnumKeyExA(parent, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  // A short name buffer does not learn the size it needs, unlike the data buffer below.
  EXPECT_EQ(length, 5u);
  length = sizeof name;
  BYTE data[4];
  DWORD size = sizeof data;
  EXPECT_EQ(RegEnumValueA(parent, 1, name, &length, nullptr, nullptr, data, &size), ERROR_MORE_DATA);
  // Each value holds its own name as text. "Longest name" has 12 characters, so its data take 13
  // bytes with the NUL.
  EXPECT_EQ(size, 13u);

  DWORD subKeys = 0, maxSubKey = 0, count = 0, maxValueName = 0, maxValue = 0;
  // The time arrives in two 32-bit halves. The high one is widened before the shift below, since
  // shifting a 32-bit number by 32 is undefined.
  FILETIME written{};
  ASSERT_EQ(RegQueryInfoKeyA(parent, nullptr, nullptr, nullptr, &subKeys, &maxSubKey, nullptr, &count, &maxValueName,
                             &maxValue, nullptr, &written),
            ERROR_SUCCESS);
  EXPECT_EQ(subKeys, 3u);
  // Name lengths are counted without the NUL: 5 for "Alpha" and "gamma", and 12 for "Longest name"
  // further down.
  EXPECT_EQ(maxSubKey, 5u);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(maxValueName, 12u);
  EXPECT_GE(maxValue, 13u) << "room for the longest value's data";
  // Ticks since 1601: anything written this century lies beyond 2000-01-01.
  const auto ticks = (static_cast<std::uint64_t>(written.dwHighDateTime) << 32) | written.dwLowDateTime;
  EXPECT_GT(ticks, 125911584000000000ull);
}

TEST_F(Registry, DeletingKeysAndValues) {
  HKEY parent = Create("Software\\Delete");
  HKEY child = Create("Child", parent);
  ASSERT_EQ(SetString(child, "v", "1"), ERROR_SUCCESS);
  ASSERT_EQ(SetString(parent, "gone", "1"), ERROR_SUCCESS);

  // The value is found under another spelling, and the second call proves that it has gone.
  EXPECT_EQ(RegDeleteValueA(parent, "GONE"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueA(parent, "gone"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Delete"), ERROR_ACCESS_DENIED) << "it still has a subkey";
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Delete\\Missing"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED) << "a root stays";
  ASSERT_EQ(RegDeleteKeyA(parent, "CHILD"), ERROR_SUCCESS);

  // A handle on a deleted key fails, even after a key of the same name is made again.
  EXPECT_EQ(RegQueryValueExA(child, "v", nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
  // The old handle stands for the deleted key, not for its path, so the new key must not bring it
  // back to life.
  Create("Child", parent);
  EXPECT_EQ(SetString(child, "v", "2"), ERROR_KEY_DELETED);
  HKEY fresh = nullptr;
  ASSERT_EQ(Open("Software\\Delete\\Child", KEY_READ, fresh), ERROR_SUCCESS);
  EXPECT_EQ(GetString(fresh, "v"), "<missing>") << "the deleted key's values went with it";

  HKEY self = nullptr;
  // With an empty subkey a key can be deleted through its own handle. The same call on a root was
  // refused above.
  ASSERT_EQ(Open("Software\\Delete\\Child", KEY_ALL_ACCESS, self), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyA(self, ""), ERROR_SUCCESS);
  // The handle that was in fresh is already in m_open, so reusing the variable loses nothing.
  EXPECT_EQ(Open("Software\\Delete\\Child", KEY_READ, fresh), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, TheStoreIsTheDatabaseTheEnvironmentNames) {
  HKEY key = Create("Software\\Stored");
  ASSERT_EQ(SetString(key, "v", "first"), ERROR_SUCCESS);
  EXPECT_TRUE(std::filesystem::exists(m_folder / "registry.sqlite3"));
  HKEY machine = Create("Software\\Stored", HKEY_LOCAL_MACHINE);
  EXPECT_EQ(GetString(machine, "v"), "<missing>") << "the two roots are separate trees";
  {
    // The variable is looked up again when a path is opened from a root, so from here on such
    // calls reach the other database, until the block ends.
    test::ScopedEnv other("VESPERINE_REGISTRY", m_folder / "nested/other.sqlite3");
    HKEY missing = nullptr;
    EXPECT_EQ(Open("Software\\Stored", KEY_READ, missing), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetString(key, "v"), "first") << "an open handle stays with its own store";
    // The open that failed above was enough to make both the folder and the database.
    EXPECT_TRUE(std::filesystem::exists(m_folder / "nested/other.sqlite3")) << "missing folders are made";
  }
  HKEY reopened = nullptr;
  ASSERT_EQ(Open("Software\\Stored", KEY_READ, reopened), ERROR_SUCCESS);
  EXPECT_EQ(GetString(reopened, "v"), "first");

  // registry.sqlite3 is a file, so no folder can lie below it. The open reports an I/O failure,
  // which callers can tell from a key that is merely missing.
  test::ScopedEnv unusable("VESPERINE_REGISTRY", m_folder / "registry.sqlite3/not-a-folder/db");
  HKEY failed = nullptr;
  EXPECT_EQ(Open("Software", KEY_READ, failed), ERROR_REGISTRY_IO_FAILED);
}

}  // namespace
}  // namespace win
