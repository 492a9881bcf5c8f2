#pragma once
// Captions without their accelerator marks: "&" before a character goes, "&&" stands for "&".
#include "classlib/Types.h"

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

inline String StripHotkey(const String& caption) { return StripHotkeyOf(caption); }
// The same caption apart from where (and whether) it has an accelerator.
inline bool AnsiSameCaption(const String& a, const String& b) { return StripHotkey(a) == StripHotkey(b); }

}  // namespace cl
