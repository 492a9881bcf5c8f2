#pragma once
// String and number routines of the class library. Positions are 1-based, as callers count them.
// Letter case: the plain routines fold A..Z only; the Ansi routines fold code page 1252 letters too.
#include <optional>

#include "classlib/Types.h"

namespace cl {

// Decimal separator of the float conversions that take no settings; process-wide, the user's.
extern char DecimalSeparator;

// The formats of a conversion, given explicitly: text in a fixed format (a file's) is read with
// its own settings and leaves the process-wide ones alone.
struct TFormatSettings {
  char DecimalSeparator = '.';
};

String IntToStr(Int64 value);
String IntToHex(Int64 value, int digits);
// Decimal with optional sign, or hexadecimal after "$"; leading blanks are skipped. Values outside
// 32 bits are not integers (a hexadecimal one up to $FFFFFFFF wraps, as a bit pattern).
std::optional<Integer> TryStrToInt(const String& s);
Integer StrToInt(const String& s);  // EConvertError "'%s' is not a valid integer value"
Integer StrToIntDef(const String& s, Integer defaultValue);

String FloatToStr(double value);
std::optional<double> TryStrToFloat(const String& s);
std::optional<double> TryStrToFloat(const String& s, const TFormatSettings& settings);
double StrToFloat(const String& s);  // EConvertError "'%s' is not a valid floating point value"
double StrToFloatDef(const String& s, double defaultValue);
double StrToFloatDef(const String& s, double defaultValue, const TFormatSettings& settings);

String UpperCase(const String& s);
String LowerCase(const String& s);
String AnsiUpperCase(const String& s);
String AnsiLowerCase(const String& s);
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
int CompareStr(const String& a, const String& b);
int CompareText(const String& a, const String& b);
bool SameText(const String& a, const String& b);
int AnsiCompareStr(const String& a, const String& b);
int AnsiCompareText(const String& a, const String& b);
bool AnsiSameText(const String& a, const String& b);
// A hash on which names that AnsiSameText finds equal agree.
std::size_t AnsiTextHash(const String& s);

// Trim removes every character up to and including the blank (control characters too).
String Trim(const String& s);
String TrimLeft(const String& s);
String TrimRight(const String& s);

enum TReplaceFlag : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };
using TReplaceFlags = unsigned;
String StringReplace(const String& s, const String& oldPattern, const String& newPattern, TReplaceFlags flags);

// 1-based position of sub in s, 0 when absent (or when sub is empty).
int Pos(const String& sub, const String& s);
// count characters from the 1-based index; fewer at the end, none beyond it or before 1.
String Copy(const String& s, int index, int count);

// UTF-8 and wide text; ill-formed UTF-8 and lone surrogates become U+FFFD.
WideString UTF8Decode(const String& s);
String UTF8Encode(const WideString& s);

// EOSError for the calling thread's last platform error.
[[noreturn]] void RaiseLastOSError();

}  // namespace cl
