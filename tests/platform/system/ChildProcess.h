#pragma once
// Test helpers for work in other processes: a forked child running a function, and a program
// run to its end with its standard output captured. Children inherit the environment.
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace win::test {

class ForkedChild {
 public:
  // The child runs body and ends with its result as exit status, skipping the parent's
  // exit handlers (they belong to the test process).
  explicit ForkedChild(const std::function<int()>& body) {
    m_pid = fork();
    if (m_pid == 0) _exit(body());
  }
  ~ForkedChild() {
    if (m_pid > 0 && !m_reaped) {
      kill(m_pid, SIGKILL);
      Wait();
    }
  }
  ForkedChild(const ForkedChild&) = delete;
  ForkedChild& operator=(const ForkedChild&) = delete;

  bool Started() const { return m_pid > 0; }
  void Kill() { kill(m_pid, SIGKILL); }
  // The exit status, or -signal when a signal ended the child.
  int Wait() {
    int status = 0;
    if (waitpid(m_pid, &status, 0) != m_pid) return -1000;
    m_reaped = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

 private:
  pid_t m_pid = -1;
  bool m_reaped = false;
};

struct ProgramResult {
  int status = -1;
  std::string output;
};

inline ProgramResult RunProgram(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  ProgramResult result;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    result.output.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace win::test
