/*
 * Expands a format string in one pass from left to right. Run copies plain characters and hands
 * each directive to Directive, which parses the index, width and precision, fetches the argument,
 * has Convert turn it into text and pads the result. The position in the format and the argument
 * cursor are shared by these steps, so the order in which they read matters. A failure raises
 * EConvertError and no partial text is returned.
 */
#include "classlib/Format.h"

#include <cstdio>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/SysUtils.h"

namespace cl {

namespace {

class Formatter {
 public:
  // The format is held by reference and the list does not own its arguments, so both must outlive
  // the formatter.
  Formatter(const String& format, std::initializer_list<TVarRec> args) : m_format(format), m_args(args) {}

  String Run() {
    while (m_pos < m_format.size()) {
      const char c = m_format[m_pos++];
      if (c != '%') {
        m_out += c;
        continue;
      }
      if (Peek() == '%') {
        ++m_pos;
        m_out += '%';
        continue;
      }
      Directive();
    }
    return m_out;
  }

 private:
  [[noreturn]] void Invalid() const { throw EConvertError(Format(SInvalidFormat, {m_format})); }

  // The '\0' at the end matches no directive character, which lets the parser look ahead without
  // checking bounds.
  char Peek() const { return m_pos < m_format.size() ? m_format[m_pos] : '\0'; }

  // A number, "*" (the next argument) or nothing (-1).
  int Number() {
    if (Peek() == '*') {
      ++m_pos;
      const TVarRec& arg = Next();
      if (arg.GetKind() != TVarRec::Kind::Integer && arg.GetKind() != TVarRec::Kind::Int64) Invalid();
      return static_cast<int>(arg.AsInt());
    }
    if (Peek() < '0' || Peek() > '9') return -1;
    long value = 0;
    while (Peek() >= '0' && Peek() <= '9') {
      value = value * 10 + (m_format[m_pos++] - '0');
      // Checked after each digit, so a long run of digits is rejected before value can overflow.
      if (value > 1000000) Invalid();
    }
    return static_cast<int>(value);
  }

  // Width, precision and value draw on the same cursor: "%*.*f" takes the width, then the
  // precision, then the number.
  const TVarRec& Next() {
    if (m_next >= m_args.size()) Invalid();
    return m_args.begin()[m_next++];
  }

  void Directive() {
    // This number may be an index or a width; only a following ":" tells which. In "%1:5d" the 1
    // becomes the index and 5 the width; in "%5d" the 5 is the width.
    int first = Number();
    if (Peek() == ':') {
      ++m_pos;
      if (first < 0) first = 0;
      // The cursor stays moved: in "%1:s %s" the second directive takes argument 2, counting from
      // 0.
      m_next = static_cast<std::size_t>(first);
      first = -1;
    }
    bool left = false;
    if (Peek() == '-') {
      left = true;
      ++m_pos;
    }
    int width = first >= 0 ? first : Number();
    // Rejects a second number straight after the width, as in "%*5d".
    if (first >= 0 && width >= 0 && Peek() >= '0' && Peek() <= '9') Invalid();
    int precision = -1;
    if (Peek() == '.') {
      ++m_pos;
      precision = Number();
      if (precision < 0) precision = 0;
    }
    if (m_pos >= m_format.size()) Invalid();
    // Setting bit 0x20 lowers an ASCII letter, so "%D" and "%d" are the same.
    const char type = static_cast<char>(m_format[m_pos++] | 0x20);
    const TVarRec& arg = Next();
    String text = Convert(type, arg, precision);
    // Width is a minimum and never cuts: 42 gives "   42" with "%5d" and "42   " with "%-5d".
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
      const String pad(static_cast<std::size_t>(width) - text.size(), ' ');
      text = left ? text + pad : pad + text;
    }
    m_out += text;
  }

  static String PadDigits(String digits, int precision) {
    if (precision > 0 && digits.size() < static_cast<std::size_t>(precision))
      digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    return digits;
  }

  static bool IsInteger(const TVarRec& arg) {
    return arg.GetKind() == TVarRec::Kind::Integer || arg.GetKind() == TVarRec::Kind::Int64;
  }

  static std::uint64_t Unsigned(const TVarRec& arg) {
    // A 32-bit argument is its 32-bit pattern, as the library passes it.
    if (arg.GetKind() == TVarRec::Kind::Integer) return static_cast<std::uint32_t>(arg.AsInt());
    return static_cast<std::uint64_t>(arg.AsInt());
  }

  String Convert(char type, const TVarRec& arg, int precision) const {
    switch (type) {
      case 'd': {
        if (!IsInteger(arg)) Invalid();
        const Int64 v = arg.AsInt();
        // Negating as unsigned also handles the lowest Int64, whose magnitude does not fit the
        // signed type.
        const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        // The sign is added after the zeros and is not counted in the precision: "%.4d" of -7
        // gives "-0007".
        return (v < 0 ? "-" : "") + PadDigits(std::to_string(magnitude), precision);
      }
      case 'u':
        if (!IsInteger(arg)) Invalid();
        return PadDigits(std::to_string(Unsigned(arg)), precision);
      case 'x': {
        if (!IsInteger(arg)) Invalid();
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(Unsigned(arg)));
        return PadDigits(buffer, precision);
      }
      case 's':
        if (arg.GetKind() != TVarRec::Kind::String) Invalid();
        if (precision >= 0 && arg.AsString().size() > static_cast<std::size_t>(precision))
          return arg.AsString().substr(0, static_cast<std::size_t>(precision));
        return arg.AsString();
      case 'p': {
        if (arg.GetKind() != TVarRec::Kind::Pointer) Invalid();
        char buffer[24];
        // Zeros fill the pointer's full size, 16 digits when it has 8 bytes.
        std::snprintf(buffer, sizeof buffer, "%0*llX", static_cast<int>(sizeof(void*) * 2),
                      static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(arg.AsPointer())));
        return buffer;
      }
      case 'f':
      case 'g': return Float(type, arg, precision);
      default: Invalid();
    }
  }

  String Float(char type, const TVarRec& arg, int precision) const {
    // Integers are not converted: "%f" with the argument 3 raises the error, while 3.0 works.
    if (arg.GetKind() != TVarRec::Kind::Float) Invalid();
    if (type == 'g') return FloatToStr(arg.AsFloat());
    // The largest double has 309 digits before the point; with a sign, the point and the 18
    // decimals allowed below it still fits.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", precision < 0 ? 2 : std::min(precision, 18), arg.AsFloat());
    String text = buffer;
    if (const auto dot = text.find('.'); dot != String::npos) text[dot] = DecimalSeparator;
    return text;
  }

  const String& m_format;
  std::initializer_list<TVarRec> m_args;
  std::size_t m_pos = 0;
  std::size_t m_next = 0;
  String m_out;
};

}  // namespace

String Format(const String& format, std::initializer_list<TVarRec> args) { return Formatter(format, args).Run(); }

}  // namespace cl
