#include "skin/adapters/WindowFont.h"

#include "classlib/graphics/Font.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"

namespace skin {

void AssignWindowFont(cl::TFont& Font, win::HWND Wnd) {
  const auto font = reinterpret_cast<win::HFONT>(win::SendMessageW(Wnd, win::WM_GETFONT, 0, 0));
  win::LOGFONTA lf{};
  if (!font || win::GetObjectA(font, sizeof lf, &lf) != static_cast<int>(sizeof lf)) return;
  // A copy, since the font takes over the handle it is given.
  Font.SetHandle(win::CreateFontIndirectA(&lf));
}

}  // namespace skin
