#pragma once
// Text conversions of the Unicode layer: UTF-7 for wide values in form resources, and the code
// page through which a typed 8-bit character becomes a wide one.
#include "classlib/Types.h"

namespace uni {

// Results of the range conversions.
enum TUTF7Result { utf7Done = 0, utf7SourceIllegal = 1, utf7TargetExhausted = 2 };

// Converts [source, sourceEnd) into [target, targetEnd), advancing both. verbose ends every shifted
// run with "-"; optionalDirect writes the optional direct characters (! " # $ ...) unshifted.
TUTF7Result EncodeUTF7(const char16_t*& source, const char16_t* sourceEnd, char*& target, char* targetEnd, bool verbose,
                       bool optionalDirect);
// Never stops at an illegal byte: it records utf7SourceIllegal and goes on.
TUTF7Result DecodeUTF7(const char*& source, const char* sourceEnd, char16_t*& target, char16_t* targetEnd);

// Whole strings, optional characters direct and not verbose. EUniGeneralError "Invalid UTF7" for
// an illegal source, EUniInternalError "Buffer overflow" should the target run out.
cl::String EncodeUTF7(const cl::WideString& source);
cl::WideString DecodeUTF7(const cl::String& source);

// The ANSI code page of a locale (the system's when the locale does not say).
win::UINT CodePageOfLocale(win::DWORD locale);
// The code page of the current thread's keyboard language.
win::UINT CurrentKeyboardCodePage();
// A character code below 256 is a byte of the keyboard's code page; larger ones are wide already.
char16_t KeyCharToWide(unsigned key);

}  // namespace uni
