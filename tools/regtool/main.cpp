// regtool: reads and writes the platform's registry from the shell, through the same API and
// store as the program (the database named by VESPERINE_REGISTRY).
//   regtool get KEY VALUE
//   regtool set KEY VALUE sz|dword|binary DATA
//   regtool dump [KEY]
// KEY begins with HKEY_CURRENT_USER, HKCU, HKEY_LOCAL_MACHINE or HKLM; without one it is below
// HKEY_CURRENT_USER. Exit status: 0 done, 1 key or value not found, 2 usage, bad data or a
// failing store. Text is UTF-8; binary data is hex ("61 62 00" or "616200").
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/registry/Registry.h"
#include "platform/system/CaseFold.h"
#include "platform/system/CodePage.h"

namespace {

using namespace win;

constexpr int kDone = 0;
constexpr int kNotFound = 1;
constexpr int kFailed = 2;

// A key argument split up for the registry calls. rootName is the long name whatever spelling was
// typed, so messages and dumps look alike; an empty subKey means the root itself.
struct KeyPath {
  HKEY root = nullptr;
  std::string rootName;
  std::u16string subKey;
};

int Usage() {
  std::cerr << "usage: regtool get KEY VALUE\n"
               "       regtool set KEY VALUE sz|dword|binary DATA\n"
               "       regtool dump [KEY]\n"
               "KEY: [HKEY_CURRENT_USER\\|HKCU\\|HKEY_LOCAL_MACHINE\\|HKLM\\]path\\to\\key\n";
  return kFailed;
}

// Returns the exit status it was given, so that a caller can report and leave in one statement.
int Fail(const std::string& message, int status = kFailed) {
  std::cerr << "regtool: " << message << "\n";
  return status;
}

std::string ErrorText(LSTATUS status) {
  switch (status) {
    case ERROR_FILE_NOT_FOUND: return "not found";
    case ERROR_ACCESS_DENIED: return "access denied";
    case ERROR_BAD_PATHNAME: return "bad key path (leading or doubled backslash)";
    case ERROR_INVALID_PARAMETER: return "name too long or invalid";
    case ERROR_REGISTRY_IO_FAILED: return "the registry database cannot be opened or written";
    default: return "error " + std::to_string(status);
  }
}

// Splits the text at the root name: "HKCU\Software\Demo" matches with n = 4, text[4] is the
// backslash, and "Software\Demo" from position 5 on becomes the subkey.
KeyPath ParseKey(const std::string& text) {
  struct Root {
    const char* name;
    HKEY key;
    const char* fullName;
  };
  const Root roots[] = {{"HKEY_CURRENT_USER", HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
                        {"HKCU", HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
                        {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
                        {"HKLM", HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"}};
  for (const auto& root : roots) {
    const std::size_t n = std::strlen(root.name);
    // The character after the name must be a backslash or the end. Without that test "HKCUX\a"
    // would lose its first letters; as it is, it falls through and is taken whole as a path below
    // HKEY_CURRENT_USER.
    if (text.size() >= n && FoldCaseUtf8(text.substr(0, n)) == root.name && (text.size() == n || text[n] == '\\')) {
      return KeyPath{root.key, root.fullName, Utf8ToWide(text.size() > n ? text.substr(n + 1) : std::string())};
    }
  }
  return KeyPath{HKEY_CURRENT_USER, "HKEY_CURRENT_USER", Utf8ToWide(text)};
}

std::string DisplayName(const KeyPath& key) {
  return key.subKey.empty() ? key.rootName : key.rootName + "\\" + WideToUtf8(key.subKey);
}

std::string Hex(const std::vector<BYTE>& data) {
  std::string out;
  // Room for the longest piece, a blank and two digits such as " ff", with its NUL.
  char digits[4];
  for (std::size_t i = 0; i < data.size(); ++i) {
    std::snprintf(digits, sizeof digits, i ? " %02x" : "%02x", data[i]);
    out += digits;
  }
  return out;
}

// Collects two digits per byte: in "61" the 6 waits in high, then 6 * 16 + 1 gives 97. Separators
// may stand between bytes but not inside one, so "6 1" and "616" both fail. Empty text is valid
// and gives no bytes.
std::optional<std::vector<BYTE>> ParseHex(const std::string& text) {
  std::vector<BYTE> out;
  int high = -1;
  for (const char c : text) {
    if (c == ' ' || c == ':' || c == ',') {
      if (high >= 0) return std::nullopt;  // a lone digit
      continue;
    }
    int digit = -1;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    if (high < 0) {
      high = digit;
    } else {
      out.push_back(static_cast<BYTE>(high * 16 + digit));
      high = -1;
    }
  }
  if (high >= 0) return std::nullopt;
  return out;
}

// Decimal (optionally negative, as 32-bit two's complement) or 0x-prefixed hex.
std::optional<DWORD> ParseDword(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // A bare "0x" is too short to count as hex; it is then read as decimal, stops at the x and fails
  // the length test below.
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  std::size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(hex ? text.substr(2) : text, &used, hex ? 16 : 10);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // stoll stops quietly at the first character it can't use, so used must cover the whole text:
  // "12ab" gives 2 of 4 and is refused. The range joins signed and unsigned 32 bits; -1 is
  // accepted and becomes 4294967295.
  if (used != (hex ? text.size() - 2 : text.size()) || value < -2147483648LL || value > 4294967295LL)
    return std::nullopt;
  return static_cast<DWORD>(value);
}

// Copies the bytes into UTF-16 units instead of casting the pointer, which avoids alignment
// trouble. An odd last byte is dropped: 5 bytes give 2 units.
std::u16string WideData(const std::vector<BYTE>& data) {
  std::u16string text(data.size() / 2, u'\0');
  std::memcpy(text.data(), data.data(), text.size() * 2);
  return text;
}

// A string value's text: up to its first NUL.
std::string StringText(const std::vector<BYTE>& data) {
  std::u16string text = WideData(data);
  // Stored strings need not end in a NUL. find then returns npos, the largest value, and min keeps
  // the full length.
  text.resize(std::min(text.size(), text.find(u'\0')));
  return WideToUtf8(text);
}

// Reads NUL-terminated strings until an empty one or the end of the data. For the units a 0 b c 0
// 0 the start moves from 0 to 2 to 5, where the empty string ends the list after "a" and "bc". A
// missing last NUL is tolerated, since end then stops at the size.
std::vector<std::string> MultiStrings(const std::vector<BYTE>& data) {
  std::vector<std::string> out;
  const std::u16string all = WideData(data);
  for (std::size_t start = 0; start < all.size();) {
    const std::size_t end = std::min(all.size(), all.find(u'\0', start));
    if (end == start) break;
    out.push_back(WideToUtf8(all.substr(start, end - start)));
    start = end + 1;
  }
  return out;
}

// Copies at most 8 bytes into the low end of a zeroed number, which relies on a little-endian
// host: 2a 00 00 00 gives 42. The callers check for 4 or 8 bytes first.
std::uint64_t Number(const std::vector<BYTE>& data) {
  std::uint64_t value = 0;
  std::memcpy(&value, data.data(), std::min<std::size_t>(data.size(), sizeof value));
  return value;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  char escape[8];
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // The cast matters where char is signed: bytes of UTF-8 sequences would be negative, count
        // as below 0x20 and be escaped.
        if (static_cast<unsigned char>(c) < 0x20) {
          std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// "sz:...", "dword:...", ... as dump prints a value.
std::string Typed(DWORD type, const std::vector<BYTE>& data) {
  switch (type) {
    case REG_SZ: return "sz:" + Quoted(StringText(data));
    case REG_EXPAND_SZ: return "expand_sz:" + Quoted(StringText(data));
    case REG_MULTI_SZ: {
      std::string out = "multi_sz:";
      // A finished item ends in a quote, so a colon at the end can only be the prefix; this keeps
      // the comma away from the first item. The result looks like multi_sz:"a","bc".
      for (const auto& s : MultiStrings(data)) out += (out.back() == ':' ? "" : ",") + Quoted(s);
      return out;
    }
    case REG_DWORD:
      // A number of the wrong size is not guessed at: it leaves the switch and is printed as type
      // number and raw hex, so the dump still shows its bytes.
      if (data.size() == 4) return "dword:" + std::to_string(Number(data));
      break;
    case REG_QWORD:
      if (data.size() == 8) return "qword:" + std::to_string(Number(data));
      break;
    case REG_BINARY: return "binary:" + Hex(data);
  }
  return "type" + std::to_string(type) + ":" + Hex(data);
}

// Owns one open registry handle and closes it on every way out of a scope. Copying is deleted
// because two owners would close the same handle twice.
class Key {
 public:
  Key() = default;
  ~Key() {
    if (m_key) RegCloseKey(m_key);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  // For the opening call to fill, once per object: a second fill would overwrite the first handle
  // without closing it.
  HKEY* Out() { return &m_key; }
  HKEY Get() const { return m_key; }

 private:
  HKEY m_key = nullptr;
};

LSTATUS ReadValue(HKEY key, const std::u16string& name, DWORD& type, std::vector<BYTE>& data) {
  DWORD size = 0;
  // Passing no buffer asks for the size alone; a missing value already fails here and skips the
  // loop.
  LSTATUS status = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
  // Another process may grow the value between the two calls.
  for (int attempt = 0; status == ERROR_SUCCESS || status == ERROR_MORE_DATA; ++attempt) {
    data.resize(size);
    status = RegQueryValueExW(key, name.c_str(), nullptr, &type, data.data(), &size);
    // After ERROR_MORE_DATA size holds the new need, so the next round makes the buffer larger.
    // Attempts 0 to 3 allow four reads, then the error is returned rather than chasing a value
    // that keeps growing.
    if (status != ERROR_MORE_DATA || attempt == 3) break;
  }
  // Cuts the buffer to what was really read, as the value may also have shrunk since it was
  // measured.
  data.resize(size);
  return status;
}

// Prints the bare data without type or quotes, so that a shell can use it directly; a multi-string
// gives one line per string. A missing key or value exits with 1, other failures with 2.
int Get(const std::string& keyText, const std::string& valueName) {
  const KeyPath path = ParseKey(keyText);
  Key key;
  if (const LSTATUS status = RegOpenKeyExW(path.root, path.subKey.c_str(), 0, KEY_READ, key.Out()))
    return Fail("cannot open " + DisplayName(path) + ": " + ErrorText(status),
                status == ERROR_FILE_NOT_FOUND ? kNotFound : kFailed);
  DWORD type = 0;
  std::vector<BYTE> data;
  if (const LSTATUS status = ReadValue(key.Get(), Utf8ToWide(valueName), type, data))
    return Fail("cannot read \"" + valueName + "\" in " + DisplayName(path) + ": " + ErrorText(status),
                status == ERROR_FILE_NOT_FOUND ? kNotFound : kFailed);
  if (type == REG_SZ || type == REG_EXPAND_SZ) {
    std::cout << StringText(data) << "\n";
  } else if (type == REG_MULTI_SZ) {
    for (const auto& s : MultiStrings(data)) std::cout << s << "\n";
  } else if ((type == REG_DWORD && data.size() == 4) || (type == REG_QWORD && data.size() == 8)) {
    std::cout << Number(data) << "\n";
  } else {
    std::cout << Hex(data) << "\n";
  }
  return kDone;
}

// The data is converted before the key is touched, so a bad number, bad hex or an unknown kind
// doesn't leave a new empty key behind.
int Set(const std::string& keyText, const std::string& valueName, const std::string& kind, const std::string& text) {
  DWORD type = 0;
  std::vector<BYTE> data;
  if (kind == "sz") {
    type = REG_SZ;
    // The terminating NUL is part of the stored data: "ab" is written as 3 units, 6 bytes.
    const std::u16string wide = Utf8ToWide(text) + u'\0';
    data.resize(wide.size() * 2);
    std::memcpy(data.data(), wide.data(), data.size());
  } else if (kind == "dword") {
    type = REG_DWORD;
    const auto value = ParseDword(text);
    if (!value) return Fail("\"" + text + "\" is not a 32-bit number");
    data.resize(4);
    std::memcpy(data.data(), &*value, 4);
  } else if (kind == "binary") {
    type = REG_BINARY;
    auto bytes = ParseHex(text);
    if (!bytes) return Fail("\"" + text + "\" is not hex bytes");
    data = std::move(*bytes);
  } else {
    return Usage();
  }
  const KeyPath path = ParseKey(keyText);
  Key key;
  // Opens the key when it exists and creates it otherwise, so set needs no separate step for a new
  // path.
  if (const LSTATUS status = RegCreateKeyExW(path.root, path.subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                             KEY_WRITE, nullptr, key.Out(), nullptr))
    return Fail("cannot create " + DisplayName(path) + ": " + ErrorText(status));
  const std::u16string name = Utf8ToWide(valueName);
  if (const LSTATUS status =
          RegSetValueExW(key.Get(), name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size())))
    return Fail("cannot write \"" + valueName + "\" in " + DisplayName(path) + ": " + ErrorText(status));
  return kDone;
}

// Prints key and every key below it, values in their order, subkeys in name order.
LSTATUS DumpKey(HKEY key, const std::string& display) {
  std::cout << "[" << display << "]\n";
  for (DWORD i = 0;; ++i) {
    WCHAR name[kMaxValueNameLength + 1];
    // The length goes in as the buffer's capacity and comes back as the name's length, so it has
    // to be set afresh in each round.
    DWORD length = kMaxValueNameLength + 1;
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS status = RegEnumValueW(key, i, name, &length, nullptr, &type, nullptr, &size);
    if (status == ERROR_NO_MORE_ITEMS) break;
    if (status != ERROR_SUCCESS) return status;
    std::vector<BYTE> data;
    if ((status = ReadValue(key, std::u16string(name, length), type, data)) != ERROR_SUCCESS) return status;
    // The key's default value has an empty name and is shown as @, unquoted, which keeps it apart
    // from a value really named "@".
    const std::string label = length ? Quoted(WideToUtf8(std::u16string(name, length))) : "@";
    std::cout << label << "=" << Typed(type, data) << "\n";
  }
  for (DWORD i = 0;; ++i) {
    WCHAR name[kMaxKeyNameLength + 1];
    DWORD length = kMaxKeyNameLength + 1;
    LSTATUS status = RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_NO_MORE_ITEMS) break;
    if (status != ERROR_SUCCESS) return status;
    // Closed at the end of its round. During the recursion one handle per level stays open, so the
    // number of open handles follows the depth of the tree, not its size.
    Key child;
    const std::u16string childName(name, length);
    if ((status = RegOpenKeyExW(key, childName.c_str(), 0, KEY_READ, child.Out())) != ERROR_SUCCESS) {
      if (status == ERROR_FILE_NOT_FOUND) continue;  // deleted meanwhile by another process
      return status;
    }
    if ((status = DumpKey(child.Get(), display + "\\" + WideToUtf8(childName))) != ERROR_SUCCESS) return status;
  }
  return ERROR_SUCCESS;
}

int Dump(const std::string& keyText) {
  const KeyPath path = ParseKey(keyText);
  Key key;
  if (const LSTATUS status = RegOpenKeyExW(path.root, path.subKey.c_str(), 0, KEY_READ, key.Out()))
    return Fail("cannot open " + DisplayName(path) + ": " + ErrorText(status),
                status == ERROR_FILE_NOT_FOUND ? kNotFound : kFailed);
  // Lines printed before a failure stay on the output, so a caller must look at the exit status to
  // know whether the dump is complete.
  if (const LSTATUS status = DumpKey(key.Get(), DisplayName(path)))
    return Fail("cannot read " + DisplayName(path) + ": " + ErrorText(status));
  return kDone;
}

}  // namespace

// The argument count must match exactly, so a value name or text with blanks has to be quoted in
// the shell. An empty VALUE argument addresses the key's default value.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "get") return Get(args[1], args[2]);
  if (args.size() == 5 && args[0] == "set") return Set(args[1], args[2], args[3], args[4]);
  if (args.size() <= 2 && !args.empty() && args[0] == "dump") return Dump(args.size() == 2 ? args[1] : "HKCU");
  return Usage();
}
