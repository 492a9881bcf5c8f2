// The message box, laid out in pixels from its font and its text.
#include "platform/dialogs/MessageBox.h"

#include <algorithm>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/Static.h"
#include "platform/dialogs/DialogBuilder.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/gdi/text/Text.h"
#include "platform/menus/Menus.h"
#include "platform/menus/SystemMenu.h"
#include "platform/window/AnsiText.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"

namespace win {
namespace {

// Pixels, used both around the box's edges and between icon, text and button row.
constexpr int kMargin = 11;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

struct ButtonText {
  int id;
  const char16_t* text;
};

// Lists the buttons from left to right, the order that the MB_DEFBUTTON values count in. Unknown
// types fall back to OK, so the list is never empty; MessageBoxW relies on that when it subtracts
// one from its size.
std::vector<ButtonText> ButtonsOf(UINT type) {
  std::vector<ButtonText> out;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: out = {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}}; break;
    case MB_ABORTRETRYIGNORE: out = {{IDABORT, u"&Abort"}, {IDRETRY, u"&Retry"}, {IDIGNORE, u"&Ignore"}}; break;
    case MB_YESNOCANCEL: out = {{IDYES, u"&Yes"}, {IDNO, u"&No"}, {IDCANCEL, u"Cancel"}}; break;
    case MB_YESNO: out = {{IDYES, u"&Yes"}, {IDNO, u"&No"}}; break;
    case MB_RETRYCANCEL: out = {{IDRETRY, u"&Retry"}, {IDCANCEL, u"Cancel"}}; break;
    default: out = {{IDOK, u"OK"}}; break;
  }
  if (type & MB_HELP) out.push_back({IDHELP, u"Help"});
  return out;
}

// Null means no icon, and MessageBoxW then leaves out both the control and its space.
LPCSTR IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return MAKEINTRESOURCEA(IDI_HAND_ID);
    case MB_ICONQUESTION: return MAKEINTRESOURCEA(IDI_QUESTION_ID);
    case MB_ICONEXCLAMATION: return MAKEINTRESOURCEA(IDI_EXCLAMATION_ID);
    case MB_ICONASTERISK: return MAKEINTRESOURCEA(IDI_ASTERISK_ID);
  }
  return nullptr;
}

bool HasButton(HWND box, int id) { return GetDlgItem(box, id) != nullptr; }

// Button ids double as answers. WM_INITDIALOG gets FALSE here, so Build sets no focus and
// MessageBoxW moves it to the default button itself.
INT_PTR MessageBoxProc(HWND box, UINT msg, WPARAM wp, LPARAM) {
  if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED) return FALSE;
  int id = LOWORD(wp);
  // Escape and the close box answer Cancel, or OK for a box with OK alone; boxes without either
  // must be answered with one of their buttons.
  if (id == IDCANCEL && !HasButton(box, IDCANCEL)) {
    if (!HasButton(box, IDOK)) return TRUE;
    id = IDOK;
  }
  // Help never closes the box, and a command for an id the box lacks is swallowed.
  if (id == IDHELP || !HasButton(box, id)) return TRUE;
  EndDialog(box, id);
  return TRUE;
}

// The text's size when wrapped to at most `maxWidth` pixels.
SIZE MeasureText(HFONT font, const std::u16string& text, int maxWidth) {
  const ScreenDC screen;
  const HDC dc = screen.Get();
  RECT r{0, 0, maxWidth, 0};
  {
    const ObjectSelector selected(dc, font);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  }
  return {r.right - r.left, r.bottom - r.top};
}

