#pragma once
// What the painters and the controls' skin state need of a skin manager: the default manager, a
// manager's loaded skin, its global colour, whether it animates a skin change, whether it is going,
// whether it lets controls glow, where it notes the hot window, and how long its skin-change
// animation plays. The manager lives above the
// painters, so it tells them how to find these; without a link there is no default manager and no
// skin, and the painters paint nothing.
#include "classlib/Types.h"
#include "platform/Types.h"

namespace skin {

class TsSkinManager;
struct TsLoadedSkin;

struct TManagerLink {
  TsSkinManager* (*DefaultManager)() = nullptr;
  const TsLoadedSkin* (*SkinOf)(const TsSkinManager* Manager) = nullptr;
  cl::TColor (*GlobalColor)(const TsSkinManager* Manager) = nullptr;
  bool (*AnimatesSkinChange)(const TsSkinManager* Manager) = nullptr;
  bool (*IsGoing)(const TsSkinManager* Manager) = nullptr;
  bool (*AllowsGlowing)(const TsSkinManager* Manager) = nullptr;
  void (*SetHotWindow)(TsSkinManager* Manager, win::HWND Wnd) = nullptr;
  cl::Word (*SkinChangeTime)(const TsSkinManager* Manager) = nullptr;
};

void SetManagerLink(const TManagerLink& Link);
// Nil without a link or a default manager.
TsSkinManager* DefaultSkinManager();
// Nil for a nil manager, a manager without a skin, or no link.
const TsLoadedSkin* LoadedSkinOf(const TsSkinManager* Manager);
// The manager's global colour; clBtnFace without a link.
cl::TColor GlobalColorOf(const TsSkinManager* Manager);
// The manager's skin-change animation is active; False without a link.
bool AnimatesSkinChange(const TsSkinManager* Manager);
// The milliseconds of the manager's skin-change animation; 0 without a link.
cl::Word SkinChangeTime(const TsSkinManager* Manager);
// The manager is being destroyed; False without a link.
bool ManagerIsGoing(const TsSkinManager* Manager);
// The manager lets controls glow under the mouse; False without a link.
bool ManagerAllowsGlowing(const TsSkinManager* Manager);
// The window under the mouse, as the manager keeps it; nothing without a link.
void SetManagerHotWindow(TsSkinManager* Manager, win::HWND Wnd);

}  // namespace skin
