#pragma once
// Menu loop tests: an owner window that records its messages, a CBT hook that logs the popup
// windows coming and going, and a script of steps run one per WM_ENTERIDLE (the loop's "waiting
// for input" notice), so that a test acts inside the modal loop. When the script has run out the
// loop finds no more input and dismisses the menu.
#include <deque>
#include <functional>
#include <vector>

#include "platform/Api.h"
#include "platform/controls/OwnerDraw.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {

struct DrawnItem {
  UINT id;
  UINT state;
  RECT rect;
  HMENU menu;
  HWND dcWindow;  // WindowFromDC of the DC the item was drawn with
};

inline constexpr UINT kPopupCreated = kCbtBase + HCBT_CREATEWND;
inline constexpr UINT kPopupDestroyed = kCbtBase + HCBT_DESTROYWND;
std::string Names(const std::vector<UINT>& sequence);

class MenuTest : public WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The popup window now shown for `menu` (found through MN_GETHMENU), or 0.
  static HWND PopupOf(HMENU menu);
  // Centre of an item of a shown popup, from GetMenuItemRect.
  static POINT ItemCentre(HMENU menu, UINT position);
  // The menu messages of the owner and the popups' creation and destruction (kCbtBase + code),
  // in order.
  std::vector<UINT> MenuSequence() const;

  HWND owner = nullptr;
  std::deque<std::function<void()>> script;  // taken from the front, one step per WM_ENTERIDLE
  std::vector<DrawnItem> drawn;
  std::vector<UINT> measured;
  UINT ownerDrawHeight = 20;
  UINT ownerDrawWidth = 80;

 private:
  HHOOK m_cbt = nullptr;
};

}  // namespace win::test
