#pragma once
// The main window driven headless: a private registry, runtime folder and current folder per test,
// scripted answers for the input box, Halt turned into an exception, message boxes caught, and a
// stand-in messenger window that notes the status the registry holds at each apply command.
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "app/rssTree.h"
#include "skin/forms/SkinUnit.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "unicode/UnicodeUnit.h"

namespace app::test {

struct HaltCalled {
  int exitCode;
};

// The messenger's main window; each apply command records custom message 1 as the registry holds it.
class FakeMessenger {
 public:
  FakeMessenger();
  ~FakeMessenger();
  // Every apply command, whether or not a profile could be read for it.
  int commands = 0;
  // "1_W" (or "1" when version 8 is chosen) of each apply command that found its profile, in order.
  std::vector<cl::String> statuses;
  // The busy flag and binary form seen at the last command.
  int lastBusy = -1;
  std::string lastBinary;

 private:
  win::HWND m_window = nullptr;
};

// One call of the shell's open command, as the window made it.
struct ShellCall {
  win::HWND window;
  std::string operation, file;
  bool parameters, directory;  // whether each was given
  int showCmd;
};

class AppTest : public cl::test::ControlTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Application.CreateForm of the main window, as the program block does it.
  TRSSTreeForm& StartApp();
  void WriteFile(const std::string& name, const std::string& bytes);
  std::string ReadFile(const std::string& name);
  // A feed file in the test folder, answered as its plain path.
  std::string WriteFeed(const std::string& name, const std::string& xml);
  // An RSS 2.0 document with the given item titles (links "L<i>", descriptions "D<i>", dates "P<i>").
  static std::string Rss(const std::vector<std::string>& titles, const std::string& channelTitle = "News");
  void StoreUserId(const cl::String& id);
  cl::String ReadValue(const cl::String& key, const cl::String& name);
  // Loads the feed at `address` through "Start".
  void StartFeed(TRSSTreeForm& form, const std::string& address);
  // Moves the virtual clock on by `ms` and lets due timers fire.
  void Advance(std::uint64_t ms);
  std::string Path(const std::string& name) const { return m_folder / name; }

  std::deque<cl::String> answers;  // the input box's answers, in order; empty means Cancel
  std::vector<cl::String> prompts;
  std::vector<int> halts;
  std::vector<ShellCall> shellCalls;

 private:
  win::test::ScopedTempFolder m_folder;
  win::test::ScopedEnv m_registry{"VESPERINE_REGISTRY", m_folder / "registry.sqlite3"};
  win::test::ScopedEnv m_runtime{"XDG_RUNTIME_DIR", m_folder.Path()};
  std::string m_savedFolder;
  TAppServices m_savedServices;
  // The skin engine's and the Unicode layer's start-up, as the program block has them after the forms
  // unit.
  std::unique_ptr<skin::TSkinEngineUnit> m_skinEngine;
  std::unique_ptr<uni::TUnicodeUnit> m_unicode;
};

}  // namespace app::test
