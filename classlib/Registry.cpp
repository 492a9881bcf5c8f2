/*
 * Wraps the registry functions in an object that holds one open key together with its path.
 * OpenKey resolves a path against the root or the open key, and replaces the open key only after
 * the new one has opened. Value methods work on that open key: the typed reads fetch bytes through
 * GetData and check the stored type, and the typed writes go through PutData. With no key open,
 * the queries answer false, -1, unknown or an empty list, while GetData and PutData raise.
 */
#include "classlib/Registry.h"

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"

namespace cl {

namespace {

// CloseKey uses this to leave the root handles alone, since they belong to the system and not to
// this object.
bool IsPredefined(win::HKEY key) {
  return key == win::HKEY_CLASSES_ROOT || key == win::HKEY_CURRENT_USER || key == win::HKEY_LOCAL_MACHINE ||
         key == win::HKEY_USERS;
}

TRegDataType DataTypeOf(win::DWORD type) {
  switch (type) {
    case win::REG_SZ: return TRegDataType::rdString;
    case win::REG_EXPAND_SZ: return TRegDataType::rdExpandString;
    case win::REG_DWORD: return TRegDataType::rdInteger;
    case win::REG_BINARY: return TRegDataType::rdBinary;
    // Other stored types land here too, so rdUnknown from GetDataType does not prove that the
    // value is missing.
    default: return TRegDataType::rdUnknown;
  }
}

[[noreturn]] void Raise(const char* text, const String& name) { throw ERegistryException(Format(text, {name})); }

}  // namespace

TRegistry::TRegistry(win::REGSAM access) : m_rootKey(win::HKEY_CURRENT_USER), m_access(access) {}

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(win::HKEY key) {
  if (key == m_rootKey) return;
  // The open key and its path belong to the old root, so they are dropped before the switch.
  CloseKey();
  m_rootKey = key;
}

win::HKEY TRegistry::BaseKeyOf(const String& key, String& relative) const {
  // "\Software\App" starts at the root as "Software\App"; "App" continues from the open key, or
  // from the root when none is open.
  const bool absolute = !key.empty() && key.front() == '\\';
  relative = absolute ? key.substr(1) : key;
  return absolute || !m_currentKey ? m_rootKey : m_currentKey;
}

String TRegistry::FullPathOf(const String& key) const {
  if (!key.empty() && key.front() == '\\') return key.substr(1);
  if (!m_currentKey || m_currentPath.empty()) return key;
  return m_currentPath + "\\" + key;
}

// The path is taken by value because CloseKey clears m_currentPath, which must not empty the new
// path as well.
void TRegistry::ChangeKey(win::HKEY key, String path) {
  CloseKey();
  m_currentKey = key;
  m_currentPath = std::move(path);
}

bool TRegistry::OpenKey(const String& key, bool canCreate) {
  String relative;
  const win::HKEY base = BaseKeyOf(key, relative);
  win::HKEY opened = nullptr;
  const win::LSTATUS status =
      canCreate ? win::RegCreateKeyExA(base, relative.c_str(), 0, nullptr, win::REG_OPTION_NON_VOLATILE, m_access,
                                       nullptr, &opened, nullptr)
                : win::RegOpenKeyExA(base, relative.c_str(), 0, m_access, &opened);
  // A failed open returns before ChangeKey, so the earlier key and path stay in use.
  if (status != win::ERROR_SUCCESS) return false;
  // FullPathOf runs before ChangeKey's body, while m_currentPath still holds the old path that a
  // relative key extends.
  ChangeKey(opened, FullPathOf(key));
  return true;
}

bool TRegistry::OpenKeyReadOnly(const String& key) {
  // Full read rights first, then what is left when the caller may not enumerate or be notified.
  for (const win::REGSAM access :
       {win::KEY_READ, win::STANDARD_RIGHTS_READ | win::KEY_QUERY_VALUE | win::KEY_ENUMERATE_SUB_KEYS,
        win::KEY_QUERY_VALUE}) {
    // OpenKey takes its rights from m_access, so each attempt sets them there. Success leaves the
    // rights that worked in place for later calls too; failure restores the earlier ones.
    const win::REGSAM saved = m_access;
    m_access = access;
    if (OpenKey(key, false)) return true;
    m_access = saved;
  }
  return false;
}

void TRegistry::CloseKey() {
  if (m_currentKey && !IsPredefined(m_currentKey)) win::RegCloseKey(m_currentKey);
  m_currentKey = nullptr;
  m_currentPath.clear();
}

bool TRegistry::KeyExists(const String& key) {
  String relative;
  win::HKEY opened = nullptr;
  if (win::RegOpenKeyExA(BaseKeyOf(key, relative), relative.c_str(), 0, win::STANDARD_RIGHTS_READ, &opened) !=
      win::ERROR_SUCCESS)
    return false;
  win::RegCloseKey(opened);
  return true;
}

bool TRegistry::DeleteKey(const String& key) {
  String relative;
  return win::RegDeleteKeyA(BaseKeyOf(key, relative), relative.c_str()) == win::ERROR_SUCCESS;
}

// An existing value may hold 0 bytes, so only -1 means missing.
bool TRegistry::ValueExists(const String& name) { return GetDataSize(name) >= 0; }

bool TRegistry::DeleteValue(const String& name) {
  return m_currentKey && win::RegDeleteValueA(m_currentKey, name.c_str()) == win::ERROR_SUCCESS;
}

TRegDataType TRegistry::GetDataType(const String& name) {
  win::DWORD type = win::REG_NONE;
  if (!m_currentKey ||
      win::RegQueryValueExA(m_currentKey, name.c_str(), nullptr, &type, nullptr, nullptr) != win::ERROR_SUCCESS)
    return TRegDataType::rdUnknown;
  return DataTypeOf(type);
}

int TRegistry::GetDataSize(const String& name) {
  win::DWORD size = 0;
  if (!m_currentKey ||
      win::RegQueryValueExA(m_currentKey, name.c_str(), nullptr, nullptr, nullptr, &size) != win::ERROR_SUCCESS)
    return -1;
  return static_cast<int>(size);
}

std::vector<String> TRegistry::GetValueNames() {
  std::vector<String> names;
  if (!m_currentKey) return names;
  for (win::DWORD index = 0;; ++index) {
    char name[win::kMaxValueNameLength + 1];
    // Goes in as the buffer size and comes back as the name's length without the NUL, so it has to
    // be set afresh for each name.
    win::DWORD length = sizeof name;
    // Running out of names ends the loop, and so does any other failure; the names gathered so far
    // are returned.
    if (win::RegEnumValueA(m_currentKey, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
        win::ERROR_SUCCESS)
      break;
    names.emplace_back(name, length);
  }
  return names;
}

std::vector<String> TRegistry::GetKeyNames() {
  std::vector<String> names;
  if (!m_currentKey) return names;
  for (win::DWORD index = 0;; ++index) {
    char name[win::kMaxKeyNameLength + 1];
    win::DWORD length = sizeof name;
    if (win::RegEnumKeyExA(m_currentKey, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
        win::ERROR_SUCCESS)
      break;
    names.emplace_back(name, length);
  }
  return names;
}

std::vector<win::BYTE> TRegistry::GetData(const String& name, win::DWORD& type) {
  win::DWORD size = 0;
  // Passing no buffer asks for the type and size alone; the second call then fills a vector of
  // that size.
  if (!m_currentKey ||
      win::RegQueryValueExA(m_currentKey, name.c_str(), nullptr, &type, nullptr, &size) != win::ERROR_SUCCESS)
    Raise(SRegGetDataFailed, name);
  std::vector<win::BYTE> data(size);
  if (win::RegQueryValueExA(m_currentKey, name.c_str(), nullptr, &type, data.data(), &size) != win::ERROR_SUCCESS)
    Raise(SRegGetDataFailed, name);
  // The second call reports the bytes it really wrote, so a value that shrank between the calls
  // leaves no stale tail.
  data.resize(size);
  return data;
}

void TRegistry::PutData(const String& name, const void* data, win::DWORD size, win::DWORD type) {
  if (!m_currentKey || win::RegSetValueExA(m_currentKey, name.c_str(), 0, type, static_cast<const win::BYTE*>(data),
                                           size) != win::ERROR_SUCCESS)
    Raise(SRegSetDataFailed, name);
}

String TRegistry::ReadString(const String& name) {
  // Also covers the case of no open key, which therefore reads as empty text; ReadInteger has no
  // such test and raises through GetData.
  if (!ValueExists(name)) return {};
  win::DWORD type = win::REG_NONE;
  const auto data = GetData(name, type);
  // Expandable strings are accepted but returned as stored, with their variable references
  // unexpanded.
  if (type != win::REG_SZ && type != win::REG_EXPAND_SZ) Raise(SInvalidRegType, name);
  String text(data.begin(), data.end());
  // Stored strings end with their NUL; anything after a NUL is not text.
  if (const auto end = text.find('\0'); end != String::npos) text.resize(end);
  return text;
}

void TRegistry::WriteString(const String& name, const String& value) {
  // The extra byte stores the terminating NUL: "abc" is written as 4 bytes, and ReadString cuts
  // the text at that NUL.
  PutData(name, value.c_str(), static_cast<win::DWORD>(value.size() + 1), win::REG_SZ);
}

void TRegistry::WriteExpandString(const String& name, const String& value) {
  PutData(name, value.c_str(), static_cast<win::DWORD>(value.size() + 1), win::REG_EXPAND_SZ);
}

int TRegistry::ReadInteger(const String& name) {
  win::DWORD type = win::REG_NONE;
  const auto data = GetData(name, type);
  // The size must match exactly, because the copy below writes data.size() bytes into a single
  // DWORD.
  if (type != win::REG_DWORD || data.size() != sizeof(win::DWORD)) Raise(SInvalidRegType, name);
  win::DWORD value = 0;
  std::copy(data.begin(), data.end(), reinterpret_cast<win::BYTE*>(&value));
  return static_cast<int>(value);
}

void TRegistry::WriteInteger(const String& name, int value) {
  // Negative numbers survive the round trip: -1 is stored as 0xFFFFFFFF, and ReadInteger casts it
  // back to -1.
  const auto dword = static_cast<win::DWORD>(value);
  PutData(name, &dword, sizeof dword, win::REG_DWORD);
}

int TRegistry::ReadBinaryData(const String& name, void* buffer, int size) {
  win::DWORD type = win::REG_NONE;
  const auto data = GetData(name, type);
  if (type != win::REG_BINARY) Raise(SInvalidRegType, name);
  // A negative size counts as 0. For a 10-byte value and a size of 4, 4 bytes are copied and 10 is
  // returned, which tells the caller that the buffer was too short.
  const auto count = std::min<std::size_t>(data.size(), static_cast<std::size_t>(std::max(size, 0)));
  std::copy_n(data.begin(), count, static_cast<win::BYTE*>(buffer));
  return static_cast<int>(data.size());
}

void TRegistry::WriteBinaryData(const String& name, const void* buffer, int size) {
  // A negative size is written as an empty value, where the bare cast would turn it into a huge
  // length.
  PutData(name, buffer, static_cast<win::DWORD>(std::max(size, 0)), win::REG_BINARY);
}

}  // namespace cl
