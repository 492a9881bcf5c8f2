#pragma once
// A program started by a test. It runs in a process group of its own and dies with the test
// process (even one that crashes); the destructor ends the whole group.
#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace e2e {

class ChildProcess {
 public:
  struct Options {
    bool captureOutput = false;  // standard output into a pipe the test reads
    bool quiet = false;          // standard output and error to /dev/null
    int keepFd = -1;             // a descriptor the child inherits (Xvfb's -displayfd)
  };

  ChildProcess(const std::vector<std::string>& argv, const Options& options);
  ChildProcess(const std::vector<std::string>& argv) : ChildProcess(argv, Options{}) {}
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return m_pid > 0; }
  pid_t Pid() const { return m_pid; }
  bool Running();
  // SIGTERM to the group, SIGKILL after a grace period; returns the exit status (or -signal).
  int Stop();
  // Waits for the exit; -1000 when it did not end within the limit.
  int Wait(std::chrono::milliseconds limit);
  // Reads captured output until `text` shows up or the limit passes; returns everything read so far.
  std::string ReadUntil(const std::string& text, std::chrono::milliseconds limit);
  // The next whole line of captured output (without its end), or empty when none came in time.
  std::string ReadLine(std::chrono::milliseconds limit);
  const std::string& Output() const { return m_output; }

 private:
  pid_t m_pid = -1;
  int m_outFd = -1;
  int m_status = 0;
  bool m_reaped = false;
  // Waits for output until the deadline; false when none can come any more or the time is up.
  bool ReadMore(std::chrono::steady_clock::time_point deadline);

  std::string m_output;
  std::size_t m_linesTaken = 0;  // bytes of m_output already handed out by ReadLine
};

}  // namespace e2e
