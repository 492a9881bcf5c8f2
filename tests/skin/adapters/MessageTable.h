#pragma once
// The adapters' message tables: what reaches an adapted window's own procedure while a message is sent
// to the window, noted by a log under the adapter, and the rows that say what should.
#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/controls/Messages.h"
#include "platform/Api.h"
#include "platform/controls/Button.h"
#include "platform/controls/Static.h"
#include "skin/data/SkinCommands.h"

namespace skin::test {

using MessageLog = std::vector<win::UINT>;

inline bool Saw(const MessageLog& Log, win::UINT Msg) { return std::find(Log.begin(), Log.end(), Msg) != Log.end(); }

inline win::WPARAM Command(win::WORD Code) { return SkinCommandWParam(Code); }

// A class-library control that notes the messages reaching its own window procedure.
template <class Base>
class TNoted : public Base {
 public:
  using Base::Base;
  void WndProc(cl::TMessage& m) override {
    Log.push_back(m.Msg);
    Base::WndProc(m);
  }
  MessageLog Log;
};

// A raw window's own procedure under an adapter: the log subclasses the window before the adapter does
// and notes every message on its way to the procedure that was there.
class ProcLog {
 public:
  explicit ProcLog(win::HWND Wnd) : m_wnd(Wnd) {
    // The window keeps the logging procedure and what was there before it for good: an adapter may lie
    // on it after the log goes. A window logged again takes the new log into the same procedure.
    if (!win::GetPropA(Wnd, kPrevious)) {
      const auto previous = win::SetWindowLongPtrA(Wnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&Proc));
      win::SetPropA(Wnd, kPrevious, reinterpret_cast<win::HANDLE>(previous));
    }
    win::SetPropA(Wnd, kLog, this);
  }
  ~ProcLog() {
    if (win::GetPropA(m_wnd, kLog) == this) win::RemovePropA(m_wnd, kLog);
  }
  ProcLog(const ProcLog&) = delete;
  ProcLog& operator=(const ProcLog&) = delete;

  bool Saw(win::UINT Msg) const { return test::Saw(Log, Msg); }
  MessageLog Log;

 private:
  static constexpr const char* kLog = "VespTestProcLog";
  static constexpr const char* kPrevious = "VespTestProcLogPrevious";

  static win::LRESULT Proc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam) {
    if (auto* log = static_cast<ProcLog*>(win::GetPropA(Wnd, kLog))) log->Log.push_back(Msg);
    const auto previous = reinterpret_cast<win::WNDPROC>(win::GetPropA(Wnd, kPrevious));
    return win::CallWindowProcA(previous, Wnd, Msg, WParam, LParam);
  }

  win::HWND m_wnd;
};

// What of a row's message reaches the window's own procedure: whether the message itself does, or
// exactly a sequence of messages, the adapter's own questions about the control's state, text, font and
// image left out. By default nothing does.
class Reaches {
 public:
  Reaches() = default;
  Reaches(std::same_as<bool> auto Itself) : m_itself(Itself) {}
  Reaches(std::initializer_list<win::UINT> Sequence) : m_sequence(Sequence) {}

  void Check(const MessageLog& Log, win::UINT Msg, const char* What) const {
    if (m_itself) {
      EXPECT_EQ(Saw(Log, Msg), *m_itself) << What;
      return;
    }
    MessageLog reached;
    std::copy_if(Log.begin(), Log.end(), std::back_inserter(reached), [](win::UINT m) { return !IsAdapterQuery(m); });
    EXPECT_EQ(reached, m_sequence) << What;
  }

 private:
  static bool IsAdapterQuery(win::UINT Msg) {
    using namespace win;
    for (UINT query : {BM_GETSTATE, WM_GETFONT, BM_GETIMAGE, STM_GETICON, STM_GETIMAGE, WM_GETTEXTLENGTH, WM_GETTEXT})
      if (Msg == query) return true;
    return false;
  }

  std::optional<bool> m_itself;
  MessageLog m_sequence;
};

// One message sent to an adapted window, what of it reaches the window's own procedure, and the answer
// when the row fixes one.
struct MessageRow {
  const char* what;
  win::UINT msg;
  win::WPARAM wp;
  Reaches reaches;
  std::optional<win::LRESULT> answer = std::nullopt;
  win::LPARAM lp = 0;
};

// Sends each row's message to Wnd and checks Log, which notes what reached the window's own procedure.
inline void CheckMessageRows(win::HWND Wnd, MessageLog& Log, std::initializer_list<MessageRow> Rows) {
  for (const MessageRow& r : Rows) {
    Log.clear();
    const win::LRESULT answer = win::SendMessageA(Wnd, r.msg, r.wp, r.lp);
    r.reaches.Check(Log, r.msg, r.what);
    if (r.answer) {
      EXPECT_EQ(answer, *r.answer) << r.what;
    }
  }
}

}  // namespace skin::test
