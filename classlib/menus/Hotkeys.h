#pragma once
// Captions without their accelerator marks: "&" before a character goes, "&&" stands for "&".
// The accelerator is the character after a single "&".
#include "classlib/Types.h"
#include "platform/system/CaseFold.h"

namespace cl {

template <class Text>
Text StripHotkeyOf(const Text& caption) {
  Text result;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && ++i == caption.size()) break;
    result += caption[i];
  }
  return result;
}

// Whether a typed character is the caption's accelerator, regardless of case.
inline bool IsAccel(char16_t key, const String& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return win::FoldChar(static_cast<unsigned char>(caption[i + 1])) == win::FoldChar(key);
    ++i;
  }
  return false;
}

inline String StripHotkey(const String& caption) { return StripHotkeyOf(caption); }
// The same caption apart from where (and whether) it has an accelerator.
inline bool AnsiSameCaption(const String& a, const String& b) { return StripHotkey(a) == StripHotkey(b); }

}  // namespace cl
