/*
 * Sets up and takes down the skin of a foreign dialog and reads from the window what its frame
 * depends on. Create makes the bitmap, font and system menu; ReadWindowStyles later sorts the
 * window into a border kind and takes WS_SYSMENU off it. LoadTitleButtonMasks chooses glyphs by
 * that kind, so the styles have to be read first for the small set to be used. Destroy hands the
 * style bit and the region back.
 */
#include "skin/forms/acDialogWnd.h"

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Font.h"
#include "platform/dialogs/DialogTypes.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemParameters.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/DialogSystemMenu.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/sCommonData.h"

namespace skin {

TacDialogWnd::TacDialogWnd() = default;
TacDialogWnd::~TacDialogWnd() = default;

bool TacDialogWnd::Busy() { return BusyDepth > 0; }

void TacDialogWnd::Create(const TacCreateParams& Params) {
  TacScrollWnd::Create(Params);
  m_buttonStrip = std::make_unique<cl::TBitmap>();
  m_captionFont = std::make_unique<cl::TFont>();
  m_systemMenu = cl::MakeComponent<TacSystemMenu>();
  m_systemMenu->DialogWnd = this;
  m_systemMenu->UpdateDialogSystemMenu();
  if (TsSkinManager* manager = TsSkinManager::DefaultManager(); manager && manager->SkinnedPopups())
    SkinableMenusOf(*manager).HookPopupMenu(*m_systemMenu, true);
  // Children that ask whether the dialog is still being set up wait for its first paint.
  SkinData->SetUpdating(true);
}

void TacDialogWnd::Destroy() {
  ClearGlows();
  DropBrush();
  // Comes before the base class's Destroy, as it still needs the window handle and the Detached
  // state.
  GiveBackWindow();
  TacScrollWnd::Destroy();
}

void TacDialogWnd::GiveBackWindow() {
  // Skinned again later, the dialog must be read as it was: with its system menu and its own shape.
  if (Detached || !win::IsWindow(Handle)) return;
  // Each flag is cleared as it is read, so a second call puts nothing back again.
  if (std::exchange(m_haveSysMenu, false))
    win::SetWindowLongA(Handle, win::GWL_STYLE, win::GetWindowLongA(Handle, win::GWL_STYLE) | win::WS_SYSMENU);
  // The system owns a region once it is set, hence Release. An empty handle passes null, which
  // leaves the window with no region, as it was.
  if (std::exchange(m_regionSet, false)) win::SetWindowRgn(Handle, m_ownRegion.Release(), win::TRUE);
}

void TacDialogWnd::DropBrush() {
  if (m_brush) win::DeleteObject(std::exchange(m_brush, nullptr));
}

const TsLoadedSkin* TacDialogWnd::LoadedSkin() const {
  TsSkinManager* manager = SkinData ? SkinData->SkinManager() : nullptr;
  return manager ? &manager->Skin() : nullptr;
}

void TacDialogWnd::ReadWindowStyles() {
  // Read again, the style keeps the system menu that the adapter took off the window.
  m_wndStyle =
      static_cast<win::DWORD>(win::GetWindowLongA(Handle, win::GWL_STYLE)) | (m_haveSysMenu ? win::WS_SYSMENU : 0);
  m_wndExStyle = static_cast<win::DWORD>(win::GetWindowLongA(Handle, win::GWL_EXSTYLE));
  m_borderKind = bkSizeable;
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared: a pop-up
  // with WS_BORDER alone is still bkPopup. This test comes first and wins over DS_MODALFRAME.
  if ((m_wndStyle & win::WS_POPUP) && (m_wndStyle & win::WS_CAPTION) != win::WS_CAPTION)
    m_borderKind = bkPopup;
  else if (!(m_wndStyle & win::WS_THICKFRAME) && (m_wndStyle & win::DS_MODALFRAME))
    m_borderKind = bkModalFrame;
  m_iconHandle = reinterpret_cast<win::HICON>(win::SendMessageA(Handle, win::WM_GETICON, win::ICON_SMALL, 0));
  if (!m_iconHandle)
    m_iconHandle = reinterpret_cast<win::HICON>(win::SendMessageA(Handle, win::WM_GETICON, win::ICON_BIG, 0));
  m_captionFont = std::make_unique<cl::TFont>();
  win::NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  // If the call fails, the new font keeps its default instead of the system's caption font.
  if (win::SystemParametersInfoA(win::SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    m_captionFont->SetHandle(win::CreateFontIndirectA(&metrics.lfCaptionFont));
  // The system must draw no system-menu button of its own; the adapter keeps the style it read.
  m_haveSysMenu = (m_wndStyle & win::WS_SYSMENU) != 0;
  win::SetWindowLongA(Handle, win::GWL_STYLE, static_cast<win::LONG>(m_wndStyle & ~win::WS_SYSMENU));
}

void TacDialogWnd::LoadTitleButtonMasks() {
  const TsLoadedSkin* skin = LoadedSkin();
  // Without a usable GLOBALINFO section the buttons keep the glyph indexes they had, -1 at first.
  if (!skin || !skin->IsValidSkinIndex(skin->ConstData.IndexGLOBALINFO)) return;
  auto take = [&](DialogTitleButton& Button, const char* Name, bool Big) {
    Button.MaskIndex = skin->FindGlobalMaskIndex(Name);
    Button.BigIcon = Big;
  };
  auto big = [&] {
    take(m_minButton, "BICONMIN", true);
    take(m_maxButton, "BICONMAX", true);
    take(m_closeButton, "BICONCLOSE", true);
    take(m_helpButton, "BICONHELP", true);
  };
  if (m_borderKind == bkUnread || m_borderKind == bkSizeable) {
    big();
    return;
  }
  take(m_closeButton, "SICONCLOSE", false);
  take(m_minButton, "SICONMIN", false);
  take(m_maxButton, "SICONMAX", false);
  take(m_helpButton, "SICONHELP", false);
  // Only the glyph is borrowed here; BigIcon stays false for the help button.
  if (m_helpButton.MaskIndex < 0) m_helpButton.MaskIndex = skin->FindGlobalMaskIndex("BICONHELP");
  // A missing small close glyph turns all four buttons to the big set, even those whose small
  // glyph was found.
  if (m_closeButton.MaskIndex < 0) big();
}

}  // namespace skin
