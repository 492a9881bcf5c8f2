// The menu line of a skinned form: the rows its bar items take, the strip painted from the skin with
// the items drawn over it by the skinned menus, and the hooking of the form's menus.
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/CanvasDCScope.h"
#include "classlib/menus/MainMenu.h"
#include "platform/Api.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/DcStateSaver.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/CaptionPainting.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinItems.h"

namespace skin {

namespace {

// Bit 10 marks the bar items drawn into the window image.
constexpr cl::TOwnerDrawState ImageItemState = 0x0400;

}  // namespace

bool TsSkinProvider::MenuLineCuesShown() const { return win::menus::MenuBarCuesShown(m_form->Handle()); }

cl::TOwnerDrawState TsSkinProvider::MenuLineItemState() const {
  // Underlined only while the platform shows the bar's keyboard cues, as on a plain bar.
  return ImageItemState | (MenuLineCuesShown() ? 0u : cl::odNoAccel);
}

int TsSkinProvider::MenuLineTop() const { return CaptionHeight() + SysBorderHeight(); }

std::string TsSkinProvider::MenuLineSection() const {
  const TsLoadedSkin* skin = m_skinData->Skin();
  return !m_menuLineSkin.empty() && skin && skin->FindSectionIndex(m_menuLineSkin) >= 0 ? m_menuLineSkin : "MENULINE";
}

std::vector<TsSkinProvider::TMenuLineItem> TsSkinProvider::MenuLineItems() const {
  std::vector<TMenuLineItem> items;
  cl::TMainMenu* menu = m_form ? m_form->Menu() : nullptr;
  TsSkinManager* manager = m_skinData->SkinManager();
  const win::HMENU bar = m_form ? m_form->MenuHandle() : nullptr;
  if (!menu || !manager || !m_form->HandleAllocated() || !bar) return items;
  const TsSkinableMenus& skinner = SkinableMenusOf(*manager);
  const win::HWND wnd = m_form->Handle();
  const win::POINT origin = WindowOrigin();
  // The bar's places hold the form's items and those merged in from another menu, besides pictures
  // of the bar's own: each place is looked up by its command or its submenu.
  auto itemAt = [&](cl::TMainMenu* owner, int position) -> cl::TMenuItem* {
    // A picture (a maximized MDI child's icon or buttons) has no item of ours, whatever its command.
    if (!owner || win::GetMenuState(bar, static_cast<win::UINT>(position), win::MF_BYPOSITION) & win::MF_BITMAP)
      return nullptr;
    const win::HMENU submenu = win::GetSubMenu(bar, position);
    return submenu ? owner->FindItemOfSubmenu(submenu) : owner->FindItem(win::GetMenuItemID(bar, position));
  };
  const int count = win::GetMenuItemCount(bar);
  for (int position = 0; position < count; ++position) {
    cl::TMenuItem* item = itemAt(menu, position);
    if (!item) item = itemAt(menu->Merged(), position);
    win::RECT r{};
    const auto at = static_cast<win::UINT>(position);
    if (!item || !item->Visible() || !win::GetMenuItemRect(wnd, bar, at, &r) ||
        !skinner.IsOwnDraw(item->OnAdvancedDrawItem) || !skinner.IsOwnMeasure(item->OnMeasureItem))
      continue;
    items.push_back({item, at, {r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y}});
  }
  return items;
}

int TsSkinProvider::MenuLineCount() {
  if (m_menuLineCount >= 0) return m_menuLineCount;
  // The rows the bar was laid out in at the window's width: an item below the one before it starts
  // a row. Only items drawn by the skinned menus count, so a bar without them keeps one row.
  int rows = 1;
  const auto items = MenuLineItems();
  for (std::size_t i = 1; i < items.size(); ++i)
    if (items[i].Rect.top > items[i - 1].Rect.top) ++rows;
  m_menuLineCount = rows;
  return rows;
}

void TsSkinProvider::PaintMenuLine(cl::TBitmap& Cache) {
  const TsLoadedSkin* skin = m_skinData->Skin();
  if (!skin || MenuRowHeight() <= 0) return;
  const std::string name = MenuLineSection();
  const int top = MenuLineTop(), height = MenuLineCount() * MenuRowHeight();
  const cl::TRect strip{0, top, Cache.Width(), top + height};
  m_menuLineBmp = NewBitmap24(Cache.Width(), height);
  CopyBitmapArea(m_menuLineBmp.get(), {0, 0}, &Cache, strip);
  PaintSkinItem(skin->FindSectionIndex(name), name, MakeCacheRef(&Cache, 0, 0), true, 0, {0, 0, Cache.Width(), height},
                {0, top}, m_menuLineBmp.get(), m_skinData->SkinManager());
  CopyBitmapArea(&Cache, {0, top}, m_menuLineBmp.get(), {0, 0, Cache.Width(), height});
  PaintMDIChildIcon();
  DrawMenuLineItems(Cache);
}

void TsSkinProvider::DrawMenuLineItems(cl::TBitmap& Cache) {
  cl::TCanvas& canvas = *Cache.Canvas();
  const cl::TOwnerDrawState state = MenuLineItemState();
  for (const TMenuLineItem& i : MenuLineItems()) {
    const win::DcStateSaver saved(canvas.Handle());
    i.Item->OnAdvancedDrawItem(i.Item, &canvas, i.Rect, state);
  }
  m_menuLineCues = MenuLineCuesShown();
}

void TsSkinProvider::FollowMenuLineCues(cl::TBitmap& Cache) {
  // The platform drew the items on the window as its cues changed; the image catches up here.
  if (m_menuLineBmp && HasVisibleMenu() && m_menuLineCues != MenuLineCuesShown()) DrawMenuLineItems(Cache);
}

void TsSkinProvider::PaintOpenedMenuItem(win::HDC DC) {
  if (!m_menuLineBmp || !HasVisibleMenu()) return;
  for (const TMenuLineItem& i : MenuLineItems()) {
    if (!(win::GetMenuState(m_form->MenuHandle(), i.Position, win::MF_BYPOSITION) & win::MF_HILITE)) continue;
    cl::TCanvas canvas;
    const cl::TCanvasDCScope onWindow(canvas, DC);
    const win::DcStateSaver saved(DC);
    i.Item->OnAdvancedDrawItem(i.Item, &canvas, i.Rect, MenuLineItemState() | cl::odSelected);
  }
}

void TsSkinProvider::PrepareMenuItemOf(const cl::TMessage& Message) {
  TsSkinManager* manager = m_skinData->SkinManager();
  cl::TMainMenu* menu = m_form ? m_form->Menu() : nullptr;
  if (!menu || !manager || IsMDIChild()) return;
  win::UINT kind = 0, command = 0;
  if (Message.Msg == win::WM_MEASUREITEM) {
    if (const auto* m = reinterpret_cast<const win::MEASUREITEMSTRUCT*>(Message.LParam)) {
      kind = m->CtlType;
      command = m->itemID;
    }
  } else if (const auto* d = reinterpret_cast<const win::DRAWITEMSTRUCT*>(Message.LParam)) {
    kind = d->CtlType;
    command = d->itemID;
  }
  if (kind != win::ODT_MENU) return;
  if (cl::TMenuItem* item = menu->FindItem(command)) SkinableMenusOf(*manager).HookMainMenuItem(*item, true);
}

namespace {

// The components the form owns, and theirs below any that is not a menu or a menu item.
template <class Visit>
void VisitFormComponents(cl::TComponent& Owner, const Visit& V) {
  for (int i = 0; i < Owner.ComponentCount(); ++i) {
    cl::TComponent* c = Owner.Components(i);
    if (!V(*c)) VisitFormComponents(*c, V);
  }
}

}  // namespace

void TsSkinProvider::UpdateMenus(bool Skinned) {
  TsSkinManager* manager = m_skinData->SkinManager();
  if (!m_form || HasState(cl::csDesigning) || !manager || !manager->IsDefault()) return;
  TsSkinableMenus& skinner = SkinableMenusOf(*manager);
  const bool popups = Skinned && manager->SkinnedPopups();
  VisitFormComponents(*m_formComponent, [&](cl::TComponent& c) {
    return skinner.HookMenuComponent(c, Skinned && m_drawNonClientArea, popups);
  });
}

}  // namespace skin
