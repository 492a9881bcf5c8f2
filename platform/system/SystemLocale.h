#pragma once
// The system's language, taken from the process's POSIX locale: LC_ALL, else LC_MESSAGES, else LANG
// (as setlocale would choose), read at each call so that a test can switch it.
namespace win {

// Whether that language is written right to left (Arabic, Persian, Hebrew, Urdu, Yiddish): the
// platform then reports the middle-eastern system metrics (SM_MIDEASTENABLED).
bool IsRightToLeftLocale();

}  // namespace win
