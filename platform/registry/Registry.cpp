/*
 * Turns the ANSI and wide registry calls into operations on a RegistryStore, so that both families
 * share one implementation. An exported function brings its names to UTF-16 and hands over to a
 * helper, which in nearly every case passes a lambda to WithKey. WithKey takes the one lock,
 * resolves the handle to a store, a key id and granted rights, checks the rights and runs the
 * lambda. Names go on to the store in UTF-8, and results return through NameFor, DataFor and the
 * copy helpers in the caller's encoding. The handle table and the current store are shared by all
 * threads and are touched only under that lock.
 */
#include "platform/registry/Registry.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/HandleTable.h"
#include "platform/registry/RegistryStore.h"
#include "platform/system/CodePage.h"
#include "platform/system/UserFolders.h"

namespace win {
namespace {

// What a handle stands for. The rights are fixed when the handle is opened, while the id may
// outlive its key: the store then answers ERROR_KEY_DELETED.
struct OpenedKey {
  std::shared_ptr<RegistryStore> store;
  RegistryStore::KeyId id = 0;
  REGSAM access = 0;
};

// The mutex guards both members and stays held during the database work, so registry calls within
// one process run one after another.
struct RegistryState {
  std::mutex mutex;
  HandleTable<HKEY, OpenedKey> keys;
  // The store at the path the environment names now; open handles keep their own store alive.
  std::shared_ptr<RegistryStore> current;
};

// Built on first use, which the language makes thread-safe, so calls made during static
// initialisation of other code work too.
RegistryState& State() {
  static RegistryState state;
  return state;
}

// Hands out the store for the path in force at this moment, opening it when needed. The caller
// must hold the state's mutex. When opening fails, the previous store stays in place and the next
// call tries again.
DWORD CurrentStore(RegistryState& state, std::shared_ptr<RegistryStore>& store) {
  const std::string path = RegistryDatabasePath();
  // The path is asked for on each call, so a changed environment takes effect at once for the
  // predefined roots. The owner test catches a forked child, which has to open a connection of its
  // own because an SQLite connection must not be used across a fork.
  if (!state.current || state.current->Path() != path || !state.current->OwnedByThisProcess()) {
    DWORD error = ERROR_SUCCESS;
    auto opened = RegistryStore::Open(path, error);
    if (!opened) return error;
    state.current = std::move(opened);
  }
  store = state.current;
  return ERROR_SUCCESS;
}

// Reduces the requested access to the bits that later checks test, spelling out the generic ones.
// GENERIC_READ | KEY_SET_VALUE (0x80000002) is first masked to 0x2 and then gains KEY_READ, giving
// 0x2001B. Bits outside KEY_ALL_ACCESS, such as KEY_WOW64_64KEY, are dropped without an error.
REGSAM EffectiveAccess(REGSAM access) {
  REGSAM effective = access & KEY_ALL_ACCESS;
  if (access & (GENERIC_ALL | MAXIMUM_ALLOWED)) effective |= KEY_ALL_ACCESS;
  if (access & GENERIC_READ) effective |= KEY_READ;
  if (access & GENERIC_WRITE) effective |= KEY_WRITE;
  return effective;
}

// The key behind a handle: a predefined root of the current store or a key opened earlier.
DWORD Resolve(RegistryState& state, HKEY key, OpenedKey& opened) {
  // Zero means "not a root" here. Just these two predefined keys map to a store id;
  // HKEY_CLASSES_ROOT and HKEY_USERS fall through to the lookup among opened handles.
  const auto root = key == HKEY_CURRENT_USER    ? RegistryStore::kCurrentUser
                    : key == HKEY_LOCAL_MACHINE ? RegistryStore::kLocalMachine
                                                : 0;
  if (root != 0) {
    opened.id = root;
    // A root needs no opening call, so there is no requested access to apply and it gets every
    // right.
    opened.access = KEY_ALL_ACCESS;
    return CurrentStore(state, opened.store);
  }
  const OpenedKey* found = state.keys.Find(key);
  // A handle inherited through a fork is refused, since its store's connection belongs to the
  // parent process.
  if (!found || !found->store->OwnedByThisProcess()) return ERROR_INVALID_HANDLE;
  // The copy holds its own reference to the store for the length of the call.
  opened = *found;
  return ERROR_SUCCESS;
}

// Accepts two more keys than Resolve does, because it serves only RegCloseKey, where closing a
// predefined key is a successful no-op.
bool IsPredefined(HKEY key) {
  return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE || key == HKEY_USERS;
}

// Cuts a path into UTF-8 components, outermost first. "Software\App\" loses its trailing separator
// and yields "Software" and "App". An empty path yields no components and so names the key itself.
// On an error the list may be partly filled, so callers drop it.
DWORD SplitPath(std::u16string_view path, std::vector<std::string>& components) {
  components.clear();
  if (path.empty()) return ERROR_SUCCESS;
  // Tested before the trailing separator is stripped; otherwise a lone "\" would shrink to an
  // empty path and name the key itself.
  if (path.front() == u'\\') return ERROR_BAD_PATHNAME;
  if (path.back() == u'\\') path.remove_suffix(1);
  while (true) {
    const auto slash = path.find(u'\\');
    const auto part = path.substr(0, slash);
    // Catches doubled separators, in the middle as well as at the end: "a\\" loses one separator,
    // and the other leaves an empty last component.
    if (part.empty()) return ERROR_BAD_PATHNAME;
    // The limit counts UTF-16 units, so it has to be tested before the conversion to UTF-8 changes
    // the length.
    if (part.size() > kMaxKeyNameLength) return ERROR_INVALID_PARAMETER;
    components.push_back(WideToUtf8(part));
    if (slash == std::u16string_view::npos) return ERROR_SUCCESS;
    path.remove_prefix(slash + 1);
  }
}

// A null name becomes an empty one, which means the default value in value calls and the key
// itself in key calls.
std::u16string Name(LPCSTR name) { return name ? AnsiToWide(name) : std::u16string(); }
std::u16string Name(LPCWSTR name) { return name ? std::u16string(name) : std::u16string(); }

// The types whose data is converted between code pages; data of other types passes through byte
// for byte.
bool IsString(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// String data crosses the A calls in the ANSI code page and is stored as UTF-16.
std::vector<BYTE> AnsiDataToStored(DWORD type, const BYTE* data, DWORD size) {
  // Returning early for size 0 also covers a null data pointer. Otherwise the explicit size bounds
  // the text, so the NULs between the strings of a REG_MULTI_SZ do not end it: "AB" with its NUL
  // is 3 bytes and is stored as 6.
  if (!IsString(type) || size == 0) return std::vector<BYTE>(data, data + size);
  const std::u16string wide = AnsiToWide(std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<BYTE> stored(wide.size() * sizeof(char16_t));
  std::memcpy(stored.data(), wide.data(), stored.size());
  return stored;
}

// The reverse of AnsiDataToStored. The size an A caller sees is that of the converted text, not of
// the stored bytes. An odd last byte is dropped by the division: 7 stored bytes give 3 units.
std::vector<BYTE> StoredDataToAnsi(DWORD type, std::vector<BYTE> stored) {
  if (!IsString(type)) return stored;
  std::u16string wide(stored.size() / sizeof(char16_t), u'\0');
  std::memcpy(wide.data(), stored.data(), wide.size() * sizeof(char16_t));
  const std::string ansi = WideToAnsi(wide);
  return std::vector<BYTE>(ansi.begin(), ansi.end());
}

// Declared without a body, so only the two specialisations below can be used; another character
// type would fail at link time.
template <typename Char>
std::basic_string<Char> NameFor(const std::string& utf8);
template <>
std::string NameFor<char>(const std::string& utf8) {
  return Utf8ToAnsi(utf8);
}
template <>
std::u16string NameFor<char16_t>(const std::string& utf8) {
  return Utf8ToWide(utf8);
}

// Lets one query template serve both families: the character type alone decides whether stored
// strings are converted or returned as they are.
template <typename Char>
std::vector<BYTE> DataFor(DWORD type, std::vector<BYTE> stored) {
  if constexpr (std::is_same_v<Char, char>) return StoredDataToAnsi(type, std::move(stored));
  return stored;
}

// Runs work on the key behind a handle, under the registry's lock, once the handle grants the
// access needed (none: the work checks for itself).
template <typename Work>
LSTATUS WithKey(HKEY key, REGSAM needed, Work work) {
  auto& state = State();
  // Taken before the handle is resolved and held until work returns, so another thread cannot
  // close the handle in between. The mutex is not recursive: work must not call an exported
  // registry function.
  std::lock_guard lock(state.mutex);
  OpenedKey opened;
  if (const DWORD error = Resolve(state, key, opened)) return error;
  // All needed bits must be present. A handle opened with KEY_READ (0x20019) lacks KEY_SET_VALUE
  // (0x2), so setting a value through it is denied.
  if ((opened.access & needed) != needed) return ERROR_ACCESS_DENIED;
  return work(state, opened);
}

// Copies data out under the size rules of the query calls: a null buffer asks for the size.
LSTATUS CopyData(const std::vector<BYTE>& data, BYTE* out, DWORD* outSize) {
  if (!outSize) return ERROR_SUCCESS;
  const auto size = static_cast<DWORD>(data.size());
  // The same variable carries the buffer size in and the data size out, so it is read before being
  // overwritten. With 6 bytes of data and room for 4, the caller gets 6 back with ERROR_MORE_DATA
  // and an untouched buffer, and can retry with enough space.
  const DWORD room = *outSize;
  *outSize = size;
  if (!out) return ERROR_SUCCESS;
  if (size > room) return ERROR_MORE_DATA;
  if (size) std::memcpy(out, data.data(), size);
  return ERROR_SUCCESS;
}

// Copies a name with its NUL; the length in and out counts characters, the NUL only going in.
template <typename Char>
LSTATUS CopyName(const std::basic_string<Char>& name, Char* out, DWORD* length) {
  if (!out || !length) return ERROR_INVALID_PARAMETER;
  // "Run" needs a length of at least 4 going in and reports 3 coming out. A caller that enumerates
  // in a loop must therefore reset the length before each call, or the buffer appears to shrink to
  // the previous name.
  if (name.size() + 1 > *length) return ERROR_MORE_DATA;
  std::memcpy(out, name.c_str(), (name.size() + 1) * sizeof(Char));
  *length = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

// Opens an existing key and registers a handle for it. The result is cleared first, so a failure
// leaves a null handle. No right is demanded of the parent, and the new handle's rights come from
// the access argument alone. The new handle shares the parent's store, even if the current store
// has changed since.
LSTATUS OpenKey(HKEY key, std::u16string_view subKey, REGSAM access, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  return WithKey(key, 0, [&](RegistryState& state, const OpenedKey& parent) -> LSTATUS {
    std::vector<std::string> path;
    if (const DWORD error = SplitPath(subKey, path)) return error;
    RegistryStore::KeyId id = 0;
    if (const DWORD error = parent.store->OpenKey(parent.id, path, id)) return error;
    *result = state.keys.Add(std::make_unique<OpenedKey>(OpenedKey{parent.store, id, EffectiveAccess(access)}));
    return ERROR_SUCCESS;
  });
}

// Works like OpenKey, but adds the components of the path that are missing.
LSTATUS CreateKey(HKEY key, std::u16string_view subKey, REGSAM access, HKEY* result, DWORD* disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  return WithKey(key, 0, [&](RegistryState& state, const OpenedKey& parent) -> LSTATUS {
    std::vector<std::string> path;
    if (const DWORD error = SplitPath(subKey, path)) return error;
    RegistryStore::KeyId id = 0;
    bool created = false;
    // Passed down instead of being demanded by WithKey, because the right matters only if
    // something has to be created. A handle without it can still open an existing key through this
    // call.
    const bool mayCreate = (parent.access & KEY_CREATE_SUB_KEY) != 0;
    if (const DWORD error = parent.store->CreateKey(parent.id, path, mayCreate, id, created)) return error;
    *result = state.keys.Add(std::make_unique<OpenedKey>(OpenedKey{parent.store, id, EffectiveAccess(access)}));
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
  });
}

template <typename Char>
LSTATUS QueryValue(HKEY key, std::u16string_view name, DWORD* type, BYTE* data, DWORD* dataSize) {
  if (data && !dataSize) return ERROR_INVALID_PARAMETER;
  return WithKey(key, KEY_QUERY_VALUE, [&](RegistryState&, const OpenedKey& opened) -> LSTATUS {
    RegistryStore::Value value;
    if (const DWORD error = opened.store->QueryValue(opened.id, WideToUtf8(name), value)) return error;
    // Written before the data is copied, so the caller learns the type even when the buffer proves
    // too small.
    if (type) *type = value.type;
    return CopyData(DataFor<Char>(value.type, std::move(value.data)), data, dataSize);
  });
}

// Expects data already in stored form; the A entry point converts it beforehand. The name limit
// counts UTF-16 units, so it is tested before the name becomes UTF-8.
LSTATUS SetValue(HKEY key, std::u16string_view name, DWORD type, const std::vector<BYTE>& data) {
  if (name.size() > kMaxValueNameLength) return ERROR_INVALID_PARAMETER;
  return WithKey(key, KEY_SET_VALUE, [&](RegistryState&, const OpenedKey& opened) -> LSTATUS {
    return opened.store->SetValue(opened.id, WideToUtf8(name), type, data.data(), data.size());
  });
}

LSTATUS DeleteValue(HKEY key, std::u16string_view name) {
  return WithKey(key, KEY_SET_VALUE, [&](RegistryState&, const OpenedKey& opened) -> LSTATUS {
    return opened.store->DeleteValue(opened.id, WideToUtf8(name));
  });
}

LSTATUS DeleteKey(HKEY key, std::u16string_view subKey) {
  return WithKey(key, 0, [&](RegistryState&, const OpenedKey& opened) -> LSTATUS {
    std::vector<std::string> path;
    if (const DWORD error = SplitPath(subKey, path)) return error;
    // Only deleting the handle's own key needs a right on the handle. The predefined roots pass
    // this test, as KEY_ALL_ACCESS includes DELETE, and are refused by the store instead.
    if (path.empty() && !(opened.access & DELETE)) return ERROR_ACCESS_DENIED;
    return opened.store->DeleteKey(opened.id, path);
  });
}

template <typename Char>
LSTATUS EnumKey(HKEY key, DWORD index, Char* name, DWORD* nameLength, Char* keyClass, DWORD* classLength,
                FILETIME* lastWriteTime) {
  return WithKey(key, KEY_ENUMERATE_SUB_KEYS, [&](RegistryState&, const OpenedKey& opened) -> LSTATUS {
    RegistryStore::SubKey subKey;
    // The lookup comes before the caller's buffers are examined, so an index past the end answers
    // ERROR_NO_MORE_ITEMS whatever their sizes.
    if (const DWORD error = opened.store->EnumKey(opened.id, index, subKey)) return error;
    if (const LSTATUS error = CopyName(NameFor<Char>(subKey.name), name, nameLength)) return error;
    // Keys carry no class.
    if (keyClass && classLength) {
      // Even an empty class needs room for its NUL: a class length of 0 gives ERROR_MORE_DATA,
      // with the subkey's name already written.
      if (const LSTATUS error = CopyName(std::basic_string<Char>(), keyClass, classLength)) return error;
    }
    if (lastWriteTime) *lastWriteTime = FileTimeFromTicks(subKey.writtenTicks);
    return ERROR_SUCCESS;
  });
}

template <typename Char>
LSTATUS EnumValue(HKEY key, DWORD index, Char* name, DWORD* nameLength, DWORD* type, BYTE* data, DWORD* dataSize) {
  if (data && !dataSize) return ERROR_INVALID_PARAMETER;
  return WithKey(key, KEY_QUERY_VALUE, [&](RegistryState&, const OpenedKey& opened) -> LSTATUS {
    RegistryStore::Value value;
    if (const DWORD error = opened.store->EnumValue(opened.id, index, value)) return error;
    // The name must fit before anything else is written. If only the data is too large, the name,
    // the type and the needed size have all been delivered along with ERROR_MORE_DATA.
    if (const LSTATUS error = CopyName(NameFor<Char>(value.name), name, nameLength)) return error;
    if (type) *type = value.type;
    return CopyData(DataFor<Char>(value.type, std::move(value.data)), data, dataSize);
  });
}

template <typename Char>
LSTATUS QueryInfo(HKEY key, Char* keyClass, DWORD* classLength, DWORD* subKeys, DWORD* maxSubKeyLength,
                  DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength, DWORD* maxValueLength,
                  DWORD* securityDescriptorSize, FILETIME* lastWriteTime) {
  return WithKey(key, KEY_QUERY_VALUE, [&](RegistryState&, const OpenedKey& opened) -> LSTATUS {
    RegistryStore::KeyInfo info;
    if (const DWORD error = opened.store->QueryInfo(opened.id, info)) return error;
    // A class buffer receives an empty string, while a length without a buffer is simply set to 0.
    if (keyClass && classLength) {
      if (const LSTATUS error = CopyName(std::basic_string<Char>(), keyClass, classLength)) return error;
    } else if (classLength) {
      *classLength = 0;
    }
    if (subKeys) *subKeys = info.subKeys;
    if (maxSubKeyLength) *maxSubKeyLength = info.maxSubKeyName;
    if (maxClassLength) *maxClassLength = 0;
    if (values) *values = info.values;
    // The maxima are passed on as the store counts them, in both families: names in UTF-16 units
    // without a NUL, data in stored bytes.
    if (maxValueNameLength) *maxValueNameLength = info.maxValueName;
    if (maxValueLength) *maxValueLength = info.maxValueData;
    if (securityDescriptorSize) *securityDescriptorSize = 0;
    if (lastWriteTime) *lastWriteTime = FileTimeFromTicks(info.writtenTicks);
    return ERROR_SUCCESS;
  });
}

}  // namespace

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM access, HKEY* result) {
  return OpenKey(key, Name(subKey), access, result);
}

LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM access, HKEY* result) {
  return OpenKey(key, Name(subKey), access, result);
}

// The class, the options and the security attributes are accepted but have no effect.
LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access, const SECURITY_ATTRIBUTES*,
                        HKEY* result, DWORD* disposition) {
  return CreateKey(key, Name(subKey), access, result, disposition);
}

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM access, const SECURITY_ATTRIBUTES*,
                        HKEY* result, DWORD* disposition) {
  return CreateKey(key, Name(subKey), access, result, disposition);
}

