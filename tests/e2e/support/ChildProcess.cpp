#include "tests/e2e/support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace e2e {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Options& options) {
  int out[2] = {-1, -1};
  if (options.captureOutput && pipe2(out, O_CLOEXEC) != 0) return;
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const pid_t parent = getpid();
  m_pid = fork();
  if (m_pid == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);  // the test died before we got here
    if (options.captureOutput) dup2(out[1], STDOUT_FILENO);
    if (options.quiet) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    if (options.keepFd >= 0) fcntl(options.keepFd, F_SETFD, 0);
    execvp(args[0], args.data());
    _exit(127);
  }
  if (m_pid > 0) setpgid(m_pid, m_pid);  // no race with the child's own call
  if (options.captureOutput) {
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

std::string ChildProcess::ReadUntil(const std::string& text, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (m_outFd >= 0 && m_output.find(text) == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    pollfd fd{m_outFd, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[4096];
    const ssize_t got = read(m_outFd, buffer, sizeof buffer);
    if (got <= 0) break;
    m_output.append(buffer, static_cast<std::size_t>(got));
  }
  return m_output;
}

}  // namespace e2e
