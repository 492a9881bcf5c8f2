#include "platform/system/SessionEnd.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace win {
namespace {

int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_signalled = 0;

std::function<void()>& DisplayLostHandler() {
  static std::function<void()> handler;
  return handler;
}

extern "C" void OnSessionEndSignal(int signal) {
  if (g_signalled) {
    // The program was asked once already and did not end: this one ends it at once.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  g_signalled = 1;
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

void CatchSessionEndSignals() {
  if (g_pipe[0] >= 0) return;
  if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnSessionEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

int SessionEndSignalFd() { return g_pipe[0]; }

bool TakeSessionEndSignal() {
  // The loop asks at every look for work: without a signal so far it costs no system call.
  if (g_pipe[0] < 0 || !g_signalled) return false;
  char bytes[16];
  bool any = false;
  while (::read(g_pipe[0], bytes, sizeof bytes) > 0) any = true;
  return any;
}

void SetDisplayLostHandler(std::function<void()> handler) { DisplayLostHandler() = std::move(handler); }

void RunDisplayLostHandler() {
  if (DisplayLostHandler()) DisplayLostHandler()();
}

}  // namespace win
