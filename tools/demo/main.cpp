// vesperine-demo: a window on the X display built from the platform alone, to show that a real
// screen works: a caption strip to drag it by, a close box, the standard controls (an edit, a combo
// box, buttons), clicks counted, a context menu, and an icon in the system tray that brings the
// window back when it was hidden.
#include <cstdio>
#include <string>

#include "platform/Api.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBoxMessages.h"
#include "platform/controls/EditMessages.h"
#include "platform/display/x11/X11Display.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/text/Text.h"
#include "platform/gdi/text/TextConstants.h"
#include "platform/menus/MenuTracking.h"
#include "platform/menus/MenuTypes.h"
#include "platform/menus/Menus.h"
#include "platform/shell/NotifyIcon.h"

namespace {

using namespace win;

constexpr int kCaptionHeight = 24;
constexpr int kCloseSize = 16;
constexpr UINT kTrayMessage = WM_USER + 1;
// Menu items and buttons share these numbers, so one function serves both. Zero stays free because
// TrackPopupMenu returns it when the menu is dismissed without a choice.
constexpr UINT_PTR kCommandClear = 1, kCommandHide = 2, kCommandClose = 3, kCommandCount = 4, kCommandEdit = 5,
                   kCommandFeeds = 6;

// State shared by main, the window procedure and the painting. main fills taskbarCreated and
// background before it creates the window; WM_CREATE fills the two control handles.
struct DemoState {
  HWND edit = nullptr;
  int clicks = 0;
  HWND countClicks = nullptr;  // the check box
  HBRUSH background = nullptr;
  UINT taskbarCreated = 0;
};

constexpr COLORREF kBackground = RGB(0xF4, 0xF1, 0xEA);
DemoState g_state;

// Worked out anew from the client width, so painting, hit test and click agree. With the client
// 420 wide the margin is (24 - 16) / 2 = 4 and the box is {400, 4, 416, 20}, right and bottom
// excluded.
RECT CloseBox(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  const int top = (kCaptionHeight - kCloseSize) / 2;
  return {client.right - top - kCloseSize, top, client.right - top, top + kCloseSize};
}

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  const HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void Text(HDC dc, std::u16string text, RECT r, UINT format, COLORREF colour) {
  SetTextColor(dc, colour);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
}

// The background goes first over the whole client and the rest is layered on it. BeginPaint and
// EndPaint must stay paired: they validate the region, and without that WM_PAINT would keep
// coming.
void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  FillRect(dc, &client, g_state.background);
  Fill(dc, {0, 0, client.right, kCaptionHeight}, RGB(0x3A, 0x4E, 0x7A));
  Text(dc, u"Vesperine", {8, 0, client.right, kCaptionHeight}, DT_SINGLELINE | DT_VCENTER, RGB(0xFF, 0xFF, 0xFF));
  const RECT close = CloseBox(hwnd);
  Fill(dc, close, RGB(0xC0, 0x40, 0x40));
  Text(dc, u"x", close, DT_SINGLELINE | DT_VCENTER | DT_CENTER, RGB(0xFF, 0xFF, 0xFF));

  const int left = 16, width = client.right - 32;
  Text(dc, u"A window of the platform on a real screen.", {left, 40, left + width, 60}, DT_SINGLELINE,
       RGB(0x20, 0x20, 0x20));
  Text(dc, u"Drag the blue strip, type, pick a feed, click the buttons;", {left, 64, left + width, 84}, DT_SINGLELINE,
       RGB(0x50, 0x50, 0x50));
  Text(dc, u"the tray icon brings a hidden window back. Right-click: a menu.", {left, 82, left + width, 102},
       DT_SINGLELINE, RGB(0x50, 0x50, 0x50));
  const std::string clicks = "Clicks: " + std::to_string(g_state.clicks);
  Text(dc, std::u16string(clicks.begin(), clicks.end()), {224, 146, left + width, 166}, DT_SINGLELINE,
       RGB(0x20, 0x20, 0x20));
  EndPaint(hwnd, &ps);
}

// For a child window the menu parameter carries the control's identifier, which comes back in the
// low word of WM_COMMAND. The rectangle holds edges in the parent's client area and is turned into
// a size: {16, 108, 404, 132} gives 388 x 24.
HWND MakeControl(HWND parent, const char16_t* cls, const char16_t* text, DWORD style, RECT r, UINT_PTR id) {
  const HWND control = CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                                       r.bottom - r.top, parent, reinterpret_cast<HMENU>(id), nullptr, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return control;
}

// Serves the context menu and the push buttons. A zero from a dismissed menu matches no command
// and merely repaints.
void Command(HWND hwnd, UINT_PTR command) {
  if (command == kCommandClear) SetWindowTextW(g_state.edit, u"");
  if (command == kCommandHide) ShowWindow(hwnd, SW_HIDE);
  // Posted, not sent, so that the handler now running returns before the window is destroyed.
  if (command == kCommandClose) PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  InvalidateRect(hwnd, nullptr, FALSE);
}

bool AddTrayIcon(HWND hwnd) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = hwnd;
  data.uID = 1;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayMessage;
  data.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  const std::u16string tip = u"Vesperine demonstration";
  // The terminator is not copied; the zeros from data{} supply it after the 23 characters.
  std::copy(tip.begin(), tip.end(), data.szTip);
  return Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

void RemoveTrayIcon(HWND hwnd) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = hwnd;
  data.uID = 1;
  Shell_NotifyIconW(NIM_DELETE, &data);
}

