/*
 * Keeps a wide caption and hint beside the class library's 8-bit ones and writes the caption into
 * the item's platform menu entry. Getters reconcile the wide copy with the 8-bit text, which can
 * change without it; setters update both. Setting, loading, entry creation and a changed keyboard
 * layout all lead to WriteCaption, which leaves the menu alone until EntryCreated has supplied its
 * handle.
 */
#include "unicode/UniMenuItem.h"

#include "classlib/TypInfo.h"
#include "classlib/actnlist/Action.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/menus/Hotkeys.h"
#include "classlib/menus/MainMenu.h"
#include "platform/menus/MenuBar.h"
#include "platform/menus/Menus.h"
#include "platform/system/CodePage.h"
#include "unicode/CustomActionHelper.h"
#include "unicode/SyncedWideString.h"
#include "unicode/UniPlatform.h"
#include "unicode/WideAccelerators.h"
#include "unicode/WideActionLinks.h"
#include "unicode/WidePropertyFilers.h"
#include "unicode/WideShortCut.h"

namespace uni {
namespace {

const bool g_published =
    (cl::PublishProperties(TUniMenuItem::StaticClass(),
                           {cl::WideStringProperty("Caption", &TUniMenuItem::Caption, &TUniMenuItem::SetCaption),
                            cl::WideStringProperty("Hint", &TUniMenuItem::Hint, &TUniMenuItem::SetHint)}),
     true);

// An entry that the platform draws from a picture or that the owner draws has no text to write.
bool HasText(win::HMENU menu, win::UINT command) {
  win::MENUITEMINFOW info;
  info.fMask = win::MIIM_FTYPE | win::MIIM_BITMAP;
  // An entry that cannot be read counts as having no text, so WriteCaption leaves it alone.
  if (!win::GetMenuItemInfoW(menu, command, win::FALSE, &info)) return false;
  return !(info.fType & (win::MFT_OWNERDRAW | win::MFT_BITMAP | win::MFT_SEPARATOR)) && !info.hbmpItem;
}

cl::WideString MenuString(win::HMENU menu, win::UINT command) {
  // The first call only asks for the length. The buffer gets one unit more for the terminator, and
  // the second call's count trims it off again.
  const int length = win::GetMenuStringW(menu, command, nullptr, 0, win::MF_BYCOMMAND);
  if (length <= 0) return {};
  cl::WideString text(static_cast<std::size_t>(length) + 1, u'\0');
  text.resize(static_cast<std::size_t>(win::GetMenuStringW(menu, command, text.data(), length + 1, win::MF_BYCOMMAND)));
  return text;
}

}  // namespace

cl::WideString TUniMenuItem::Caption() const {
  // If the two captions differ but agree once their accelerators are stripped, only the "&" has
  // changed: a wide "Open" beside an 8-bit "&Open" takes over the marker and keeps its own
  // characters.
  const cl::String& ansi = cl::TMenuItem::Caption();
  // The class library may have moved or added the accelerator without touching the text.
  if (win::WideToAnsi(m_caption) != ansi && win::WideToAnsi(WideStripHotkey(m_caption)) == cl::StripHotkey(ansi))
    m_caption = SyncHotKeyPosition(ansi, m_caption);
  return SyncWideString(m_caption, ansi);
}

void TUniMenuItem::SetCaption(const cl::WideString& caption) {
  SetSyncedWideString(caption, m_caption, cl::TMenuItem::Caption(),
                      [this](const cl::String& ansi) { cl::TMenuItem::SetCaption(ansi); });
  // This comes last because WriteCaption places the accelerator by the 8-bit caption, which must
  // be up to date by then.
  WriteCaption();
}

cl::WideString TUniMenuItem::Hint() const { return SyncWideString(m_hint, cl::TMenuItem::Hint()); }

void TUniMenuItem::SetHint(const cl::WideString& hint) {
  SetSyncedWideString(hint, m_hint, cl::TMenuItem::Hint(),
                      [this](const cl::String& ansi) { cl::TMenuItem::SetHint(ansi); });
}

void TUniMenuItem::Loaded() {
  cl::TMenuItem::Loaded();
  WriteCaption();
}

void TUniMenuItem::DefineProperties(cl::TFiler* filer) {
  cl::TMenuItem::DefineProperties(filer);
  DefineWideProperties(filer, this);
}

void TUniMenuItem::InitiateAction() {
  cl::TMenuItem::InitiateAction();
  if (win::GetKeyboardLayout(0) != m_keyboardLayout) WriteCaption();
}

void TUniMenuItem::ActionChange(cl::TBasicAction* sender, bool checkDefaults) {
  auto* action = dynamic_cast<cl::TCustomAction*>(sender);
  if (action && dynamic_cast<IWideHintAction*>(action)) {
    // With checkDefaults a caption or hint that is already set stays, and only an empty one is
    // filled from the action.
    if (!checkDefaults || Caption().empty()) SetCaption(GetWideActionCaption(action));
    if (!checkDefaults || Hint().empty()) SetHint(GetWideActionHint(action));
  }
  cl::TMenuItem::ActionChange(sender, checkDefaults);
}

std::unique_ptr<cl::TMenuActionLink> TUniMenuItem::CreateActionLink() {
  return std::make_unique<TUniMenuActionLink>(this);
}

void TUniMenuItem::EntryCreated(win::HMENU menu) {
  m_entryMenu = menu;
  WriteCaption();
}

void TUniMenuItem::WriteCaption() {
  // The layout is recorded even when the next line returns, so InitiateAction does not try again
  // on every call for an item without a writable entry.
  m_keyboardLayout = win::GetKeyboardLayout(0);
  if (!IsUnicodePlatform() || !m_entryMenu || IsLine() || !HasText(m_entryMenu, Command())) return;
  // The accelerator goes where the class library's caption has it.
  cl::WideString text = SyncHotKeyPosition(cl::TMenuItem::Caption(), Caption());
  // A menu shows what follows the tab in its shortcut column, so "&Save" with the shortcut text
  // "Ctrl+S" becomes one string with a tab between them.
  if (ShortCut() != cl::scNone) text += u'\t' + WideShortCutToText(ShortCut());
  // An entry that already holds this text needs neither the write nor the menu bar redraw.
  if (MenuString(m_entryMenu, Command()) == text) return;
  win::MENUITEMINFOW info;
  // With only this mask bit set, the entry's command, state and submenu are left as they are.
  info.fMask = win::MIIM_STRING;
  info.dwTypeData = text.data();
  win::SetMenuItemInfoW(m_entryMenu, Command(), win::FALSE, &info);
  // A menu bar does not repaint itself after an item changes. The form's handle is asked for only
  // once it is allocated.
  if (const auto* mainMenu = dynamic_cast<const cl::TMainMenu*>(GetParentMenu()))
    if (mainMenu->Form() && mainMenu->Form()->HandleAllocated()) win::DrawMenuBar(mainMenu->Form()->Handle());
}

win::SIZE TUniMenuItem::CaptionExtent(cl::TCanvas* canvas) const {
  if (!IsUnicodePlatform()) return cl::TMenuItem::CaptionExtent(canvas);
  return WideTextExtent(canvas, Caption());
}

void TUniMenuItem::DrawCaption(win::HDC dc, win::RECT& rect, win::UINT format) const {
  if (!IsUnicodePlatform()) return cl::TMenuItem::DrawCaption(dc, rect, format);
  WideDrawText(dc, Caption(), -1, &rect, format);
}

}  // namespace uni
