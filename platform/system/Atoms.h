#pragma once
// Global atoms: a table of reference-counted names shared by the modules of the process. Names
// compare without regard to case; "#<number>" below 0xC000 names the integer atom itself.
#include "platform/Types.h"

namespace win {

// 0 (with the last error set) for an empty, too long or malformed name.
ATOM GlobalAddAtomA(LPCSTR name);
ATOM GlobalAddAtomW(LPCWSTR name);
ATOM GlobalFindAtomA(LPCSTR name);
ATOM GlobalFindAtomW(LPCWSTR name);
// Drops one reference; the name goes with the last. 0 on success, the atom when it is unknown.
ATOM GlobalDeleteAtom(ATOM atom);
// The name's length (without the terminator) copied into buffer; 0 for an unknown atom.
UINT GlobalGetAtomNameA(ATOM atom, LPSTR buffer, int size);

}  // namespace win