LRESULT DemoProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // The registered number is known only at run time, so it cannot be a case label. The shell
  // broadcasts it when the taskbar is made anew and the old icons are lost; zero would mean a
  // failed registration and would also match WM_NULL.
  if (msg == g_state.taskbarCreated && msg != 0) {
    AddTrayIcon(hwnd);
    return 0;
  }
  switch (msg) {
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_NCHITTEST: {
      POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      ScreenToClient(hwnd, &p);
      const RECT close = CloseBox(hwnd);
      const bool onClose = p.x >= close.left && p.x < close.right && p.y >= close.top && p.y < close.bottom;
      // HTCAPTION makes the default processing move the window, so the strip needs no drag code.
      // The close box must stay HTCLIENT, or its clicks would arrive as non-client messages and
      // miss WM_LBUTTONDOWN.
      return p.y < kCaptionHeight && !onClose ? HTCAPTION : HTCLIENT;
    }
    case WM_LBUTTONDOWN: {
      const POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      const RECT close = CloseBox(hwnd);
      if (p.x >= close.left && p.x < close.right && p.y >= close.top && p.y < close.bottom) {
        PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
      }
      if (SendMessageW(g_state.countClicks, BM_GETCHECK, 0, 0) == BST_CHECKED) ++g_state.clicks;
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case WM_CONTEXTMENU: {
      const HMENU menu = CreatePopupMenu();
      AppendMenuW(menu, MF_STRING, kCommandClear, u"Clear the text");
      AppendMenuW(menu, MF_STRING, kCommandHide, u"Hide to the tray");
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      AppendMenuW(menu, MF_STRING, kCommandClose, u"Close");
      // With TPM_RETURNCMD the choice comes back as the result and not as WM_COMMAND, so the menu
      // can be destroyed before the command runs.
      const UINT_PTR chosen = static_cast<UINT_PTR>(
          TrackPopupMenu(menu, TPM_RETURNCMD, GET_X_LPARAM(lp), GET_Y_LPARAM(lp), 0, hwnd, nullptr));
      DestroyMenu(menu);
      Command(hwnd, chosen);
      return 0;
    }
    // Runs inside CreateWindowExW, so main finds the edit ready when it sets the focus.
    case WM_CREATE: {
      g_state.edit =
          MakeControl(hwnd, u"Edit", u"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {16, 108, 404, 132}, kCommandEdit);
      // A drop-down combo's height includes its open list, hence 100 pixels here for a box of one
      // line.
      const HWND feeds =
          MakeControl(hwnd, u"ComboBox", u"", WS_TABSTOP | CBS_DROPDOWNLIST, {16, 142, 200, 242}, kCommandFeeds);
      for (const char16_t* feed : {u"World news", u"Science", u"Weather"})
        SendMessageW(feeds, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(feed));
      SendMessageW(feeds, CB_SETCURSEL, 0, 0);
      g_state.countClicks =
          MakeControl(hwnd, u"Button", u"Count clicks", BS_AUTOCHECKBOX, {16, 184, 150, 206}, kCommandCount);
      SendMessageW(g_state.countClicks, BM_SETCHECK, BST_CHECKED, 0);
      MakeControl(hwnd, u"Button", u"Clear", BS_PUSHBUTTON, {224, 182, 304, 208}, kCommandClear);
      MakeControl(hwnd, u"Button", u"Hide to tray", BS_PUSHBUTTON, {312, 182, 404, 208}, kCommandHide);
      return 0;
    }
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:  // the check box sits on the window's own background
      SetBkColor(reinterpret_cast<HDC>(wp), kBackground);
      // The system paints with the returned brush but does not take it over, so the same brush can
      // be handed out again and again.
      return reinterpret_cast<LRESULT>(g_state.background);
    case WM_COMMAND:
      // BN_CLICKED is zero, a code that the notifications of the edit and the combo box do not
      // use, so those are ignored. The check box toggles itself and is left out.
      if (HIWORD(wp) == BN_CLICKED && LOWORD(wp) != kCommandCount) {
        Command(hwnd, LOWORD(wp));
        SetFocus(g_state.edit);  // typing goes on into the box
      }
      return 0;
    case kTrayMessage:
      if (lp == WM_LBUTTONUP) {
        ShowWindow(hwnd, SW_SHOW);
        SetForegroundWindow(hwnd);
        SetFocus(g_state.edit);
      }
      return 0;
    case WM_DESTROY:
      RemoveTrayIcon(hwnd);
      PostQuitMessage(0);
      return 0;
    default: return DefWindowProcW(hwnd, msg, wp, lp);
  }
}

}  // namespace

int main() {
  if (!UseX11Display()) {
    std::fprintf(stderr, "vesperine-demo: cannot open the X display (is DISPLAY set?)\n");
    return 1;
  }
  g_state.taskbarCreated = RegisterWindowMessageW(u"TaskbarCreated");
  g_state.background = CreateSolidBrush(kBackground);
  WNDCLASSW wc{};
  wc.lpfnWndProc = DemoProc;
  wc.lpszClassName = u"TVesperineDemo";
  RegisterClassW(&wc);
  // WS_CLIPCHILDREN keeps Paint's full background fill off the controls, which it would otherwise
  // wipe until they repaint.
  const HWND hwnd = CreateWindowExW(0, u"TVesperineDemo", u"Vesperine", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 120,
                                    120, 420, 220, nullptr, nullptr, nullptr, nullptr);
  if (!hwnd) {
    std::fprintf(stderr, "vesperine-demo: cannot create the window\n");
    return 1;
  }
  SetFocus(g_state.edit);
  if (!AddTrayIcon(hwnd)) std::fprintf(stderr, "vesperine-demo: no system tray; running without an icon\n");
  MSG msg;
  // GetMessageW gives 0 for WM_QUIT and -1 on an error; the comparison ends the loop on both.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
