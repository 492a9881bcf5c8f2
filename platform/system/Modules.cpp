/*
 * Imitates run-time library loading over a table of registered function pointers. Registration
 * creates an entry under a normalised file name; loading finds it, counts a reference and issues a
 * handle, and GetProcAddress goes from that handle to the entry point. A library must be
 * registered before it can be loaded, since loading adds no entries. Everything lives in one state
 * object, and each operation on it holds its mutex.
 */
#include "platform/system/Modules.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/HandleTable.h"
#include "platform/system/CaseFold.h"
#include "platform/system/CodePage.h"
#include "platform/system/LastError.h"

namespace win {
namespace {

// A registered library, loaded or not. handle is non-null exactly while references is above zero.
struct Library {
  std::map<std::string, FARPROC, std::less<>> procs;
  int references = 0;
  HMODULE handle = nullptr;  // while loaded
};

struct ModuleState {
  std::mutex mutex;
  std::map<std::u16string, Library, std::less<>> libraries;  // by folded file name
  // Drawn from the same source as the library handles, though the program has no entry in
  // libraries.
  HMODULE program = reinterpret_cast<HMODULE>(NextHandleValue());
};

ModuleState& State() {
  static ModuleState state;
  return state;
}

// "C:\WINDOWS\system32\uxtheme" and "UXTHEME.DLL" name one library: the file name alone,
// folded, with ".DLL" added when it has no extension (a trailing "." means none is wanted).
std::u16string LibraryKey(std::u16string_view name) {
  const auto slash = name.find_last_of(u"\\/");
  if (slash != std::u16string_view::npos) name.remove_prefix(slash + 1);
  std::u16string key = FoldCase(name);
  // The trailing dot is tested first because it would also count as an extension: "tool." becomes
  // "TOOL", while "tool" becomes "TOOL.DLL". Just one dot is dropped.
  if (!key.empty() && key.back() == u'.')
    key.pop_back();
  else if (key.find(u'.') == std::u16string::npos)
    key += u".DLL";
  return key;
}

// The caller must hold the mutex. The program's own module is not found here.
Library* FindLoaded(ModuleState& state, HMODULE module) {
  for (auto& [name, library] : state.libraries) {
    // The first test keeps a null module from matching a library that is not loaded.
    if (library.handle && library.handle == module) return &library;
  }
  return nullptr;
}

HMODULE Load(std::u16string_view fileName) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  const auto found = state.libraries.find(LibraryKey(fileName));
  if (found == state.libraries.end()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  Library& library = found->second;
  // The first load issues a handle; a second returns the same one and raises the count to 2, so
  // two frees are needed.
  if (library.references++ == 0) library.handle = reinterpret_cast<HMODULE>(NextHandleValue());
  return library.handle;
}

// Takes no reference, so the handle it returns lasts only as long as someone else's load.
HMODULE ModuleHandle(const std::u16string* name) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (!name) return state.program;
  const auto found = state.libraries.find(LibraryKey(*name));
  if (found == state.libraries.end() || !found->second.handle) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return found->second.handle;
}

}  // namespace

void RegisterLibrary(std::string_view library) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // Indexing creates an empty entry when there is none and leaves an existing one, with its entry
  // points, as it is.
  state.libraries[LibraryKey(AnsiToWide(library))];
}

void RegisterLibraryProc(std::string_view library, std::string_view procName, FARPROC proc) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // Works on a loaded library too: its handle stays the same and later look-ups see the new entry
  // point.
  state.libraries[LibraryKey(AnsiToWide(library))].procs[std::string(procName)] = proc;
}

HMODULE LoadLibraryA(LPCSTR fileName) {
  if (!fileName || !*fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return Load(AnsiToWide(fileName));
}

HMODULE LoadLibraryW(LPCWSTR fileName) {
  if (!fileName || !*fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return Load(fileName);
}

BOOL FreeLibrary(HMODULE module) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  Library* library = FindLoaded(state, module);
  if (!library) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The entry and its procs stay for the next load; only the handle dies.
  if (--library->references == 0) library->handle = nullptr;
  return TRUE;
}

HMODULE GetModuleHandleA(LPCSTR moduleName) {
  // Null has a meaning of its own, so it is passed on before any conversion.
  if (!moduleName) return ModuleHandle(nullptr);
  const std::u16string name = AnsiToWide(moduleName);
  return ModuleHandle(&name);
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  if (!moduleName) return ModuleHandle(nullptr);
  const std::u16string name(moduleName);
  return ModuleHandle(&name);
}

int LibraryReferenceCount(std::string_view library) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  const auto found = state.libraries.find(LibraryKey(AnsiToWide(library)));
  return found == state.libraries.end() ? 0 : found->second.references;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  Library* library = FindLoaded(state, module);
  if (!library) {
    // The program's module is a valid handle but has no entry points in this table, so it gets a
    // different error from an unknown handle.
    SetLastError(module == state.program ? ERROR_PROC_NOT_FOUND : ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // An ordinal is a small number in place of a pointer, so it must be caught before procName is
  // read as text.
  if (!procName || IS_INTRESOURCE(procName)) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  const auto found = library->procs.find(std::string_view(procName));
  if (found == library->procs.end()) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return found->second;
}

}  // namespace win
