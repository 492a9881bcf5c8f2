// The popups of a skinned form's main menu: entries that another hand put into a popup whose items
// the skin draws (the platform's list of MDI windows) are given the skin's face as well.
#include "classlib/forms/Form.h"
#include "classlib/graphics/CanvasDCScope.h"
#include "classlib/graphics/ScreenCanvas.h"
#include "classlib/menus/MainMenu.h"
#include "platform/Api.h"
#include "platform/controls/OwnerDraw.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/forms/sSkinProvider.h"

namespace skin {

namespace {

bool IsOwnerDrawn(win::HMENU Menu, int Position, win::UINT* Id = nullptr, win::ULONG_PTR* Data = nullptr) {
  win::MENUITEMINFOA info;
  info.fMask = win::MIIM_FTYPE | win::MIIM_ID | win::MIIM_DATA;
  if (!win::GetMenuItemInfoA(Menu, static_cast<win::UINT>(Position), win::TRUE, &info)) return false;
  if (Id) *Id = info.wID;
  if (Data) *Data = info.dwItemData;
  return (info.fType & win::MFT_OWNERDRAW) != 0;
}

}  // namespace

cl::TMenuItem* TsSkinProvider::SkinnedListOfPopup(win::HMENU Popup) const {
  cl::TMainMenu* menu = m_form ? m_form->Menu() : nullptr;
  TsSkinManager* manager = m_skinData->SkinManager();
  if (!menu || !manager || !Popup) return nullptr;
  cl::TMenuItem* owner = menu->FindItemOfSubmenu(Popup);
  if (!owner && menu->Merged()) owner = menu->Merged()->FindItemOfSubmenu(Popup);
  const TsSkinableMenus& skinner = SkinableMenusOf(*manager);
  for (int i = 0; owner && i < owner->Count(); ++i)
    if (skinner.IsOwnDraw(owner->Items(i)->OnAdvancedDrawItem)) return owner;
  return nullptr;
}

void TsSkinProvider::SkinForeignEntries(win::HMENU Popup) {
  if (!SkinnedListOfPopup(Popup)) return;
  // The list's own items are owner-drawn already: what is not came from elsewhere. It keeps its
  // text, by which the menu finds its underlined letter.
  const int count = win::GetMenuItemCount(Popup);
  for (int i = 0; i < count; ++i) {
    win::MENUITEMINFOA info;
    info.fMask = win::MIIM_FTYPE;
    if (!win::GetMenuItemInfoA(Popup, static_cast<win::UINT>(i), win::TRUE, &info) || (info.fType & win::MFT_OWNERDRAW))
      continue;
    info.fType |= win::MFT_OWNERDRAW;
    win::SetMenuItemInfoA(Popup, static_cast<win::UINT>(i), win::TRUE, &info);
  }
  m_foreignPopup = Popup;
}

bool TsSkinProvider::ForeignEntryOf(win::HMENU Popup, win::UINT Id, win::ULONG_PTR Data, cl::TMenuItem*& Owner,
                                    int& Position) const {
  // An entry of the form's own items carries its item, or is found by its command.
  cl::TMainMenu* menu = m_form ? m_form->Menu() : nullptr;
  if (Data || !menu || menu->FindItem(Id) || (menu->Merged() && menu->Merged()->FindItem(Id))) return false;
  Owner = SkinnedListOfPopup(Popup);
  if (!Owner) return false;
  const int count = win::GetMenuItemCount(Popup);
  for (Position = 0; Position < count; ++Position) {
    win::UINT id = 0;
    win::ULONG_PTR data = 0;
    if (IsOwnerDrawn(Popup, Position, &id, &data) && id == Id && !data) return true;
  }
  return false;
}

bool TsSkinProvider::PaintForeignEntry(cl::TMessage& Message) {
  TsSkinManager* manager = m_skinData->SkinManager();
  if (!manager) return false;
  cl::TMenuItem* owner = nullptr;
  int position = 0;
  if (Message.Msg == win::WM_MEASUREITEM) {
    auto* m = reinterpret_cast<win::MEASUREITEMSTRUCT*>(Message.LParam);
    if (!m || m->CtlType != win::ODT_MENU || !ForeignEntryOf(m_foreignPopup, m->itemID, m->itemData, owner, position))
      return false;
    cl::TScreenCanvas screen;
    int width = 0, height = 0;
    SkinableMenusOf(*manager).MeasureForeignEntry(*owner, m_foreignPopup, position, screen.Canvas(), width, height);
    m->itemWidth = static_cast<win::UINT>(width);
    m->itemHeight = static_cast<win::UINT>(height);
  } else {
    auto* d = reinterpret_cast<win::DRAWITEMSTRUCT*>(Message.LParam);
    const auto popup = d ? reinterpret_cast<win::HMENU>(d->hwndItem) : nullptr;
    if (!d || d->CtlType != win::ODT_MENU || !ForeignEntryOf(popup, d->itemID, d->itemData, owner, position))
      return false;
    cl::TCanvas canvas;
    const cl::TCanvasDCScope onEntry(canvas, d->hDC);
    SkinableMenusOf(*manager).DrawForeignEntry(*owner, popup, position, canvas, d->rcItem, d->itemState);
  }
  Message.Result = 1;
  return true;
}

}  // namespace skin
