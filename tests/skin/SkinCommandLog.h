#pragma once
// Controls and forms that note the skin notifications they get, in one log shared by all of them,
// so that a broadcast's order reads as one list. A skinned one answers CmdIsHandled with 1.
#include <ostream>
#include <string>
#include <vector>

#include "skin/data/SkinCommands.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace skin::test {

struct LoggedCommand {
  std::string receiver;
  win::WORD command;
  win::LPARAM lParam;
  bool operator==(const LoggedCommand&) const = default;
};

inline void PrintTo(const LoggedCommand& c, std::ostream* os) {
  *os << c.receiver << ":" << c.command << (c.lParam ? "" : " without manager");
}

inline std::vector<LoggedCommand>& SkinCommandLog() {
  static std::vector<LoggedCommand> log;
  return log;
}

// The notifications of a skin change and of painting (queries are not logged).
inline bool IsLoggedCommand(win::WORD code) {
  return code == CmdSetNewSkin || code == CmdRemoveSkin || code == CmdRefresh || code == CmdBeforeRefresh ||
         code == CmdUpdateFinished || code == CmdSetChildPaintPending;
}

// Answers CmdIsHandled with Handled and logs the notifications; false for a message that is no
// skin command.
inline bool LogSkinCommand(cl::TComponent& receiver, cl::TMessage& m, win::LRESULT handled) {
  if (!IsSkinCommand(m.Msg)) return false;
  const win::WORD code = SkinCommandCode(m.WParam);
  if (IsLoggedCommand(code)) SkinCommandLog().push_back({receiver.Name(), code, m.LParam});
  m.Result = code == CmdIsHandled ? handled : 0;
  return true;
}

template <class Base, win::LRESULT Handled>
class TLogging : public Base {
 public:
  explicit TLogging(cl::TComponent* owner) : Base(owner) {}
  void WndProc(cl::TMessage& m) override {
    if (!LogSkinCommand(*this, m, Handled)) Base::WndProc(m);
  }
};

using TSkinnedPanel = TLogging<cl::test::TTestPanel, 1>;
using TPlainPanel = TLogging<cl::test::TTestPanel, 0>;
using TLoggingShape = TLogging<cl::test::TTestShape, 0>;
using TPlainForm = TLogging<cl::TForm, 0>;
using TSkinnedForm = TLogging<cl::TForm, 1>;

}  // namespace skin::test
