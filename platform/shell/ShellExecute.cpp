/*
 * Starts xdg-open on a file or address and answers with a Windows-style result code. Both entry
 * points turn their text into UTF-16 and meet in Open, which checks the verb, spawns the child
 * process and leaves a detached thread to collect it. The window, parameters and show command are
 * ignored.
 */
#include "platform/shell/ShellExecute.h"

#include <cerrno>
#include <string>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/system/CodePage.h"

extern char** environ;

namespace win {
namespace {

constexpr ULONG_PTR kSucceeded = 42;

HINSTANCE Result(ULONG_PTR code) { return reinterpret_cast<HINSTANCE>(code); }

bool IsOpenVerb(const std::u16string* verb) {
  if (!verb || verb->empty()) return true;
  if (verb->size() != 4) return false;
  const char16_t* open = u"open";
  for (int i = 0; i < 4; ++i) {
    char16_t c = (*verb)[i];
    // Only ASCII letters are folded, so "OPEN" and "Open" match too.
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != open[i]) return false;
  }
  return true;
}

HINSTANCE Open(const std::u16string* verb, const std::u16string& file, const std::u16string& directory) {
  if (!IsOpenVerb(verb)) return Result(SE_ERR_NOASSOC);
  if (file.empty()) return Result(SE_ERR_FNF);
  const std::string target = WideToUtf8(file);
  const std::string workdir = WideToUtf8(directory);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The change of directory happens in the child, so the caller's own working directory stays as
  // it was.
  if (!workdir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workdir.c_str());
  char program[] = "xdg-open";
  // argv needs writable char pointers, hence the local copies.
  std::string argument = target;
  char* argv[] = {program, argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp looks the program up in PATH and returns the error number itself.
  const int error = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return Result(error == ENOMEM ? SE_ERR_OOM : SE_ERR_FNF);
  // xdg-open hands the address on and ends; reap it without making the caller wait.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  // This reports that xdg-open started; its exit status is never looked at.
  return Result(kSucceeded);
}

std::u16string FromAnsi(LPCSTR text) { return text ? AnsiToWide(text) : std::u16string(); }
std::u16string FromWide(LPCWSTR text) { return text ? std::u16string(text) : std::u16string(); }

}  // namespace

HINSTANCE ShellExecuteA(HWND, LPCSTR operation, LPCSTR file, LPCSTR, LPCSTR directory, INT) {
  const std::u16string verb = FromAnsi(operation);
  return Open(operation ? &verb : nullptr, FromAnsi(file), FromAnsi(directory));
}

HINSTANCE ShellExecuteW(HWND, LPCWSTR operation, LPCWSTR file, LPCWSTR, LPCWSTR directory, INT) {
  const std::u16string verb = FromWide(operation);
  return Open(operation ? &verb : nullptr, FromWide(file), FromWide(directory));
}

}  // namespace win
