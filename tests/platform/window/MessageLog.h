#pragma once
// Message-order tests: a window class whose procedure records every message it gets and then
// passes it on, a log that hooks can write to as well, and a fixture with a virtual clock and a
// scripted headless display.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Api.h"
#include "platform/display/headless/HeadlessDisplay.h"

namespace win::test {

struct Entry {
  HWND hwnd;
  UINT msg;
  WPARAM wp = 0;
  LPARAM lp = 0;
};

// Hook events are logged with these pseudo numbers so that they sort into the same sequence.
inline constexpr UINT kCbtBase = 0x10000;  // kCbtBase + HCBT_* code

class MessageLog {
 public:
  static MessageLog& Instance();

  void Add(const Entry& e) {
    if (m_recording) m_entries.push_back(e);
  }
  void Clear() { m_entries.clear(); }
  void Ignore(UINT msg) { m_ignored.push_back(msg); }
  void SetRecording(bool on) { m_recording = on; }
  bool IsIgnored(UINT msg) const;
  const std::vector<Entry>& Entries() const { return m_entries; }
  // The messages in order, without the ignored ones, as (window, message) pairs.
  std::vector<std::pair<HWND, UINT>> Sequence() const;
  std::vector<UINT> MessagesOf(HWND hwnd) const;
  std::optional<Entry> Last(HWND hwnd, UINT msg) const;
  void Reset();

  // A handler may answer a message instead of the default procedure.
  std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> handler;

 private:
  std::vector<Entry> m_entries;
  std::vector<UINT> m_ignored;
  bool m_recording = true;
};

// Registered once: "Recorder" (wide procedure) and "RecorderDbl" (with CS_DBLCLKS).
LRESULT RecorderProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
void RegisterRecorderClasses();

std::string Describe(const std::vector<std::pair<HWND, UINT>>& seq);

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HWND MakeTop(DWORD style = WS_OVERLAPPEDWINDOW, RECT r = {100, 100, 400, 300}, DWORD exStyle = 0,
               const char16_t* cls = u"Recorder", HWND owner = nullptr);
  HWND MakeChild(HWND parent, RECT r, DWORD style = WS_CHILD | WS_VISIBLE, int id = 0);
  void Pump();
  void RunFor(std::uint64_t ms);  // moves the virtual clock on, pumping at every timer due on the way

  MessageLog& log = MessageLog::Instance();
  VirtualClock clock{1000};
  HeadlessDisplay* screen = nullptr;

 private:
  void ReleaseHeldInput();
};

}  // namespace win::test
