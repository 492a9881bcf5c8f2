// The skin manager's announcements: a new skin, a removed skin, a repaint of every form, the hot
// window, and the hook that skins new windows.
#include "classlib/controls/Messages.h"
#include "platform/ScopeGuard.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/WindowHook.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinnedForms.h"

namespace skin {

namespace {

bool g_removingSkin = false;

cl::TMessage SkinMessage(win::WORD Command, const TsSkinManager* Manager) {
  return {SM_ALPHACMD, SkinCommandWParam(Command), reinterpret_cast<win::LPARAM>(Manager), 0};
}

}  // namespace

bool RemovingSkin() { return g_removingSkin; }

void TsSkinManager::BroadcastNewSkin(bool Repaint) {
  if (IsLoading()) return;
  // Glows are pictures of the old skin.
  ClearGlows();
  if (Repaint) LockSkinnedForms(this);
  // A receiver that fails leaves the forms unpainted, not frozen.
  win::DismissableScopeGuard thaw([this, Repaint] {
    if (Repaint) UnlockSkinnedForms(this, false);
  });
  if (m_menuSkinner) m_menuSkinner->SkinAnnounced();
  m_skin->SkinData.Active = false;
  m_skin->FillConstantIndexes();
  BroadcastToAllForms(SkinMessage(CmdSetNewSkin, this));
  m_skin->SkinData.Active = true;
  // The application's menus follow the skin, also those of no skinned form (hooked again after a removal).
  if (m_menuSkinner && IsDefault()) m_menuSkinner->UpdateMenuSkinning(true);
  InstallHook();
  if (Repaint) RepaintAllForms();
  thaw.Dismiss();
}

void TsSkinManager::BroadcastRemoveSkin() {
  win::TemporaryChange<bool> removing(g_removingSkin, true);
  ClearGlows();
  RemoveHook();
  m_skin->SkinData.Active = false;
  BroadcastToAllForms(SkinMessage(CmdRemoveSkin, this));
  if (m_menuSkinner) m_menuSkinner->SkinRemoved();
  m_skin->ma.clear();
  m_skin->MasterBitmap.reset();
  m_skin->pa.clear();
  m_skin->gd.clear();
  m_skin->FillConstantIndexes();
}

void TsSkinManager::RepaintAllForms() {
  BroadcastToAllForms(SkinMessage(CmdBeforeRefresh, this));
  const bool freeze = !IsLoading();
  if (freeze) LockSkinnedForms(this);
  win::DismissableScopeGuard thaw([this, freeze] {
    if (freeze) UnlockSkinnedForms(this, false);
  });
  BroadcastToAllForms(SkinMessage(CmdRefresh, this));
  thaw.Dismiss();
  if (freeze) UnlockSkinnedForms(this, true);
  for (win::HWND dialog : VisibleHookedDialogs()) RepaintWholeWindow(dialog);
}

void TsSkinManager::SetHotWindow(win::HWND Wnd) {
  if (Wnd == m_hotWindow) return;
  const win::HWND previous = std::exchange(m_hotWindow, Wnd);
  const auto self = reinterpret_cast<win::LPARAM>(this);
  if (previous) SendSkinCommand(previous, CmdMouseLeave, self);
  if (Wnd) SendSkinCommand(Wnd, CmdMouseEnter, self);
}

// One hook for the process, whichever manager holds the default role when it is installed.
void TsSkinManager::InstallHook() {
  if (IsDefault() && !HasState(cl::csDesigning) && WindowHook()) WindowHook()->Install();
}

void TsSkinManager::RemoveHook() {
  if (IsDefault() && !HasState(cl::csDesigning) && WindowHook()) WindowHook()->Remove();
}

}  // namespace skin
