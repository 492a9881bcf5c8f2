/*
 * Parses integers by adding up digits in 64 bits, so that a value out of range is noticed before
 * it is narrowed to 32. The 0x form is rewritten to the $ form and takes the same path.
 */
#include "skin/data/NumberText.h"

#include <cstdint>

std::optional<int> ParseInt32(const std::string& S) {
  std::size_t i = 0;
  while (i < S.size() && S[i] == ' ') ++i;
  bool negative = false;
  if (i < S.size() && (S[i] == '+' || S[i] == '-')) negative = S[i++] == '-';
  const bool hex = i < S.size() && S[i] == '$';
  if (hex) ++i;
  if (i >= S.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < S.size(); ++i) {
    const char c = S[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    value = value * (hex ? 16 : 10) + digit;
    // Testing after each digit keeps value below 2^36 at its largest, so the 64-bit sum cannot
    // overflow however long the text is.
    if (value > 0xFFFFFFFFLL) return std::nullopt;
  }
  if (hex) {
    // Hexadecimal text names the 32-bit pattern ($FFFFFFFF is -1).
    auto bits = static_cast<std::uint32_t>(value);
    // Negation wraps modulo 2^32: -$1 gives the pattern FFFFFFFF, which is -1.
    if (negative) bits = 0u - bits;
    return static_cast<int>(static_cast<std::int32_t>(bits));
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

int HexAwareStrToIntDef(const std::string& S, int Default) {
  if (S.size() > 2 && S[0] == '0' && (S[1] == 'x' || S[1] == 'X'))
    return ParseInt32("$" + S.substr(2)).value_or(Default);
  return ParseInt32(S).value_or(Default);
}
