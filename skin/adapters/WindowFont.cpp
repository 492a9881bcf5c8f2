/*
 * Fetches the fonts for skinned pictures: a control's own font object where there is an owner,
 * otherwise a new font created from the description of the window's font.
 */
#include "skin/adapters/WindowFont.h"

#include "classlib/controls/Control.h"
#include "classlib/graphics/Font.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/SystemParameters.h"
#include "skin/paint/sCommonData.h"

namespace skin {

void TakeWindowFont(cl::TFont& Font, win::HWND Wnd) {
  auto own = reinterpret_cast<win::HFONT>(win::SendMessageA(Wnd, win::WM_GETFONT, 0, 0));
  if (!own) own = static_cast<win::HFONT>(win::GetStockObject(win::DEFAULT_GUI_FONT));
  win::LOGFONTA lf{};
  // A handle that does not yield a full LOGFONTA leaves Font as it was, so the caller keeps a
  // usable font.
  if (win::GetObjectA(own, sizeof lf, &lf) != static_cast<int>(sizeof lf)) return;
  Font.SetHandle(win::CreateFontIndirectA(&lf));
}

void TakeAdapterFont(cl::TFont& Font, const TsCommonData& SkinData, win::HWND Wnd) {
  if (SkinData.OwnerControl)
    Font.Assign(SkinData.OwnerControl->Font());
  else
    TakeWindowFont(Font, Wnd);
}

win::HFONT MessageFont() {
  win::NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!win::SystemParametersInfoW(win::SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return nullptr;
  return win::CreateFontIndirectW(&metrics.lfMessageFont);
}

}  // namespace skin
