#include "platform/gdi/text/Utf16.h"

#include <hb.h>

namespace win {

char32_t CodePointAt(std::u16string_view text, std::size_t index, std::size_t* units) {
  const char16_t first = text[index];
  if (first >= 0xD800 && first < 0xDC00 && index + 1 < text.size()) {
    const char16_t second = text[index + 1];
    if (second >= 0xDC00 && second < 0xE000) {
      if (units != nullptr) *units = 2;
      return 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (second - 0xDC00);
    }
  }
  if (units != nullptr) *units = 1;
  return first;
}

bool IsCombiningMark(char32_t ch) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), ch)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

std::size_t ClusterEnd(std::u16string_view text, std::size_t index) {
  if (index >= text.size()) return text.size();
  std::size_t units = 1;
  CodePointAt(text, index, &units);
  index += units;
  while (index < text.size()) {
    const char32_t next = CodePointAt(text, index, &units);
    if (!IsCombiningMark(next)) break;
    index += units;
  }
  return index;
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t units = 1;
    char32_t cp = CodePointAt(text, i, &units);
    i += units;
    if (cp >= 0xD800 && cp < 0xE000) cp = 0xFFFD;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace win
