#pragma once
// Text handed out into a caller's buffer of `size` characters, as the API calls hand it out: as
// much as fits before the terminating NUL. The caller has made sure the buffer holds at least one
// character; the result is the number of characters copied.
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace win {

template <typename Char>
std::size_t CopyToBuffer(std::type_identity_t<std::basic_string_view<Char>> text, Char* buffer, std::size_t size) {
  const std::size_t n = std::min(text.size(), size - 1);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = Char();
  return n;
}

}  // namespace win
