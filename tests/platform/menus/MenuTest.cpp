/*
 * Drives a modal menu loop from inside and records what it does. SetUp creates the owner window,
 * installs a CBT hook for popup windows and gives the message log a handler that answers the
 * owner's idle, measure and draw messages. While TrackPopupMenu runs, each idle notice takes one
 * step from the script, and hook and window entries land in the same log, so MenuSequence can
 * return them in one order.
 */
#include "tests/platform/menus/MenuTest.h"

#include <algorithm>
#include <string>

#include "platform/gdi/Gdi.h"

namespace win::test {
namespace {

LRESULT LogPopups(int code, WPARAM wp, LPARAM lp) {
  if (code == HCBT_CREATEWND || code == HCBT_DESTROYWND) {
    // GetClassNameW cuts longer names to 31 characters, which cannot turn another class name into
    // the short one compared here.
    char16_t name[32] = {};
    GetClassNameW(reinterpret_cast<HWND>(wp), name, 32);
    if (std::u16string(name) == u"#32768")
      MessageLog::Instance().Add({reinterpret_cast<HWND>(wp), kCbtBase + static_cast<UINT>(code)});
  }
  // Passing the call on lets the creation or destruction go ahead; a nonzero result from the hook
  // would stop it.
  return CallNextHookEx(nullptr, code, wp, lp);
}

bool IsMenuMessage(UINT msg) {
  static const UINT kMessages[] = {WM_ENTERMENULOOP, WM_INITMENU,   WM_INITMENUPOPUP,   WM_MEASUREITEM,
                                   WM_DRAWITEM,      WM_MENUSELECT, WM_UNINITMENUPOPUP, WM_EXITMENULOOP,
                                   WM_COMMAND,       WM_SYSCOMMAND, WM_MENUCHAR,        kPopupCreated,
                                   kPopupDestroyed};
  return std::find(std::begin(kMessages), std::end(kMessages), msg) != std::end(kMessages);
}

}  // namespace

void MenuTest::SetUp() {
  WindowTest::SetUp();
  owner = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  Pump();
  m_cbt = SetWindowsHookExW(WH_CBT, LogPopups, nullptr, 0);
  log.handler = [this](HWND hwnd, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (hwnd != owner) return std::nullopt;
    if (msg == WM_ENTERIDLE) {
      if (!script.empty()) {
        // The step leaves the queue before it runs, so an idle notice raised during the step gets
        // the next one, and a step may add to the script.
        const auto step = std::move(script.front());
        script.pop_front();
        step();
      }
      return 0;
    }
    if (msg == WM_MEASUREITEM) {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
      measured.push_back(mis->itemID);
      mis->itemWidth = ownerDrawWidth;
      mis->itemHeight = ownerDrawHeight;
      return TRUE;
    }
    if (msg == WM_DRAWITEM) {
      const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      // The window behind the DC is looked up now, as the DC is only lent for the length of this
      // message.
      drawn.push_back(
          {dis->itemID, dis->itemState, dis->rcItem, reinterpret_cast<HMENU>(dis->hwndItem), WindowFromDC(dis->hDC)});
      return TRUE;
    }
    return std::nullopt;
  };
  // Cleared last, so that a test's log starts without the messages of creating and showing the
  // owner.
  log.Clear();
}

void MenuTest::TearDown() {
  // Unhooked before the base class cleans up, so LogPopups no longer runs during that teardown.
  UnhookWindowsHookEx(m_cbt);
  WindowTest::TearDown();
}

HWND MenuTest::PopupOf(HMENU menu) {
  // Several popups can be open at once when submenus are shown, so the search continues after each
  // window until one reports this menu.
  for (HWND h = FindWindowW(u"#32768", nullptr); h; h = FindWindowExW(nullptr, h, u"#32768", nullptr))
    if (reinterpret_cast<HMENU>(SendMessageW(h, MN_GETHMENU, 0, 0)) == menu) return h;
  return nullptr;
}

POINT MenuTest::ItemCentre(HMENU menu, UINT position) {
  // A failed lookup marks the test as failed but does not stop it.
  RECT r{};
  EXPECT_TRUE(GetMenuItemRect(nullptr, menu, position, &r)) << "item " << position << " is not shown";
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::vector<UINT> MenuTest::MenuSequence() const {
  std::vector<UINT> out;
  // Hook entries carry the popup's handle, not the owner's, so they are let in by their number
  // instead.
  for (const Entry& e : log.Entries())
    if (IsMenuMessage(e.msg) && (e.hwnd == owner || e.msg >= kCbtBase)) out.push_back(e.msg);
  return out;
}

std::string Names(const std::vector<UINT>& sequence) {
  std::string out;
  for (UINT msg : sequence) {
    switch (msg) {
      case WM_ENTERMENULOOP: out += "ENTERMENULOOP "; break;
      case WM_INITMENU: out += "INITMENU "; break;
      case WM_INITMENUPOPUP: out += "INITMENUPOPUP "; break;
      case WM_MEASUREITEM: out += "MEASUREITEM "; break;
      case WM_DRAWITEM: out += "DRAWITEM "; break;
      case WM_MENUSELECT: out += "MENUSELECT "; break;
      case WM_UNINITMENUPOPUP: out += "UNINITMENUPOPUP "; break;
      case WM_EXITMENULOOP: out += "EXITMENULOOP "; break;
      case WM_COMMAND: out += "COMMAND "; break;
      case WM_SYSCOMMAND: out += "SYSCOMMAND "; break;
      case WM_MENUCHAR: out += "MENUCHAR "; break;
      case kPopupCreated: out += "[popup created] "; break;
      case kPopupDestroyed: out += "[popup destroyed] "; break;
      // An unlisted message appears as its decimal number, so nothing drops out of the text.
      default: out += std::to_string(msg) + " ";
    }
  }
  return out;
}

}  // namespace win::test