// The one call that does not go through WithKey: it needs the table entry, not the key, so closing
// works even when the key has been deleted or the store belongs to another process.
LSTATUS RegCloseKey(HKEY key) {
  if (IsPredefined(key)) return ERROR_SUCCESS;
  auto& state = State();
  std::lock_guard lock(state.mutex);
  return state.keys.Remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// Does no writing, but still reports a bad handle because WithKey resolves it first.
LSTATUS RegFlushKey(HKEY key) {
  return WithKey(key, 0, [](RegistryState&, const OpenedKey&) -> LSTATUS { return ERROR_SUCCESS; });
}

// The character type is given explicitly since no argument reveals it: data is BYTE* in both
// families.
LSTATUS RegQueryValueExA(HKEY key, LPCSTR valueName, DWORD*, DWORD* type, BYTE* data, DWORD* dataSize) {
  return QueryValue<char>(key, Name(valueName), type, data, dataSize);
}

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD*, DWORD* type, BYTE* data, DWORD* dataSize) {
  return QueryValue<char16_t>(key, Name(valueName), type, data, dataSize);
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize) {
  // Rejected before a byte range is built from a null pointer. Null data with size 0 is allowed
  // and stores an empty value.
  if (!data && dataSize) return ERROR_NOACCESS;
  return SetValue(key, Name(valueName), type, AnsiDataToStored(type, data, dataSize));
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize) {
  if (!data && dataSize) return ERROR_NOACCESS;
  // Stored exactly as given; a string keeps a terminating NUL only if the caller counted it in the
  // size.
  return SetValue(key, Name(valueName), type, std::vector<BYTE>(data, data + dataSize));
}

