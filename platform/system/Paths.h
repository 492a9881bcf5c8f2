#pragma once
// The one place where the program's paths meet the host's. A program path such as "C:\Skins\Pulsar"
// names $VESPERINE_DRIVES/c/Skins/Pulsar (UserFolders.h); "\" and "/" both separate; "." and ".."
// are resolved by name, never above a drive's root; each component that does not exist with
// that exact case is looked up without regard to case. A rooted path without a drive ("\usr\share")
// is the host path of that name, and a relative path stays relative to the current folder.
// Host paths outside every drive come back in that rooted form, so both directions round-trip.
// Network paths ("\\server\share") do not exist here.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Types.h"

namespace win {

// Host paths are UTF-8; program paths UTF-16 or, for the A calls, code page 1252.
std::optional<std::string> HostPathFromProgram(std::u16string_view path);
std::optional<std::string> HostPathFromAnsi(std::string_view path);
std::u16string ProgramPathFromHost(std::string_view hostPath);

// Both answer the length without the NUL when it fits, else the size needed with the NUL.
DWORD GetCurrentDirectoryA(DWORD bufferLength, LPSTR buffer);
DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer);

// The program file of the process (module null or GetModuleHandle(nullptr)) as a program path;
// other modules have no file (ERROR_MOD_NOT_FOUND). A short buffer gets the path cut, with its
// NUL, and the call answers the buffer size with ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

}  // namespace win
