#pragma once
// Texts in the item records of the common controls, which come in ANSI and wide forms.
#include <cstdint>
#include <string>

#include "platform/system/CopyToBuffer.h"
#include "platform/window/AnsiText.h"

namespace win::commctrl {

// LPSTR_TEXTCALLBACK: the parent would be asked for the text; these controls keep none.
template <typename Char>
bool HasText(const Char* text) {
  return text && reinterpret_cast<std::intptr_t>(text) != -1;
}

template <typename Char>
std::u16string TextOf(const Char* text) {
  if (!HasText(text)) return {};
  if constexpr (sizeof(Char) == 1)
    return wm::Widen(text);
  else
    return std::u16string(text);
}

// The same into `out`, reusing its storage: a recycled item keeps its buffer.
template <typename Char>
void AssignText(std::u16string& out, const Char* text) {
  if (!HasText(text)) {
    out.clear();
    return;
  }
  if constexpr (sizeof(Char) == 1) {
    out.resize(std::char_traits<char>::length(text));
    for (char16_t& c : out) {
      const auto byte = static_cast<unsigned char>(*text++);
      c = byte < 0x80 ? byte : wm::WidenChar(byte);
    }
  } else {
    out.assign(text);
  }
}

// Copies as much as fits into `size` characters, always terminated; returns the characters copied.
template <typename Char>
int CopyText(const std::u16string& text, Char* out, int size) {
  if (!out || size <= 0) return 0;
  std::basic_string<Char> converted;
  if constexpr (sizeof(Char) == 1)
    converted = wm::Narrow(text);
  else
    converted = text;
  return static_cast<int>(CopyToBuffer(converted, out, static_cast<std::size_t>(size)));
}

// The length the text has in the caller's form.
template <typename Char>
int TextLength(const std::u16string& text) {
  if constexpr (sizeof(Char) == 1)
    return static_cast<int>(wm::Narrow(text).size());
  else
    return static_cast<int>(text.size());
}

}  // namespace win::commctrl
