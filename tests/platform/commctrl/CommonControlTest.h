#pragma once
// Common controls on the recording parent of the standard-control tests: every WM_NOTIFY that
// reaches the parent is copied while it is live, and the parent may answer chosen codes.
#include <functional>
#include <map>

#include "platform/commctrl/CommonControls.h"
#include "tests/platform/controls/ControlTest.h"

namespace win::test {

class CommonControlTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    log.handler = [this](HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
      if (hwnd == parent && msg == WM_NOTIFYFORMAT && ansiParent) return NFR_ANSI;
      if (hwnd != parent || msg != WM_NOTIFY) return std::nullopt;
      const auto* header = reinterpret_cast<const NMHDR*>(lp);
      if (Recorded(header->code)) {
        if (copy) copy(*header);
        codes.push_back(header->code);
      }
      (void)wp;
      const auto answer = answers.find(header->code);
      if (answer != answers.end()) return answer->second;
      return std::nullopt;
    };
  }

  // NM_CUSTOMDRAW comes at every paint and is left out unless asked for.
  bool Recorded(UINT code) const { return code != NM_CUSTOMDRAW || recordCustomDraw; }

  std::vector<UINT> codes;                 // notification codes in order
  std::map<UINT, LRESULT> answers;         // the parent's answers by code
  std::function<void(const NMHDR&)> copy;  // reads a notification's record while it is live
  bool recordCustomDraw = false;
  bool ansiParent = false;
};

}  // namespace win::test
