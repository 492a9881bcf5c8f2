/*
 * Keeps the program's tray icons in one list and in step with the display's tray host. Both shell
 * calls end in Notify, which finds an icon by its window and id, and for adding and modifying
 * changes the list only once the host has agreed. In the other direction the host reports mouse
 * events, which are posted to the icon's window in the form its version asks for, and its own
 * restart, which empties the list.
 */
#include "platform/shell/NotifyIcon.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/display/DisplayBackend.h"
#include "platform/display/TrayHost.h"
#include "platform/system/CodePage.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"

namespace win {
namespace {

constexpr std::size_t kTipLength = 127;

std::vector<TrayIcon>& Icons() {
  static std::vector<TrayIcon> icons;
  return icons;
}

// The pointer leads into the vector, so it holds only until an icon is added or removed.
TrayIcon* FindIcon(HWND hwnd, UINT id) {
  auto& icons = Icons();
  const auto found =
      std::find_if(icons.begin(), icons.end(), [&](const TrayIcon& i) { return i.hwnd == hwnd && i.id == id; });
  return found == icons.end() ? nullptr : &*found;
}

template <typename Char>
std::u16string TipOf(const NotifyIconData<Char>& data) {
  // The search stops after kTipLength characters, so a tip without a terminator is cut there.
  const std::basic_string_view<Char> tip(data.szTip,
                                         std::find(data.szTip, data.szTip + kTipLength, Char{0}) - data.szTip);
  if constexpr (sizeof(Char) == 1)
    return AnsiToWide(tip);
  else
    return std::u16string(tip);
}

template <typename Char>
void Apply(TrayIcon& icon, const NotifyIconData<Char>& data) {
  // A field whose flag is missing keeps its value: the earlier one on NIM_MODIFY, the default of
  // TrayIcon on NIM_ADD.
  if (data.uFlags & NIF_MESSAGE) icon.callbackMessage = data.uCallbackMessage;
  if (data.uFlags & NIF_ICON) icon.icon = data.hIcon;
  if (data.uFlags & NIF_TIP) icon.tip = TipOf(data);
}

void PostToIcon(const TrayIcon& icon, UINT event, POINT at) {
  // For WM_LBUTTONUP (0x0202) on icon 7 at (10, 20), version 4 gets wParam 0x0014000A and lParam
  // 0x00070202; older versions get wParam 7 and lParam 0x0202, without the position.
  if (icon.version >= NOTIFYICON_VERSION_4) {
    PostMessageW(icon.hwnd, icon.callbackMessage, MAKEWPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y)),
                 MAKELPARAM(static_cast<WORD>(event), static_cast<WORD>(icon.id)));
  } else {
    PostMessageW(icon.hwnd, icon.callbackMessage, icon.id, static_cast<LPARAM>(event));
  }
}

void OnTrayMouse(HWND hwnd, UINT id, UINT mouseMessage, POINT screen) {
  const TrayIcon* icon = FindIcon(hwnd, id);
  // Without a callback message the program has asked for no events.
  if (!icon || !icon->callbackMessage) return;
  // The program asks GetCursorPos where the click was.
  SetCursorPos(screen.x, screen.y);
  PostToIcon(*icon, mouseMessage, screen);
  // Older icons get the bare mouse message only; newer ones get the select or context menu event
  // after it.
  if (icon->version < NOTIFYICON_VERSION) return;
  if (mouseMessage == WM_LBUTTONUP) PostToIcon(*icon, NIN_SELECT, screen);
  if (mouseMessage == WM_RBUTTONUP) PostToIcon(*icon, WM_CONTEXTMENU, screen);
}

void OnTrayRestarted() {
  // The list must be empty before programs hear of the restart: they answer by adding their icons
  // again, and NIM_ADD refuses one that is still known.
  Icons().clear();
  PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(u"TaskbarCreated"), 0, 0);
}

// Hosts report to the shell from the moment a program first uses it.
const bool kRegistered = [] {
  SetTrayEvents(TrayEvents{OnTrayMouse, OnTrayRestarted});
  return true;
}();

template <typename Char>
BOOL Notify(DWORD message, NotifyIconData<Char>* data) {
  constexpr std::size_t kWithTip = offsetof(NotifyIconData<Char>, szTip) + sizeof data->szTip;
  constexpr std::size_t kWithVersion = offsetof(NotifyIconData<Char>, uVersion) + sizeof data->uVersion;
  // A record may end right after the tip, as older callers' records do; uVersion is read only when
  // cbSize reaches past it.
  if (!data || data->cbSize < kWithTip) return FALSE;
  TrayHost& host = CurrentDisplay().Tray();
  TrayIcon* known = FindIcon(data->hWnd, data->uID);
  switch (message) {
    case NIM_ADD: {
      if (known || !IsWindow(data->hWnd)) return FALSE;
      TrayIcon icon;
      icon.hwnd = data->hWnd;
      icon.id = data->uID;
      Apply(icon, *data);
      if (!host.Add(icon)) return FALSE;
      Icons().push_back(icon);
      return TRUE;
    }
    case NIM_MODIFY: {
      if (!known) return FALSE;
      // The change is made on a copy, so a refusal by the host leaves the known icon as it was.
      TrayIcon changed = *known;
      Apply(changed, *data);
      if (!host.Modify(changed)) return FALSE;
      *known = changed;
      return TRUE;
    }
    case NIM_DELETE:
      if (!known) return FALSE;
      host.Remove(known->hwnd, known->id);
      // The test compares with data and not with known, because known points into the vector whose
      // elements are being moved.
      std::erase_if(Icons(), [&](const TrayIcon& i) { return i.hwnd == data->hWnd && i.id == data->uID; });
      return TRUE;
    case NIM_SETVERSION:
      if (!known || data->cbSize < kWithVersion || data->uVersion > NOTIFYICON_VERSION_4) return FALSE;
      // The version decides how PostToIcon packs later events, so it is kept whatever the host
      // answers.
      known->version = data->uVersion;
      host.Modify(*known);
      return TRUE;
    default: return FALSE;
  }
}

}  // namespace

BOOL Shell_NotifyIconA(DWORD message, NOTIFYICONDATAA* data) { return Notify(message, data); }
BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data) { return Notify(message, data); }

}  // namespace win
