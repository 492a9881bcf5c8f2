/*
 * Picks the first locale variable that is set and not empty, and compares its language part with a
 * fixed list.
 */
#include "platform/system/SystemLocale.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace win {

bool IsRightToLeftLocale() {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  // "ar_EG.UTF-8", "he", "fa_IR@latin": the language is what stands before "_", "." or "@".
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  constexpr std::array<std::string_view, 5> rightToLeft{"ar", "fa", "he", "ur", "yi"};
  // The whole code must match, so "arn_CL" is not taken for "ar"; an empty locale matches nothing.
  for (std::string_view l : rightToLeft)
    if (language == l) return true;
  return false;
}

}  // namespace win