LSTATUS RegDeleteValueA(HKEY key, LPCSTR valueName) { return DeleteValue(key, Name(valueName)); }

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName) { return DeleteValue(key, Name(valueName)); }

// A null or empty subKey asks for the deletion of the handle's own key.
LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey) { return DeleteKey(key, Name(subKey)); }

LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey) { return DeleteKey(key, Name(subKey)); }

LSTATUS RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD*, LPSTR keyClass, DWORD* classLength,
                      FILETIME* lastWriteTime) {
  return EnumKey<char>(key, index, name, nameLength, keyClass, classLength, lastWriteTime);
}

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, DWORD* nameLength, DWORD*, LPWSTR keyClass,
                      DWORD* classLength, FILETIME* lastWriteTime) {
  return EnumKey<char16_t>(key, index, name, nameLength, keyClass, classLength, lastWriteTime);
}

LSTATUS RegEnumValueA(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD*, DWORD* type, BYTE* data,
                      DWORD* dataSize) {
  return EnumValue<char>(key, index, name, nameLength, type, data, dataSize);
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR name, DWORD* nameLength, DWORD*, DWORD* type, BYTE* data,
                      DWORD* dataSize) {
  return EnumValue<char16_t>(key, index, name, nameLength, type, data, dataSize);
}

LSTATUS RegQueryInfoKeyA(HKEY key, LPSTR keyClass, DWORD* classLength, DWORD*, DWORD* subKeys, DWORD* maxSubKeyLength,
                         DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength, DWORD* maxValueLength,
                         DWORD* securityDescriptorSize, FILETIME* lastWriteTime) {
  return QueryInfo<char>(key, keyClass, classLength, subKeys, maxSubKeyLength, maxClassLength, values,
                         maxValueNameLength, maxValueLength, securityDescriptorSize, lastWriteTime);
}

LSTATUS RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, DWORD* classLength, DWORD*, DWORD* subKeys, DWORD* maxSubKeyLength,
                         DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength, DWORD* maxValueLength,
                         DWORD* securityDescriptorSize, FILETIME* lastWriteTime) {
  return QueryInfo<char16_t>(key, keyClass, classLength, subKeys, maxSubKeyLength, maxClassLength, values,
                             maxValueNameLength, maxValueLength, securityDescriptorSize, lastWriteTime);
}

}  // namespace win
