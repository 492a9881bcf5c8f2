#include "skin/forms/sSkinMenus.h"

#include "classlib/forms/Application.h"
#include "classlib/menus/MenuItem.h"
#include "platform/window/MessageQueue.h"
#include "skin/data/LoadedSkin.h"
#include "skin/paint/ManagerLink.h"

namespace skin {

int TsSkinableMenus::SkinBorderWidth() {
  if (m_skinBorderWidth >= 0) return m_skinBorderWidth;
  const TsLoadedSkin* skin = LoadedSkinOf(m_manager);
  const int i = skin ? skin->FindMaskIndexExact("MAINMENU", "BORDERSMASK") : -1;
  if (i < 0) return m_skinBorderWidth = 0;
  const int width = skin->ma[static_cast<std::size_t>(i)].BorderWidth;
  return m_skinBorderWidth = width < 1 ? 3 : width;
}

void TsSkinableMenus::UpdateMenuSkinning(bool SkinApplied) { m_menusActive = SkinApplied; }

cl::TBitmap* TsSkinableMenus::FindPopupBackground(cl::TMenuItem*, win::HWND) { return nullptr; }

void TsSkinableMenus::PreparePopupWindow(win::HWND, cl::TBitmap*) {}

void PostPreparePopup(const cl::TMenuItem& Item) {
  if (cl::Application) win::PostMessageA(cl::Application->Handle(), PreparePopupByItemMessage, 0, Item.Command());
}

cl::TMenuItem* PopupItemOfMessage(win::LPARAM LParam) {
  return LParam > 0 ? cl::TMenuItem::FindByCommand(static_cast<win::UINT>(LParam)) : nullptr;
}

}  // namespace skin
