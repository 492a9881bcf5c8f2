/*
 * Forks and executes a program, then follows it through its pid, one wait status and an optional
 * pipe. Running is where the child is reaped: Wait polls it and Stop uses both, so the status they
 * decode is stored once and stays. Reading is separate from that. ReadMore appends what the pipe
 * holds to m_output, and ReadUntil and ReadLine search that buffer before they ask for more, so
 * text fetched by one is still there for the other.
 */
#include "tests/e2e/support/ChildProcess.h"

#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Options& options) {
  int out[2] = {-1, -1};
  // Both ends close by themselves at exec. The copy dup2 makes does not inherit that flag, so the
  // child's standard output survives. If the pipe fails, m_pid stays -1 and Started is false.
  if (options.captureOutput && pipe2(out, O_CLOEXEC) != 0) return;
  // Built before the fork, so the child need not allocate memory. The pointers lead into argv, and
  // execvp needs the null at the end.
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const pid_t parent = getpid();
  m_pid = fork();
  if (m_pid == 0) {
    setpgid(0, 0);
    // This covers a parent that dies from now on; the getppid check covers one that died between
    // fork and here.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);  // the test died before we got here
    if (options.captureOutput) dup2(out[1], STDOUT_FILENO);
    if (options.quiet) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    // Clears close-on-exec for this one descriptor.
    if (options.keepFd >= 0) fcntl(options.keepFd, F_SETFD, 0);
    execvp(args[0], args.data());
    _exit(127);
  }
  if (m_pid > 0) setpgid(m_pid, m_pid);  // no race with the child's own call
  if (options.captureOutput) {
    // While this process held a write end, a read would never report the end of output after the
    // child's exit.
    close(out[1]);
    m_outFd = out[0];
    if (m_pid < 0) {
      close(m_outFd);
      m_outFd = -1;
    }
  }
}

ChildProcess::~ChildProcess() {
  Stop();
  if (m_outFd >= 0) close(m_outFd);
}

bool ChildProcess::Running() {
  // Once reaped, the pid may belong to another process, so it is not waited for again.
  if (m_pid <= 0 || m_reaped) return false;
  if (waitpid(m_pid, &m_status, WNOHANG) == m_pid) m_reaped = true;
  return !m_reaped;
}

int ChildProcess::Wait(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (Running()) {
    if (std::chrono::steady_clock::now() >= deadline) return -1000;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (m_pid <= 0) return -1;
  // An exit with 3 gives 3, death by SIGTERM gives -15; -1000 lies outside both ranges.
  return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -WTERMSIG(m_status);
}

int ChildProcess::Stop() {
  if (m_pid <= 0) return -1;
  if (Running()) {
    kill(-m_pid, SIGTERM);
    if (Wait(std::chrono::milliseconds(2000)) == -1000) {
      kill(-m_pid, SIGKILL);
      Wait(std::chrono::milliseconds(5000));
    }
  }
  return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -WTERMSIG(m_status);
}

bool ChildProcess::ReadMore(std::chrono::steady_clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
  if (m_outFd < 0 || left <= 0) return false;
  pollfd fd{m_outFd, POLLIN, 0};
  // A timeout is not the end of output: the caller asks again, and the deadline check above then
  // stops it.
  if (poll(&fd, 1, static_cast<int>(left)) <= 0) return true;
  char buffer[4096];
  const ssize_t got = read(m_outFd, buffer, sizeof buffer);
  if (got <= 0) return false;
  m_output.append(buffer, static_cast<std::size_t>(got));
  return true;
}

std::string ChildProcess::ReadUntil(const std::string& text, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (m_output.find(text) == std::string::npos && ReadMore(deadline)) {
  }
  return m_output;
}

std::string ChildProcess::ReadLine(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::size_t end;
  while ((end = m_output.find('\n', m_linesTaken)) == std::string::npos)
    if (!ReadMore(deadline)) return {};
  std::string line = m_output.substr(m_linesTaken, end - m_linesTaken);
  // With "12\nab" buffered the line is "12" and this becomes 3; "ab" waits for its own newline.
  m_linesTaken = end + 1;
  return line;
}

}  // namespace e2e