// Centred over a visible owner, else on the screen; kept on the screen.
POINT PlaceBox(HWND owner, SIZE size) {
  const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
  RECT area{0, 0, screenW, screenH};
  if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &area);
  POINT at{area.left + (area.right - area.left - size.cx) / 2, area.top + (area.bottom - area.top - size.cy) / 2};
  // The inner max keeps the upper bound from falling below the lower one when the box is larger
  // than the screen; the box then starts at 0.
  at.x = std::clamp<LONG>(at.x, 0, std::max(0, screenW - size.cx));
  at.y = std::clamp<LONG>(at.y, 0, std::max(0, screenH - size.cy));
  return at;
}

}  // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  owner = dialogs::ModalOwner(owner);
  const std::u16string message = text ? text : u"";
  dialogs::DialogSpec spec;
  // Only a null caption becomes "Error"; an empty one stays empty.
  spec.title = caption ? caption : u"Error";
  // WS_VISIBLE is left out, so the box first appears in RunModal, after the owner is disabled.
  spec.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK;
  spec.exStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
  if (type & (MB_TOPMOST | MB_SYSTEMMODAL)) spec.exStyle |= WS_EX_TOPMOST;
  if (type & MB_SETFOREGROUND) spec.style |= DS_SETFOREGROUND;
  // A stock font belongs to the system, so the spec isn't marked as owning it.
  spec.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));

  const HICON icon = IconOf(type) ? LoadIconA(nullptr, IconOf(type)) : nullptr;
  const std::vector<ButtonText> buttons = ButtonsOf(type);
  // Wraps at three fifths of the screen's width, for example 614 pixels on a screen of 1024.
  const SIZE textSize = MeasureText(spec.font, message, GetSystemMetrics(SM_CXSCREEN) * 3 / 5);
  const int textLeft = kMargin + (icon ? kIconSize + kMargin : 0);
  const int bodyHeight = std::max<int>(textSize.cy, icon ? kIconSize : 0);
  // One gap fewer than there are buttons: three take 3 * 81 - 6 = 237 pixels.
  const int rowWidth = static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  // The wider of text and button row decides, so a short text still leaves room for the buttons:
  // two of them need at least 156 + 22 = 178.
  const int clientW = std::max<int>(textLeft + textSize.cx + kMargin, rowWidth + 2 * kMargin);
  const int clientH = kMargin + bodyHeight + kMargin + kButtonHeight + kMargin;

  if (icon) {
    spec.items.push_back({u"Static",
                          u"",
                          SS_ICON | WS_GROUP | WS_VISIBLE,
                          0,
                          {kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize},
                          kMessageBoxIconId,
                          nullptr});
  }
  // Centres the text beside a taller icon: 13 pixels of text next to 32 of icon start at 11 + 9 =
  // 20. A text taller than the icon starts at the margin.
  const int textTop = kMargin + (bodyHeight - textSize.cy) / 2;
  spec.items.push_back({u"Static",
                        message,
                        SS_LEFT | SS_NOPREFIX | WS_GROUP | WS_VISIBLE,
                        0,
                        {textLeft, textTop, textLeft + textSize.cx, textTop + textSize.cy},
                        kMessageBoxTextId,
                        nullptr});
  // The default button number sits in bits 8 to 11. One past the end means the last button:
  // MB_DEFBUTTON3 gives 2, which becomes 1 in a box with two buttons.
  const std::size_t defIndex = std::min<std::size_t>((type & MB_DEFMASK) >> 8, buttons.size() - 1);
  int x = (clientW - rowWidth) / 2;
  const int y = clientH - kMargin - kButtonHeight;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    DWORD style = WS_TABSTOP | WS_VISIBLE | (i == defIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    // Only the first button opens a group, so the arrow keys treat the whole row as one.
    if (i == 0) style |= WS_GROUP;
    spec.items.push_back(
        {u"Button", buttons[i].text, style, 0, {x, y, x + kButtonWidth, y + kButtonHeight}, buttons[i].id, nullptr});
    x += kButtonWidth + kButtonGap;
  }

  // The layout so far is client area; the frame and caption are added before the box is placed.
  RECT frame{0, 0, clientW, clientH};
  AdjustWindowRectEx(&frame, spec.style, FALSE, spec.exStyle);
  const SIZE size{frame.right - frame.left, frame.bottom - frame.top};
  const POINT at = PlaceBox(owner, size);
  spec.windowRect = {at.x, at.y, at.x + size.cx, at.y + size.cy};

  const HWND box = dialogs::Build(spec, owner, MessageBoxProc, 0);
  if (!box) return 0;
  // The control was created with an empty title, so it gets its icon by message once it exists.
  if (icon) SendDlgItemMessageW(box, kMessageBoxIconId, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  // The default button takes the focus, as a user expects Enter and Space to answer it.
  SendMessageW(box, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(box, buttons[defIndex].id)), TRUE);
  // Greys the close command for boxes such as Yes/No, where MessageBoxProc would ignore it anyway.
  if (!HasButton(box, IDCANCEL) && !HasButton(box, IDOK))
    EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  const INT_PTR answer = dialogs::RunModal(box, owner);
  // RunModal's -1, for a box that went without an answer, becomes the 0 that callers expect for
  // failure.
  return answer < 0 ? 0 : static_cast<int>(answer);
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  const std::u16string wideText = wm::Widen(text ? text : "");
  const std::u16string wideCaption = wm::Widen(caption ? caption : "");
  // A null caption is passed on as null, not as an empty string, so that the default title still
  // applies.
  return MessageBoxW(owner, wideText.c_str(), caption ? wideCaption.c_str() : nullptr, type);
}

}  // namespace win
