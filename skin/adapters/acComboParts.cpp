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
#include "skin/data/LoadedSkin.h"
#include "skin/paint/ManagerLink.h"

namespace skin {

namespace {

std::string ItemText(win::HWND Combo, int Index) {
  const win::LRESULT length = win::SendMessageA(Combo, win::CB_GETLBTEXTLEN, static_cast<win::WPARAM>(Index), 0);
  if (length < 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const win::LRESULT copied = win::SendMessageA(Combo, win::CB_GETLBTEXT, static_cast<win::WPARAM>(Index),
                                                reinterpret_cast<win::LPARAM>(text.data()));
  text.resize(copied < 0 ? 0 : std::min(static_cast<std::size_t>(copied), static_cast<std::size_t>(length)));
  return text;
}

std::string WindowText(win::HWND Combo) {
  const win::LRESULT length = win::SendMessageA(Combo, win::WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const win::LRESULT copied =
      win::SendMessageA(Combo, win::WM_GETTEXT, text.size(), reinterpret_cast<win::LPARAM>(text.data()));
  text.resize(copied < 0 ? 0 : std::min(static_cast<std::size_t>(copied), static_cast<std::size_t>(length)));
  return text;
}

}  // namespace

cl::TRect ComboButtonRect(win::HWND Combo) {
  const auto style = static_cast<win::DWORD>(win::GetWindowLongA(Combo, win::GWL_STYLE));
  const auto exStyle = static_cast<win::DWORD>(win::GetWindowLongA(Combo, win::GWL_EXSTYLE));
  const int w = (style & 2) ? win::GetSystemMetrics(win::SM_CXVSCROLL) : 0;
  win::RECT wr{};
  win::GetWindowRect(Combo, &wr);
  const int left = (exStyle & win::WS_EX_RTLREADING) ? 2 : (wr.right - wr.left) - w - 2;
  return {left, 2, left + w, (wr.bottom - wr.top) - 2};
}

std::string ComboShownText(win::HWND Combo) {
  const auto index = static_cast<int>(win::SendMessageA(Combo, win::CB_GETCURSEL, 0, 0));
  return index >= 0 ? ItemText(Combo, index) : WindowText(Combo);
}

int ComboGlyphHeight(const TsSkinManager* Manager) {
  const TsLoadedSkin* skin = LoadedSkinOf(Manager);
  if (!skin || skin->ConstData.ComboGlyph < 0 || skin->ConstData.ComboGlyph >= static_cast<int>(skin->ma.size()))
    return 16;
  const TsMaskData& glyph = skin->ma[static_cast<std::size_t>(skin->ConstData.ComboGlyph)];
  return (glyph.R.bottom - glyph.R.top) / (glyph.MaskType + 1);
}

}  // namespace skin
