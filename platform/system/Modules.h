#pragma once
// Run-time libraries: LoadLibrary and GetProcAddress over a table that the providing layers fill.
// A layer registers each library it provides (name compared without regard to case, ".DLL"
// implied when no extension is given) with its entry points; loading counts references, and a
// library freed as often as it was loaded is gone until loaded again, under a new handle.
#include <string_view>

#include "platform/Types.h"

namespace win {

// Entry points travel as a generic function pointer that the caller casts to the real type
// (this one is the type compilers accept casts from without a warning).
using FARPROC = void (*)();

// Registers (or extends) a library and one of its entry points; a later registration of the
// same entry point replaces the earlier one.
void RegisterLibraryProc(std::string_view library, std::string_view procName, FARPROC proc);
template <typename Function>
void RegisterLibraryProc(std::string_view library, std::string_view procName, Function* proc) {
  RegisterLibraryProc(library, procName, reinterpret_cast<FARPROC>(proc));
}
// Registers a library with no entry points (it loads, and every look-up fails).
void RegisterLibrary(std::string_view library);

HMODULE LoadLibraryA(LPCSTR fileName);
HMODULE LoadLibraryW(LPCWSTR fileName);
BOOL FreeLibrary(HMODULE module);
// Null asks for the program's own module; a library not loaded now gives null.
HMODULE GetModuleHandleA(LPCSTR moduleName);
HMODULE GetModuleHandleW(LPCWSTR moduleName);
// How many loads of the library are not yet freed (0 for one not loaded or not known). No system
// call answers this; it is for tests and diagnostics.
int LibraryReferenceCount(std::string_view library);
// Entry points by name (case-sensitive); ordinals are not provided.
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);

}  // namespace win
