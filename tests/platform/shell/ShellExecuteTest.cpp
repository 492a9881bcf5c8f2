/*
 * Runs ShellExecuteA and ShellExecuteW with a script named xdg-open as the sole program on PATH,
 * then reads back the arguments and working directory it was started with. The script runs in
 * another process, so Logged waits for its file to appear. TearDown puts PATH back and removes the
 * folder.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/shell/ShellExecute.h"

namespace {

namespace fs = std::filesystem;

// A stand-in xdg-open on PATH that writes its arguments, one per line, to a file.
class ShellExecuteTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    m_dir = fs::temp_directory_path() / ("shellexec-" + std::to_string(getpid()));
    fs::create_directories(m_dir / "bin");
    m_log = m_dir / "args.txt";
    std::ofstream script(m_dir / "bin" / "xdg-open");
    // The script writes a temporary file and renames it, so the log appears complete or not at
    // all. It calls mv by its full path because PATH no longer leads there.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << m_log.string() << ".tmp'\n"
           << "pwd >> '" << m_log.string() << ".tmp'\n/bin/mv '" << m_log.string() << ".tmp' '" << m_log.string()
           << "'\n";
    // Closed before use: the text must be on disk, and a file still open for writing can't be
    // executed.
    script.close();
    fs::permissions(m_dir / "bin" / "xdg-open", fs::perms::owner_all);
    m_savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (m_dir / "bin").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", m_savedPath.c_str(), 1);
    fs::remove_all(m_dir);
  }
  // The lines the stand-in wrote: its arguments, then its working directory.
  std::vector<std::string> Logged() {
    // Waits at most 1000 times 5 ms, about five seconds. Without a file the result is empty and
    // the callers' size checks fail.
    for (int i = 0; i < 1000 && !fs::exists(m_log); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream in(m_log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path m_dir, m_log;
  std::string m_savedPath;
};

// ShellExecute returns a number dressed as a handle: above 32 is success, anything else an error
// code.
std::intptr_t Code(win::HINSTANCE h) { return reinterpret_cast<std::intptr_t>(h); }

TEST_F(ShellExecuteTest, OpensTheAddressAsOneUninterpretedArgument) {
  const char* addresses[] = {"https://example.org/feed?a=1&b=2", "x; touch pwned $(id) `id` | cat > y", "caf\xE9.html"};
  const char* expected[] = {"https://example.org/feed?a=1&b=2", "x; touch pwned $(id) `id` | cat > y",
                            "caf\xC3\xA9.html"};  // code page 1252 reaches the program as UTF-8
  for (int i = 0; i < 3; ++i) {
    // A log left from the round before would end the wait in Logged at once, with old lines.
    fs::remove(m_log);
    EXPECT_GT(Code(win::ShellExecuteA(nullptr, i == 0 ? "open" : nullptr, addresses[i], nullptr, nullptr, 1)), 32);
    const auto lines = Logged();
    // One argument and the working directory. An address split at its blanks would give more
    // lines.
    ASSERT_EQ(lines.size(), 2u) << addresses[i];
    EXPECT_EQ(lines[0], expected[i]);
  }
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(ShellExecuteTest, RunsInTheGivenDirectoryAndTakesWideText) {
  EXPECT_GT(Code(win::ShellExecuteW(nullptr, u"Open", u"\u0416.txt", nullptr, m_dir.u16string().c_str(), 1)), 32);
  const auto lines = Logged();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "\xD0\x96.txt");
  EXPECT_EQ(fs::path(lines[1]), m_dir);
}

TEST_F(ShellExecuteTest, FailuresAreReturned) {
  struct Case {
    const char* verb;
    const char* file;
    const char* path;
    std::intptr_t code;
  };
  const std::string nowhere = (m_dir / "empty").string();
  fs::create_directories(nowhere);
  const Case cases[] = {
      {"print", "a.txt", nullptr, win::SE_ERR_NOASSOC},
      {"open", "", nullptr, win::SE_ERR_FNF},
      {"open", "https://example.org", nowhere.c_str(), win::SE_ERR_FNF},  // no xdg-open at all
  };
  for (const Case& c : cases) {
    // PATH stays changed for the rest of the test, so the case that sets it comes last.
    if (c.path) setenv("PATH", c.path, 1);
    EXPECT_EQ(Code(win::ShellExecuteA(nullptr, c.verb, c.file, nullptr, nullptr, 1)), c.code) << c.verb << c.file;
  }
  EXPECT_FALSE(fs::exists(m_log));
}

}  // namespace
