#pragma once
// The registry's durable store: one SQLite database shared by every process of the user. Names
// are UTF-8 and compared through their upper-case fold; each call is one short transaction, so
// processes interleave safely and a killed process leaves only whole calls behind. Every call
// answers a registry error code (ERROR_SUCCESS, ERROR_FILE_NOT_FOUND, ...).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Types.h"

struct sqlite3;

namespace win {

class RegistryStore {
 public:
  using KeyId = std::int64_t;
  // The predefined roots have fixed ids.
  static constexpr KeyId kCurrentUser = 1;
  static constexpr KeyId kLocalMachine = 2;

  struct Value {
    std::string name;
    DWORD type = 0;
    std::vector<BYTE> data;
  };
  struct SubKey {
    std::string name;
    std::int64_t writtenTicks = 0;  // FILETIME ticks
  };
  struct KeyInfo {
    DWORD subKeys = 0;
    DWORD maxSubKeyName = 0;  // UTF-16 units
    DWORD values = 0;
    DWORD maxValueName = 0;  // UTF-16 units
    DWORD maxValueData = 0;  // bytes
    std::int64_t writtenTicks = 0;
  };

  // Opens (creating when needed, with its folder) the database at path; null with error set.
  static std::unique_ptr<RegistryStore> Open(const std::string& path, DWORD& error);

  // Only Open can make the tag, so only Open makes stores.
  class OpenTag {
    friend class RegistryStore;
    OpenTag() = default;
  };
  RegistryStore(OpenTag, sqlite3* db, std::string path);
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  const std::string& Path() const { return m_path; }
  // A connection inherited through fork must be neither used nor closed by the child.
  bool OwnedByThisProcess() const;

  // path: the components below key, none of them empty.
  DWORD OpenKey(KeyId key, const std::vector<std::string>& path, KeyId& result);
  // mayCreate false: refuses with ERROR_ACCESS_DENIED when a key would have to be made.
  DWORD CreateKey(KeyId key, const std::vector<std::string>& path, bool mayCreate, KeyId& result, bool& created);
  // Only a key without subkeys can go, and never a root.
  DWORD DeleteKey(KeyId key, const std::vector<std::string>& path);

  DWORD QueryValue(KeyId key, const std::string& name, Value& value);
  DWORD SetValue(KeyId key, const std::string& name, DWORD type, const BYTE* data, std::size_t size);
  DWORD DeleteValue(KeyId key, const std::string& name);

  // Subkeys in order of their folded names; values in the order they were first set.
  DWORD EnumKey(KeyId key, DWORD index, SubKey& subKey);
  DWORD EnumValue(KeyId key, DWORD index, Value& value);
  DWORD QueryInfo(KeyId key, KeyInfo& info);

 private:
  class Statement;
  class Transaction;

  DWORD Find(KeyId key, const std::vector<std::string>& path, KeyId& result, std::size_t& found);
  bool KeyExists(KeyId key);
  bool Touch(KeyId key);

  sqlite3* m_db;
  std::string m_path;
  long m_owner;  // process id of the opener
};

}  // namespace win
