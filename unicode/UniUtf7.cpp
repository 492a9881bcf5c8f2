// UTF-7 (RFC 2152): shifted runs of modified base64 between "+" and an optional "-".
#include <array>
#include <string_view>

#include "unicode/UniErrors.h"
#include "unicode/UniSystem.h"

namespace uni {
namespace {

// A character's position is its 6-bit value, from "A" as 0 to "/" as 63, so the order must not
// change.
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// "+" is in neither direct set, so it reaches the encoder's escape branch. Backslash and "~" are
// missing from both too and go out as base64.
constexpr std::string_view kDirect = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'(),-./:?";
constexpr std::string_view kOptionalDirect = "!\"#$%&*;<=>@[]^_`{|}";
constexpr std::string_view kSpaces = "\t\r\n ";
constexpr char kShiftIn = '+';
constexpr char kShiftOut = '-';

struct Tables {
  std::array<int, 128> base64Value{};
  std::array<bool, 128> mustShift{};          // sets D and spaces direct
  std::array<bool, 128> mustShiftOptional{};  // set O direct as well
};

constexpr Tables MakeTables() {
  Tables t;
  for (auto& v : t.base64Value) v = -1;
  for (std::size_t i = 0; i < kBase64.size(); ++i)
    t.base64Value[static_cast<unsigned char>(kBase64[i])] = static_cast<int>(i);
  for (auto& v : t.mustShift) v = true;
  for (const char c : kDirect) t.mustShift[static_cast<unsigned char>(c)] = false;
  for (const char c : kSpaces) t.mustShift[static_cast<unsigned char>(c)] = false;
  // The copy must come after the direct characters and spaces are cleared, so that the optional
  // set only adds to them.
  t.mustShiftOptional = t.mustShift;
  for (const char c : kOptionalDirect) t.mustShiftOptional[static_cast<unsigned char>(c)] = false;
  return t;
}

constexpr Tables kTables = MakeTables();

int Base64Value(unsigned c) { return c < 128 ? kTables.base64Value[c] : -1; }

// Up to 32 bits, filled from the high end.
class BitBuffer {
 public:
  int Count() const { return m_count; }
  // New bits go just below those held: with 4 held, a 16-bit value is shifted left by 12. The
  // value must fit in bits, and the total must stay within 32; the encoder holds fewer than 6 bits
  // before adding 16, the decoder fewer than 16 before adding 6.
  void Put(std::uint32_t value, int bits) {
    if (bits == 0) return;  // a shift by 32 would be undefined
    m_bits |= value << (32 - bits - m_count);
    m_count += bits;
  }
  std::uint32_t Take(int bits) {
    if (bits == 0) return 0;
    const std::uint32_t value = m_bits >> (32 - bits);
    m_bits = bits == 32 ? 0 : m_bits << bits;
    m_count -= bits;
    return value;
  }

