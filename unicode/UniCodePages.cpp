// Code pages of locales and of the keyboard.
#include <cstdlib>

#include "platform/system/CodePage.h"
#include "platform/system/KeyboardLayout.h"
#include "unicode/UniSystem.h"

namespace uni {

win::UINT CodePageOfLocale(win::DWORD locale) {
  // Room for five digits and the terminator, as in "65001".
  char digits[6] = {};
  if (win::GetLocaleInfoA(locale, win::LOCALE_IDEFAULTANSICODEPAGE, digits, sizeof digits) == 0) return win::GetACP();
  char* end = nullptr;
  const unsigned long codePage = std::strtoul(digits, &end, 10);
  // Without any digits the system's code page is used.
  return end == digits ? win::GetACP() : static_cast<win::UINT>(codePage);
}

win::UINT CurrentKeyboardCodePage() {
  const auto layout = reinterpret_cast<win::UINT_PTR>(win::GetKeyboardLayout(0));
  // The low word of a keyboard layout handle is its language identifier.
  return CodePageOfLocale(static_cast<win::DWORD>(layout & 0xFFFF));
}

char16_t KeyCharToWide(unsigned key) {
  // Values from 256 up are already wide. Lower ones are bytes in the keyboard's code page: 0xC6
  // under 1251 becomes U+0416. If the conversion fails, the key value is returned unchanged.
  if (key >= 256) return static_cast<char16_t>(key);
  const char byte = static_cast<char>(key);
  char16_t wide = 0;
  if (win::MultiByteToWideChar(CurrentKeyboardCodePage(), win::MB_USEGLYPHCHARS, &byte, 1, &wide, 1) != 1)
    return static_cast<char16_t>(key);
  return wide;
}

}  // namespace uni
