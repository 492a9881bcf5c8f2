#pragma once
// The accelerator of a caption: the character after a single "&" ("&&" stands for "&" itself).
#include <cstddef>
#include <string_view>

namespace cl {

// 0 when the caption has none.
template <class Char>
Char AccelCharOf(std::basic_string_view<Char> caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != Char('&')) continue;
    if (caption[i + 1] == Char('&')) {
      ++i;
      continue;
    }
    return caption[i + 1];
  }
  return Char(0);
}

}  // namespace cl
