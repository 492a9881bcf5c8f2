#pragma once
// A form (a recording top-level window) that holds standard controls, scripted input aimed at
// points of a control, and the notifications the form received from a control.
#include <string>
#include <vector>

#include "tests/platform/window/MessageLog.h"

namespace win::test {

class FormControlTest : public WindowTest {
 protected:
  void SetUp() override;

  HWND Make(const char16_t* cls, DWORD style, RECT r, int id = 100, const char16_t* text = u"");
  // WM_COMMAND notification codes the form got from `control`, in order.
  std::vector<WORD> Notifications(HWND control) const;
  // The messages of one kind the form received, in order.
  std::vector<Entry> FormMessages(UINT msg) const;
  POINT ScreenPoint(HWND hwnd, int x, int y) const;
  void ClickAt(HWND hwnd, int x, int y);
  void DoubleClickAt(HWND hwnd, int x, int y);
  void Type(std::u16string_view text);
  void Key(UINT vk, char16_t ch = 0);
  void HoldKey(UINT vk) { screen->KeyDown(vk); }
  void DropKey(UINT vk) { screen->KeyUp(vk); }
  std::u16string TextOf(HWND hwnd) const;

  HWND form = nullptr;
};

}  // namespace win::test
