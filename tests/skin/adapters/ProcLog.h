#pragma once
// What reaches a raw window's own procedure under an adapter: ProcLog subclasses the window before the
// adapter does and notes every message on its way to the procedure that was there, for the message
// tables (edittest::CheckMessageRows).
#include <map>

#include <gtest/gtest.h>

#include "platform/Api.h"
#include "tests/skin/adapters/AdapterFixture.h"

namespace skin::test {

namespace adaptertest {

class ProcLog {
 public:
  explicit ProcLog(win::HWND Wnd) : m_wnd(Wnd) {
    Logs()[Wnd] = this;
    // The window keeps the previous procedure reachable after the log goes.
    Previous()[Wnd] = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtrA(Wnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&Proc)));
  }
  // The window keeps the logging procedure (an adapter may lie on it); it only stops noting.
  ~ProcLog() { Logs().erase(m_wnd); }
  ProcLog(const ProcLog&) = delete;
  ProcLog& operator=(const ProcLog&) = delete;

  bool Saw(win::UINT Msg) const { return adaptertest::Saw(Log, Msg); }
  MessageLog Log;

 private:
  static std::map<win::HWND, ProcLog*>& Logs() {
    static std::map<win::HWND, ProcLog*> logs;
    return logs;
  }
  static std::map<win::HWND, win::WNDPROC>& Previous() {
    static std::map<win::HWND, win::WNDPROC> previous;
    return previous;
  }
  static win::LRESULT Proc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam) {
    const auto log = Logs().find(Wnd);
    if (log != Logs().end()) log->second->Log.push_back(Msg);
    return win::CallWindowProcA(Previous()[Wnd], Wnd, Msg, WParam, LParam);
  }

  win::HWND m_wnd;
};

inline win::WPARAM Command(win::WORD Code) { return SkinCommandWParam(Code); }

}  // namespace adaptertest

}  // namespace skin::test
