#pragma once
// Format: the class library's printf. A directive is "%" [index ":"] ["-"] [width] ["." precision]
// type, where index and width may be "*" (taken from the arguments). Types: d (decimal; precision =
// minimum digits), u (unsigned), x (upper-case hexadecimal; precision = minimum digits), s (string;
// precision = maximum characters), f (fixed, 2 decimals unless given), g (as FloatToStr), p (pointer)
// and %% for "%". A directive that does not fit its argument raises EConvertError.
#include <initializer_list>
#include <type_traits>

#include "classlib/Types.h"

namespace cl {

// One argument of Format: the kind is kept so that %x of a negative 32-bit value prints 8 digits.
class TVarRec {
 public:
  enum class Kind { Integer, Int64, Float, String, Pointer };

  template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
      TVarRec(T value) {  // NOLINT: implicit by design, like an open array of const
    if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
      m_kind = Kind::Integer;
      m_int = value;
    } else {
      m_kind = Kind::Int64;
      m_int = static_cast<Int64>(value);
    }
  }
  TVarRec(bool) = delete;
  TVarRec(char c) : m_kind(Kind::String), m_string(1, c) {}
  TVarRec(double value) : m_kind(Kind::Float), m_float(value) {}
  TVarRec(const char* s) : m_kind(Kind::String), m_string(s ? s : "") {}
  TVarRec(String s) : m_kind(Kind::String), m_string(std::move(s)) {}
  TVarRec(const void* p) : m_kind(Kind::Pointer), m_pointer(p) {}

  Kind GetKind() const { return m_kind; }
  Int64 AsInt() const { return m_int; }
  double AsFloat() const { return m_float; }
  const String& AsString() const { return m_string; }
  const void* AsPointer() const { return m_pointer; }

 private:
  Kind m_kind;
  Int64 m_int = 0;
  double m_float = 0;
  String m_string;
  const void* m_pointer = nullptr;
};

String Format(const String& format, std::initializer_list<TVarRec> args);

}  // namespace cl
