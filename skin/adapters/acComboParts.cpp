/*
 * Queries a combo box window for its style, text and measures, and keeps no state between calls.
 * ComboShownText chooses between the selected item and the window text, and both readers share
 * ReadText, which takes a length, provides a buffer and trims it to what was copied.
 */
#include "skin/adapters/acComboParts.h"

#include <algorithm>

#include "platform/controls/ComboBoxMessages.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/WindowState.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/paint/ManagerLink.h"

namespace skin {

namespace {

// A text of Length characters that CopyInto writes into a buffer and counts; an empty text is not
// asked for, and an error answer (below 0) of either gives "".
template <class Copy>
std::string ReadText(win::LRESULT Length, Copy CopyInto) {
  if (Length <= 0) return {};
  // One extra character leaves room for the terminating null: a text of 5 gets a buffer of 6 and
  // is cut back to 5 afterwards.
  std::string text(static_cast<std::size_t>(Length) + 1, '\0');
  const win::LRESULT copied = CopyInto(text);
  text.resize(copied < 0 ? 0 : std::min(static_cast<std::size_t>(copied), static_cast<std::size_t>(Length)));
  return text;
}

std::string ItemText(win::HWND Combo, int Index) {
  const auto item = static_cast<win::WPARAM>(Index);
  return ReadText(win::SendMessageA(Combo, win::CB_GETLBTEXTLEN, item, 0), [&](std::string& Buffer) {
    // CB_GETLBTEXT is not told the buffer's size, so the buffer must already fit the length asked
    // just before.
    return win::SendMessageA(Combo, win::CB_GETLBTEXT, item, reinterpret_cast<win::LPARAM>(Buffer.data()));
  });
}

std::string WindowText(win::HWND Combo) {
  return ReadText(win::SendMessageA(Combo, win::WM_GETTEXTLENGTH, 0, 0), [&](std::string& Buffer) {
    // WM_GETTEXT counts the terminating null in its limit, hence the whole buffer size.
    return win::SendMessageA(Combo, win::WM_GETTEXT, Buffer.size(), reinterpret_cast<win::LPARAM>(Buffer.data()));
  });
}

}  // namespace

win::DWORD ComboStyleKind(win::HWND Combo) { return WindowStyle(Combo) & 3; }

cl::TRect ComboButtonRect(win::HWND Combo) {
  const auto exStyle = static_cast<win::DWORD>(win::GetWindowLongA(Combo, win::GWL_EXSTYLE));
  // Both kinds with a list that drops down have the bit CBS_DROPDOWN.
  const int w = (ComboStyleKind(Combo) & win::CBS_DROPDOWN) ? win::GetSystemMetrics(win::SM_CXVSCROLL) : 0;
  win::RECT wr{};
  win::GetWindowRect(Combo, &wr);
  // A window of 120 by 21 with a 17-pixel scroll bar gives left = 120 - 17 - 2 = 101, so the
  // button spans 101 to 118 and 2 to 19.
  const int left = (exStyle & win::WS_EX_RTLREADING) ? 2 : RectWidth(wr) - w - 2;
  return {left, 2, left + w, RectHeight(wr) - 2};
}

std::string ComboShownText(win::HWND Combo) {
  // With no selection the answer is CB_ERR, which is -1, and the window's text is used.
  const auto index = static_cast<int>(win::SendMessageA(Combo, win::CB_GETCURSEL, 0, 0));
  return index >= 0 ? ItemText(Combo, index) : WindowText(Combo);
}

int ComboGlyphHeight(const TsSkinManager* Manager) {
  const TsLoadedSkin* skin = LoadedSkinOf(Manager);
  if (!skin || !skin->IsValidImgIndex(skin->ConstData.ComboGlyph)) return 16;
  return MaskImageHeight(skin->ma[static_cast<std::size_t>(skin->ConstData.ComboGlyph)]);
}

}  // namespace skin
