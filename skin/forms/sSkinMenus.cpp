/*
 * Switches the application's menus between the skin's owner-drawn look and their own, and works
 * out how large a skinned popup item is. A change of skin arrives through SkinAnnounced,
 * SkinRemoved or UpdateMenuSkinning; the last two lead to SetMenusActive, which walks the
 * components below the application and lets HookMenuComponent sort them into bars, popups and
 * loose items. Handlers go on and off through m_hooks. Measuring adds up text, picture and
 * margins, and asks the cached popup background about the extra line. That cache and the border
 * width belong to one skin and are dropped when it changes.
 */
#include "skin/forms/sSkinMenus.h"

#include <algorithm>
#include <cmath>

#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "classlib/forms/Screen.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Font.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/menus/MainMenu.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/Metrics.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/ControlTree.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinText.h"

namespace skin {

namespace {

// A half goes to the even neighbour under the default rounding mode: 17.5 gives 18, but 22.5 gives
// 22 and not 23.
int RoundHalfEven(double V) { return static_cast<int>(std::nearbyint(V)); }

}  // namespace

TsSkinableMenus::TsSkinableMenus(TsSkinManager* Manager)
    : m_manager(Manager), m_captionFont(std::make_unique<cl::TFont>()), m_hooks(*this) {}

TsSkinableMenus::~TsSkinableMenus() {
  // A measurement that no popup window followed left the flag set: the next popup, of anyone's, would
  // be framed in the skin that is going.
  SkinnedMenuFlag() = false;
}

void TsSkinableMenus::SetCaptionFont(const cl::TFont* Value) { m_captionFont->Assign(Value); }

TsSkinableMenus& SkinableMenusOf(TsSkinManager& Manager) {
  if (auto* skinner = dynamic_cast<TsSkinableMenus*>(Manager.MenuSkinner())) return *skinner;
  auto skinner = std::make_unique<TsSkinableMenus>(&Manager);
  // The reference is taken first, because the pointer is empty once it has been moved into the
  // manager.
  TsSkinableMenus& result = *skinner;
  Manager.SetMenuSkinner(std::move(skinner));
  return result;
}

int TsSkinableMenus::SkinBorderWidth() {
  // The result is kept, 0 included, so the mask is looked up once per skin. A mask with
  // BorderWidth 0 gives 3, one with 5 gives 5.
  if (m_skinBorderWidth >= 0) return m_skinBorderWidth;
  const TsLoadedSkin* skin = LoadedSkinOf(m_manager);
  const int i = skin ? skin->FindMaskIndexExact("MAINMENU", "BORDERSMASK") : -1;
  if (i < 0) return m_skinBorderWidth = 0;
  const int width = skin->ma[static_cast<std::size_t>(i)].BorderWidth;
  return m_skinBorderWidth = width < 1 ? 3 : width;
}

void TsSkinableMenus::SkinAnnounced() {
  m_skinBorderWidth = -1;
  // Backgrounds are pictures of the old skin.
  ClearMenuCache();
}

void TsSkinableMenus::SkinRemoved() {
  // A popup open at the moment shows its items in the platform's own look as they change below.
  ReleasePopupWindows();
  SetMenusActive(false);
  // Menus hooked by a form or a dialog of their own go back to their own look as well.
  m_hooks.GiveBackAll();
  m_skinBorderWidth = -1;
  ClearMenuCache();
  SkinnedMenuFlag() = false;
}

void TsSkinableMenus::UpdateMenuSkinning(bool SkinApplied) { SetMenusActive(SkinApplied); }

namespace {

// Every component of the application, and recursively those they own.
template <class Visit>
void VisitComponents(cl::TComponent& Owner, const Visit& V) {
  for (int i = 0; i < Owner.ComponentCount(); ++i) {
    cl::TComponent* c = Owner.Components(i);
    V(*c);
    VisitComponents(*c, V);
  }
}

}  // namespace

void TsSkinableMenus::SetMenusActive(bool Value) {
  // Popups follow SkinnedPopups as well: a change of it alone switches them.
  const bool popups = Value && m_manager->SkinnedPopups();
  if (Value == m_menusActive && popups == m_popupsActive) return;
  m_menusActive = Value;
  m_popupsActive = popups;
  if (m_manager->HasState(cl::csDesigning) || !cl::Application) return;
  // The walk covers what Application owns, directly or through other components; a menu outside
  // that tree needs a hook call of its own.
  VisitComponents(*cl::Application, [&](cl::TComponent& c) { HookMenuComponent(c, Value, popups); });
}

bool TsSkinableMenus::HookMenuComponent(cl::TComponent& C, bool MenuLine, bool Popups) {
  if (auto* main = dynamic_cast<cl::TMainMenu*>(&C)) {
    HookMainMenu(*main, MenuLine);
    // Starts below each bar item: the bar items themselves belong to HookMainMenu and follow
    // MenuLine, not Popups.
    for (int i = 0; i < main->Items()->Count(); ++i) HookMenuItems(*main->Items()->Items(i), Popups);
    return true;
  }
  if (auto* popup = dynamic_cast<cl::TPopupMenu*>(&C)) {
    HookPopupMenu(*popup, Popups);
    return true;
  }
  if (auto* item = dynamic_cast<cl::TMenuItem*>(&C)) {
    // An item of a main menu is left to the branch for its menu, but still returns true because
    // the component was recognised.
    if (!dynamic_cast<cl::TMainMenu*>(item->GetParentMenu())) HookMenuItems(*item, Popups);
    return true;
  }
  return false;
}

void TsSkinableMenus::HookMainMenu(cl::TMainMenu& Menu, bool Skinned) {
  cl::TMenuItem& items = *Menu.Items();
  for (int i = 0; i < items.Count(); ++i) {
    cl::TMenuItem& item = *items.Items(i);
    if (Skinned) {
      if (!m_manager->SkinApplied()) continue;
      if (!m_manager->SkinnedPopups()) return;
      m_hooks.Hook(item, TMenuItemRole::MenuLine);
    } else {
      m_hooks.Unhook(item, TMenuItemRole::MenuLine);
    }
  }
  // A menu in destruction still loses its item handlers above, but its owner drawing is no longer
  // switched.
  if (!Menu.HasState(cl::csDestroying)) m_hooks.SetOwnerDraw(Menu, Skinned);
}

void TsSkinableMenus::HookPopupMenu(cl::TPopupMenu& Menu, bool Skinned) {
  m_hooks.SetOwnerDraw(Menu, Skinned);
  Menu.SetMenuAnimation(Skinned ? Menu.MenuAnimation() | cl::maNone : Menu.MenuAnimation() & ~cl::maNone);
  HookMenuItems(*Menu.Items(), Skinned);
}

void TsSkinableMenus::HookMenuItems(cl::TMenuItem& Item, bool Skinned) {
  for (int i = 0; i < Item.Count(); ++i) {
    cl::TMenuItem& child = *Item.Items(i);
    if (!Skinned)
      m_hooks.Unhook(child, TMenuItemRole::Popup);
    else if (!IsTopLevelMainMenuItem(child))
      m_hooks.Hook(child, TMenuItemRole::Popup);
    // The recursion also goes on below a bar item that was passed over for hooking, so its
    // submenus are reached.
    HookMenuItems(child, Skinned);
  }
}

void TsSkinableMenus::HookMainMenuItem(cl::TMenuItem& Item, bool Skinned) {
  // Owner drawing is a setting of the whole menu, so hooking one item switches it for the item's
  // siblings too.
  if (cl::TMenu* menu = Item.GetParentMenu(); menu && !menu->HasState(cl::csDestroying))
    m_hooks.SetOwnerDraw(*menu, Skinned);
  if (!Skinned)
    m_hooks.Unhook(Item, TMenuItemRole::Popup);
  else if (IsTopLevelMainMenuItem(Item))
    m_hooks.Hook(Item, TMenuItemRole::MenuLine);
  else if (m_manager->SkinnedPopups())
    m_hooks.Hook(Item, TMenuItemRole::Popup);
}

bool TsSkinableMenus::IsOwnMeasure(const cl::TMenuMeasureItemEvent& Event) const { return m_hooks.IsOwnMeasure(Event); }

bool TsSkinableMenus::IsOwnDraw(const cl::TAdvancedMenuDrawItemEvent& Event) const { return m_hooks.IsOwnDraw(Event); }

cl::TPoint TsSkinableMenus::MenuGlyphSize(cl::TMenuItem& Item, bool BitmapOnly) {
  // A bitmap that exists but is empty counts as none, and the size then comes from the image
  // lists.
  if (Item.HasBitmap() && !Item.Bitmap()->Empty()) return {Item.Bitmap()->Width(), Item.Bitmap()->Height()};
  if (BitmapOnly) return {0, 0};
  return ListGlyphSize(Item.Parent() ? *Item.Parent() : Item);
}

cl::TPoint TsSkinableMenus::ListGlyphSize(cl::TMenuItem& Owner) {
  if (Owner.SubMenuImages()) return {Owner.SubMenuImages()->Width(), Owner.SubMenuImages()->Height()};
  if (cl::TMenu* menu = Owner.GetParentMenu(); menu && menu->Images())
    return {menu->Images()->Width(), menu->Images()->Height()};
  return {16, 16};
}

bool TsSkinableMenus::IsCaptionItem(const cl::TMenuItem& Item) {
  const cl::String& c = Item.Caption();
  // A lone "-" is a divider and too short to pass; "-Edit-" passes, and so does "--".
  return c.size() > 1 && c.front() == '-' && c.back() == '-';
}

bool TsSkinableMenus::IsTopLevelMainMenuItem(const cl::TMenuItem& Item) {
  auto* menu = dynamic_cast<cl::TMainMenu*>(Item.GetParentMenu());
  return menu && Item.Parent() == menu->Items();
}

bool TsSkinableMenus::IsRightToLeft(const cl::TMenu* Menu) {
  return Menu && Menu->BiDiMode() == cl::bdRightToLeft && win::GetSystemMetrics(win::SM_MIDEASTENABLED) != 0;
}

int TsSkinableMenus::MenuItemHeight(cl::TCanvas& Canvas, cl::TMenuItem& Item) const {
  if (Item.IsLine()) return ItemHeight(Canvas, true, 0);
  // Caption items pass a glyph height of 0, so a large image list does not make them taller than
  // their text needs.
  return ItemHeight(Canvas, false, IsCaptionItem(Item) ? 0 : MenuGlyphSize(Item, false).y);
}

int TsSkinableMenus::ItemHeight(cl::TCanvas& Canvas, bool Divider, int GlyphHeight) const {
  if (cl::Screen) Canvas.Font()->Assign(cl::Screen->MenuFont());
  if (Divider) return 2;
  // With a text height of 14 and Margin 2 this is 18 + 4 = 22; a picture 32 pixels high raises it
  // to 36.
  return std::max(RoundHalfEven(1.25 * Canvas.TextHeight("W")), GlyphHeight) + 2 * Margin;
}

void TsSkinableMenus::SetMenuFont(cl::TCanvas& Canvas, cl::TMenu* Menu, bool Bold) const {
  // Assign replaces the whole font, so the charset and the style have to be set after it.
  if (cl::Screen) Canvas.Font()->Assign(cl::Screen->MenuFont());
  if (cl::TCustomForm* form = GetOwnerForm(Menu)) Canvas.Font()->SetCharset(form->Font()->Charset());
  Canvas.Font()->SetStyle(Bold ? cl::fsBold : 0u);
}

cl::String TsSkinableMenus::MeasuredText(cl::TMenuItem& Item) const {
  // The added dashes make the item wider than its bare caption: "-Edit-" is measured as
  // "--Edit--".
  if (IsCaptionItem(Item)) return "-" + Item.Caption() + "-";
  if (Item.IsLine()) return {};
  return Item.Caption() + (Item.ShortCut() != cl::scNone ? cl::ShortCutToText(Item.ShortCut()) : cl::String());
}

void TsSkinableMenus::MeasureMenuItem(cl::TMenuItem& Item, cl::TCanvas& Canvas, int& Width, int& Height) {
  if (Item.HasState(cl::csDestroying)) return;
  SkinnedMenuFlag() = true;
  cl::TMenuItem* parent = Item.Parent();
  bool inFirstColumn = true;
  // A break at or before the item puts it past the first column: with a break on item 3, items 0
  // to 2 are in the first column and item 3 onwards are not.
  for (int i = 0; parent && i <= Item.MenuIndex(); ++i)
    if (parent->Items(i)->Break() != cl::mbNone) inFirstColumn = false;
  SetMenuFont(Canvas, Item.GetParentMenu(), Item.Default());
  Width = MeasuredWidth(Canvas, MeasuredText(Item), MenuGlyphSize(Item, false).x,
                        parent && parent->Count() > 0 ? parent->Items(0) : nullptr, inFirstColumn);
  // Comes after the width: ItemHeight assigns the plain menu font to the canvas again, which drops
  // the bold style and the charset the text has to be measured with.
  Height = MenuItemHeight(Canvas, Item);
}

bool TsSkinableMenus::ShowsExtraLine(cl::TMenuItem* FirstItem) {
  if (!FirstItem) return false;
  // A width of 0 only searches the cache. A background already built holds the answer; otherwise
  // the manager is asked, unless m_askingExtraLine is set, which counts as no extra line.
  if (const PopupBackgroundRec* rec = FindPopupBackground(FirstItem, 0, nullptr, 0)) return rec->HasExtraLine;
  return !m_askingExtraLine && AskExtraLineData(FirstItem);
}

int TsSkinableMenus::MeasuredWidth(cl::TCanvas& Canvas, const cl::String& Text, int GlyphWidth,
                                   cl::TMenuItem* FirstItem, bool InFirstColumn) {
  const bool extraLine = ShowsExtraLine(FirstItem);
  cl::TRect r{0, 0, 1, 0};
  // DT_CALCRECT only stretches r to the size of the text and paints nothing.
  win::DrawTextA(Canvas.Handle(), Text.c_str(), static_cast<int>(Text.size()), &r,
                 win::DT_CALCRECT | win::DT_SINGLELINE | win::DT_EXPANDTABS | win::DT_NOCLIP);
  // With the default Margin 2 and Spacing 6, a 16-pixel glyph and 80 pixels of text give 32 + 80 +
  // 6 + 6 = 124.
  int width = 2 * GlyphWidth + (r.right - r.left) + 3 * Margin + Spacing;
  // Only items of the first column make room for the extra line, so a popup with several columns
  // does not count it more than once.
  if (extraLine && InFirstColumn && Manager().MenuSupport().UseExtraLine)
    width += Manager().MenuSupport().ExtraLineWidth;
  return width;
}

}  // namespace skin