 private:
  std::uint32_t m_bits = 0;
  int m_count = 0;
};

}  // namespace

// When the target runs out, source may already be past the character that did not fit and the
// buffered bits are lost, so a call cannot be resumed from the returned pointers.
TUTF7Result EncodeUTF7(const char16_t*& source, const char16_t* sourceEnd, char*& target, char* targetEnd, bool verbose,
                       bool optionalDirect) {
  const auto& mustShift = optionalDirect ? kTables.mustShiftOptional : kTables.mustShift;
  BitBuffer buffer;
  bool shifted = false;
  auto put = [&](char c) {
    if (target >= targetEnd) return false;
    *target++ = c;
    return true;
  };
  // One more turn runs after the last character, with done set, to close an open run. U+00E9 alone
  // gives 16 bits: 0 and 14 are written as "A" and "O", the last 4 bits are padded with two zeros
  // to 36, "k", and the result is "+AOk".
  for (;;) {
    const bool done = source >= sourceEnd;
    const char16_t c = done ? 0 : *source++;
    // The test against 128 comes first because the table has only 128 entries.
    const bool needShift = !done && (c >= 128 || mustShift[c]);
    if (needShift && !shifted) {
      if (!put(kShiftIn)) return utf7TargetExhausted;
      // "+" outside a run is written "+-".
      if (c == kShiftIn) {
        // needShift stays true, so the plus is not written a second time below.
        if (!put(kShiftOut)) return utf7TargetExhausted;
      } else {
        shifted = true;
      }
    }
    if (shifted) {
      if (needShift)
        buffer.Put(c, 16);
      else
        buffer.Put(0, (6 - buffer.Count() % 6) % 6);
      while (buffer.Count() >= 6 && target < targetEnd) *target++ = kBase64[buffer.Take(6)];
      // Six or more bits can remain only when the target is full.
      if (buffer.Count() >= 6) return utf7TargetExhausted;
      if (!needShift) {
        // Without the "-" a following base64 character or "-" would be read as part of the run.
        if (verbose || (!done && (Base64Value(c) >= 0 || c == kShiftOut)))
          if (!put(kShiftOut)) return utf7TargetExhausted;
        shifted = false;
      }
    }
    if (!needShift && !done && !put(static_cast<char>(c))) return utf7TargetExhausted;
    if (done) return utf7Done;
  }
}

TUTF7Result DecodeUTF7(const char*& source, const char* sourceEnd, char16_t*& target, char16_t* targetEnd) {
  TUTF7Result result = utf7Done;
  BitBuffer buffer;
  bool shifted = false;
  bool first = false;     // the run has had no base64 character yet
  bool wroteOne = false;  // the run has produced a code unit
  bool done = false;
  do {
    done = source >= sourceEnd;
    unsigned c = done ? 0 : static_cast<unsigned char>(*source++);
    if (shifted) {
      const int value = done ? -1 : Base64Value(c);
      if (value < 0) {
        shifted = false;
        // The closing "-" is swallowed and the next character takes its place in this same turn:
        // in "+AOk-b" the "b" is then written directly.
        if (!done && (c == kShiftIn || c == kShiftOut)) {
          const unsigned ending = c;
          done = source >= sourceEnd;
          c = done ? 0 : static_cast<unsigned char>(*source++);
          // "+-" is the escape of "+" itself.
          if (first && ending == static_cast<unsigned>(kShiftOut)) {
            if (target >= targetEnd) return utf7TargetExhausted;
            *target++ = kShiftIn;
          } else if (!wroteOne) {
            result = utf7SourceIllegal;
          }
        } else if (!wroteOne) {
          // The run ended before giving a whole code unit, as in "+AO" followed by a space.
          result = utf7SourceIllegal;
        }
      } else {
        buffer.Put(static_cast<std::uint32_t>(value), 6);
        first = false;
      }
      // Three base64 characters hold 18 bits: one code unit comes out and 2 bits stay for the next
      // one.
      while (buffer.Count() >= 16 && target < targetEnd) {
        *target++ = static_cast<char16_t>(buffer.Take(16));
        wroteOne = true;
      }
      if (buffer.Count() >= 16) return utf7TargetExhausted;
      // Padding at the end of a run must be zero bits.
      if (!shifted && buffer.Take(buffer.Count()) != 0) result = utf7SourceIllegal;
    }
    // This is no else branch: the character that ended a run is still to be handled, as plain text
    // or as the start of a new run.
    if (!shifted && !done) {
      if (c == static_cast<unsigned>(kShiftIn)) {
        shifted = true;
        first = true;
        wroteOne = false;
      } else {
        // The byte is recorded as illegal but still written as a code unit of the same value.
        if (c >= 128) result = utf7SourceIllegal;
        if (target >= targetEnd) return utf7TargetExhausted;
        *target++ = static_cast<char16_t>(c);
      }
    }
  } while (!done);
  return result;
}

cl::String EncodeUTF7(const cl::WideString& source) {
  if (source.empty()) return {};
  // The dearest case is a lone shifted unit with five characters, "+", three digits and "-", so
  // seven for each unit leaves room.
  cl::String out(source.size() * 7, '\0');
  const char16_t* from = source.data();
  char* to = out.data();
  if (EncodeUTF7(from, from + source.size(), to, to + out.size(), false, true) != utf7Done)
    throw EUniInternalError("Buffer overflow");
  out.resize(static_cast<std::size_t>(to - out.data()));
  return out;
}

cl::WideString DecodeUTF7(const cl::String& source) {
  if (source.empty()) return {};
  // Every code unit written uses up at least one source byte, so the source's length is enough.
  cl::WideString out(source.size(), u'\0');
  const char* from = source.data();
  char16_t* to = out.data();
  switch (DecodeUTF7(from, from + source.size(), to, to + out.size())) {
    case utf7SourceIllegal: throw EUniGeneralError("Invalid UTF7");
    case utf7TargetExhausted: throw EUniInternalError("Buffer overflow");
    case utf7Done: break;
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
  return out;
}

}  // namespace uni
