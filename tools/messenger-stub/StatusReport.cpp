/*
 * Reads a user's messenger status from the registry and returns it as one line of name=value
 * fields. The user ID found in the pager key selects the profile whose message key supplies the
 * other values. Whatever cannot be opened or read, or has the wrong type, shows as a bare -, so
 * the fields and their order stay the same; a stored dash differs by its quotes.
 */
#include "tools/messenger-stub/StatusReport.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "platform/registry/Registry.h"
#include "platform/system/CodePage.h"

namespace vesp::messenger {
namespace {

using namespace win;

std::optional<std::vector<BYTE>> ReadValue(HKEY key, const char16_t* name, DWORD& type) {
  DWORD size = 0;
  // The first call only asks for the size, the second fetches the data. If the value grows in
  // between, the second call fails and the value counts as missing.
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
  std::vector<BYTE> data(size);
  if (RegQueryValueExW(key, name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) return std::nullopt;
  data.resize(size);
  return data;
}

// REG_SZ data: UTF-16 little-endian up to the first NUL.
std::u16string WideText(const std::vector<BYTE>& data) {
  // Halving the size drops an odd last byte: 5 bytes give 2 units.
  std::u16string text(data.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  if (const auto end = text.find(u'\0'); end != std::u16string::npos) text.resize(end);
  return text;
}

std::string Escaped(const std::string& bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for negative numbers below 0x20;
    // they pass through unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string StringValue(HKEY key, const char16_t* name) {
  DWORD type = 0;
  const auto data = key ? ReadValue(key, name, type) : std::nullopt;
  if (!data || (type != REG_SZ && type != REG_EXPAND_SZ)) return "-";
  return Escaped(WideToUtf8(WideText(*data)));
}

std::string DwordValue(HKEY key, const char16_t* name) {
  DWORD type = 0;
  const auto data = key ? ReadValue(key, name, type) : std::nullopt;
  if (!data || type != REG_DWORD || data->size() != 4) return "-";
  // Lowest byte first: 01 02 00 00 gives 513.
  const DWORD value = (*data)[0] | ((*data)[1] << 8) | ((*data)[2] << 16) | (static_cast<DWORD>((*data)[3]) << 24);
  return std::to_string(value);
}

std::string BinaryValue(HKEY key, const char16_t* name) {
  DWORD type = 0;
  const auto data = key ? ReadValue(key, name, type) : std::nullopt;
  if (!data || type != REG_BINARY) return "-";
  // Built from the whole range, so zero bytes inside the data survive and print as \x00.
  return Escaped(std::string(data->begin(), data->end()));
}

HKEY OpenForReading(const std::u16string& path) {
  HKEY key = nullptr;
  return RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS ? key : nullptr;
}

std::u16string UserId(HKEY pager) {
  DWORD type = 0;
  const auto data = pager ? ReadValue(pager, u"Yahoo! User ID", type) : std::nullopt;
  return data && type == REG_SZ ? WideText(*data) : std::u16string();
}

}  // namespace

std::string StatusReport() {
  const HKEY pager = OpenForReading(u"Software\\Yahoo\\Pager");
  const std::u16string id = UserId(pager);
  // Without an ID there is no profile path to build; the null key then turns the four remaining
  // fields into dashes.
  const HKEY messages =
      id.empty() ? nullptr : OpenForReading(u"Software\\Yahoo\\Pager\\profiles\\" + id + u"\\Custom Msgs");
  std::string line = "status user=" + (pager ? StringValue(pager, u"Yahoo! User ID") : std::string("-"));
  line += " 1_W=" + StringValue(messages, u"1_W");
  line += " 1=" + StringValue(messages, u"1");
  line += " 1_DND=" + DwordValue(messages, u"1_DND");
  line += " 1_bin=" + BinaryValue(messages, u"1_bin");
  if (messages) RegCloseKey(messages);
  if (pager) RegCloseKey(pager);
  return line;
}

}  // namespace vesp::messenger
