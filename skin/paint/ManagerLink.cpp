/*
 * Forwards questions about a skin manager to function pointers held in one shared table. Every
 * function tests its pointer, and those taking a manager test that too, so a link may be filled in
 * part and no callback is handed a nil manager.
 */
#include "skin/paint/ManagerLink.h"

#include "classlib/graphics/Colors.h"

namespace skin {

namespace {
TManagerLink g_link;
}

// Replaces the whole table, so pointers left nil in Link drop the earlier ones; a default
// TManagerLink unlinks everything.
void SetManagerLink(const TManagerLink& Link) { g_link = Link; }

TsSkinManager* DefaultSkinManager() { return g_link.DefaultManager ? g_link.DefaultManager() : nullptr; }

const TsLoadedSkin* LoadedSkinOf(const TsSkinManager* Manager) {
  return Manager && g_link.SkinOf ? g_link.SkinOf(Manager) : nullptr;
}

cl::TColor GlobalColorOf(const TsSkinManager* Manager) {
  return Manager && g_link.GlobalColor ? g_link.GlobalColor(Manager) : cl::clBtnFace;
}

bool AnimatesSkinChange(const TsSkinManager* Manager) {
  return Manager && g_link.AnimatesSkinChange && g_link.AnimatesSkinChange(Manager);
}

cl::Word SkinChangeTime(const TsSkinManager* Manager) {
  return Manager && g_link.SkinChangeTime ? g_link.SkinChangeTime(Manager) : 0;
}

bool ManagerIsGoing(const TsSkinManager* Manager) { return Manager && g_link.IsGoing && g_link.IsGoing(Manager); }

bool ManagerAllowsGlowing(const TsSkinManager* Manager) {
  return Manager && g_link.AllowsGlowing && g_link.AllowsGlowing(Manager);
}

void SetManagerHotWindow(TsSkinManager* Manager, win::HWND Wnd) {
  if (Manager && g_link.SetHotWindow) g_link.SetHotWindow(Manager, Wnd);
}

}  // namespace skin
