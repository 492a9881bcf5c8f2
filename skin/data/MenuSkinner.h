#pragma once
// What the skin manager and the popup-menu window adapter need of the menu skinner, which lives
// above them in skin/forms: the skinner hangs itself on its manager the first time menus are
// skinned, so these layers never reach up for it.
#include "platform/window/WindowTypes.h"

namespace cl {
class TBitmap;
class TMenuItem;
}  // namespace cl

namespace skin {

// Posted to the application window to prepare a popup window later: LParam is the command number
// of the menu item just drawn (the item may be gone when the message arrives), or the popup window.
inline constexpr win::UINT PreparePopupByItemMessage = 0xBCB3;
inline constexpr win::UINT PreparePopupByWindowMessage = 0xBCB4;

class TsMenuSkinner {
 public:
  virtual ~TsMenuSkinner() = default;
  // A new skin was announced: what was read from the old one (border width, backgrounds) goes.
  virtual void SkinAnnounced() = 0;
  // The skin was removed: every menu gets its own look back at once.
  virtual void SkinRemoved() = 0;
  // Menus follow the skin: hooked while it is applied.
  virtual void UpdateMenuSkinning(bool SkinApplied) = 0;
  // The popup window of Item's menu, or Wnd, gets its region and frame from its cached background.
  virtual void PreparePopup(cl::TMenuItem* Item, win::HWND Wnd) = 0;
  // The cached background of the popup window Wnd; nil when none is cached.
  virtual cl::TBitmap* PopupBackgroundOf(win::HWND Wnd) = 0;
  virtual void ClearMenuCache() = 0;
};

// Set by every measurement of a skinned popup item; the popup windows paint their skinned frame
// only while it is set, and the last popup window to go clears it.
bool& SkinnedMenuFlag();

}  // namespace skin
