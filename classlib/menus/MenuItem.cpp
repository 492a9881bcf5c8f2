/*
 * Keeps a tree of menu entries and mirrors it into platform menus. Setters such as SetCaption end
 * in Changed, which climbs to the root: under a menu, the menu refills what it has made; without
 * one, the platform menus are destroyed and Handle builds them again on demand. Building recurses,
 * since AppendTo asks the item for its Handle, and that appends the item's own entries. Command
 * numbers come from one map shared by the items of every menu, so a number sent back by the
 * platform leads straight to its item.
 */
#include "classlib/menus/MenuItem.h"

#include <algorithm>
#include <map>

#include "classlib/Exceptions.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/menus/Menu.h"
#include "classlib/menus/MenuActionLink.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/text/Text.h"
#include "platform/gdi/text/TextConstants.h"
#include "platform/menus/Menus.h"

namespace cl {
namespace {

constexpr const char* SMenuIndexError = "Menu index out of range";
constexpr const char* SMenuReinserted = "Menu inserted twice";

// Command numbers in use; a freed number is given out again only after all others.
std::map<win::UINT, TMenuItem*>& Commands() {
  static std::map<win::UINT, TMenuItem*> commands;
  return commands;
}

win::UINT NewCommand(TMenuItem* item) {
  static win::UINT next = 0;
  auto& commands = Commands();
  do {
    // Runs from 1 to 65535 and then wraps: 65535 % 65535 is 0, so 1 comes next and 0 is not given
    // out. The range fits the 16 bits in which WM_COMMAND carries a menu command.
    next = next % 0xFFFF + 1;
  } while (commands.count(next));
  commands[next] = item;
  return next;
}

}  // namespace

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), m_command(NewCommand(this)) {}

// Leaves the parent first, so that the parent's menus are refilled without this entry. The
// children are orphaned, not freed, as they belong to their component owners. With the list
// already cleared, FreeHandle destroys this item's platform menu alone and the children keep
// theirs.
TMenuItem::~TMenuItem() {
  if (m_parent) m_parent->Remove(this);
  for (TMenuItem* item : m_items) item->m_parent = nullptr;
  m_items.clear();
  FreeHandle();
  Commands().erase(m_command);
}

TMenuItem* TMenuItem::FindByCommand(win::UINT command) {
  const auto found = Commands().find(command);
  return found == Commands().end() ? nullptr : found->second;
}

void TMenuItem::SetCaption(const String& caption) {
  if (caption == m_caption) return;
  m_caption = caption;
  Changed();
}

void TMenuItem::SetChecked(bool value) {
  if (value == m_checked) return;
  m_checked = value;
  // A checked radio item unchecks the other radio items of its list.
  if (value && m_radioItem && m_parent)
    for (TMenuItem* sibling : m_parent->m_items)
      if (sibling != this && sibling->m_radioItem) sibling->m_checked = false;
  // The siblings' flags were written directly, not through SetChecked, so this one call covers the
  // whole radio list.
  Changed();
}

void TMenuItem::SetEnabled(bool value) {
  if (value == m_enabled) return;
  m_enabled = value;
  Changed();
}

void TMenuItem::SetDefault(bool value) {
  if (value == m_default) return;
  if (value && m_parent)
    for (TMenuItem* sibling : m_parent->m_items) sibling->m_default = false;
  // Written after the loop, because the loop clears this item's flag along with its siblings'.
  m_default = value;
  Changed();
}

void TMenuItem::SetVisible(bool value) {
  if (value == m_visible) return;
  m_visible = value;
  Changed();
}

void TMenuItem::SetRadioItem(bool value) {
  if (value == m_radioItem) return;
  m_radioItem = value;
  Changed();
}

void TMenuItem::SetImageIndex(int value) {
  if (value == m_imageIndex) return;
  m_imageIndex = value;
  Changed();
}

void TMenuItem::SetShortCut(TShortCut value) {
  if (value == m_shortCut) return;
  m_shortCut = value;
  Changed();
}

void TMenuItem::SetGroupIndex(int value) {
  if (value == m_groupIndex) return;
  m_groupIndex = value;
  Changed();
}

void TMenuItem::SetBreak(TMenuBreak value) {
  if (value == m_break) return;
  m_break = value;
  Changed();
}

TBitmap* TMenuItem::Bitmap() {
  if (!m_bitmap) {
    m_bitmap = std::make_unique<TBitmap>();
    // Drawing into the bitmap reports here as well as assigning to it, which is why SetBitmap
    // makes no call to Changed itself.
    m_bitmap->OnChange = [this](TObject*) { Changed(); };
  }
  return m_bitmap.get();
}

void TMenuItem::SetBitmap(const TBitmap* value) { Bitmap()->Assign(value); }

bool TMenuItem::HasBitmap() const { return m_bitmap && !m_bitmap->Empty(); }

void TMenuItem::SetSubMenuImages(TCustomImageList* value) {
  if (value == m_subMenuImages) return;
  if (m_subMenuImages) m_subMenuImages->RemoveFreeNotification(this);
  m_subMenuImages = value;
  // The image list is not owned. Registering makes its destruction reach Notification, which
  // clears the pointer before it can dangle.
  if (m_subMenuImages) m_subMenuImages->FreeNotification(this);
  Changed();
}

void TMenuItem::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == m_subMenuImages) m_subMenuImages = nullptr;
}

TBasicAction* TMenuItem::Action() const { return m_actionLink ? m_actionLink->Action() : nullptr; }

void TMenuItem::SetAction(TBasicAction* action) {
  LinkAction(
      m_actionLink, action, [this] { return CreateActionLink(); },
      [this](TBasicAction* linked, bool loading) { ActionChange(linked, loading); });
}

// With checkDefaults, a property still at its starting value counts as unset and is filled from
// the action: an empty caption is taken over, while "Open" stays. Enabled and visible start out
// true, so their tests run the other way, and an item already disabled or hidden remains so. A
// sender that is not a TCustomAction changes nothing.
void TMenuItem::ActionChange(TBasicAction* sender, bool checkDefaults) {
  const auto* action = dynamic_cast<const TCustomAction*>(sender);
  if (!action) return;
  if (!checkDefaults || m_caption.empty()) SetCaption(action->Caption());
  if (!checkDefaults || !m_checked) SetChecked(action->Checked());
  if (!checkDefaults || m_enabled) SetEnabled(action->Enabled());
  if (!checkDefaults || m_hint.empty()) SetHint(action->Hint());
  if (!checkDefaults || m_imageIndex == -1) SetImageIndex(action->ImageIndex());
  if (!checkDefaults || m_shortCut == scNone) SetShortCut(action->ShortCut());
  if (!checkDefaults || m_visible) SetVisible(action->Visible());
}

std::unique_ptr<TMenuActionLink> TMenuItem::CreateActionLink() { return std::make_unique<TMenuActionLink>(this); }

void TMenuItem::InitiateAction() {
  if (m_actionLink) m_actionLink->Update();
}

void TMenuItem::InitiateActions() {
  // Walks a copy, because updating an action can run handlers that insert or take out entries, and
  // that would invalidate iterators into m_items.
  for (TMenuItem* item : std::vector<TMenuItem*>(m_items)) {
    item->InitiateAction();
    item->InitiateActions();
  }
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) throw EMenuError(SMenuIndexError);
  return m_items[static_cast<std::size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  const auto found = std::find(m_items.begin(), m_items.end(), item);
  return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

int TMenuItem::MenuIndex() const { return m_parent ? m_parent->IndexOf(this) : -1; }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (item->m_parent) throw EMenuError(SMenuReinserted);
  if (index < 0 || index > Count()) throw EMenuError(SMenuIndexError);
  m_items.insert(m_items.begin() + index, item);
  // Must come before Changed: a refill may build the new item's submenu, which finds the
  // owner-draw setting by climbing through m_parent.
  item->m_parent = this;
  Changed();
}

void TMenuItem::Delete(int index) {
  // Items checks the range, so a bad index raises EMenuError before the list is touched.
  TMenuItem* item = Items(index);
  m_items.erase(m_items.begin() + index);
  item->m_parent = nullptr;
  Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
  const int index = IndexOf(item);
  if (index < 0) throw EMenuError(SMenuIndexError);
  Delete(index);
}

// Works from the back until the list is empty, so each round has to shorten it. An owned item does
// that from its destructor, through Remove; an item without an owner is taken out and left alive.
void TMenuItem::Clear() {
  while (!m_items.empty()) {
    TMenuItem* item = m_items.back();
    if (item->Owner()) {
      item->Owner()->RemoveComponent(item);  // frees it; it leaves the list as it goes
    } else {
      Delete(Count() - 1);
    }
  }
}

win::HMENU TMenuItem::Handle() {
  // A menu's root item stands for the menu: its items are the entries that menu shows.
  if (!m_parent && m_menu) return m_menu->Handle();
  // Without entries there is no submenu, and AppendTo then makes the item a plain command.
  if (m_items.empty()) return nullptr;
  if (!m_handle) {
    m_handle = win::CreatePopupMenu();
    const TMenu* menu = GetParentMenu();
    AppendItemsTo(m_handle, menu && menu->OwnerDraw());
  }
  return m_handle;
}

void TMenuItem::AppendItemsTo(win::HMENU menu, bool ownerDraw) {
  for (TMenuItem* item : m_items)
    if (item->m_visible) item->AppendTo(menu, ownerDraw);
}

void TMenuItem::AppendTo(win::HMENU menu, bool ownerDraw) {
  win::MENUITEMINFOA info;
  info.fMask = win::MIIM_FTYPE | win::MIIM_STATE | win::MIIM_ID | win::MIIM_SUBMENU | win::MIIM_DATA;
  if (IsLine()) info.fType |= win::MFT_SEPARATOR;
  if (m_radioItem) info.fType |= win::MFT_RADIOCHECK;
  if (m_break == mbBreak) info.fType |= win::MFT_MENUBREAK;
  if (m_break == mbBarBreak) info.fType |= win::MFT_MENUBARBREAK;
  // Held in a local that lasts until InsertMenuItemA, because dwTypeData merely points into it.
  // The platform sets what follows the tab in a column of its own.
  String text = m_caption;
  if (m_shortCut != scNone) text += '\t' + ShortCutToText(m_shortCut);
  // An owner-drawn item (a separator too) carries its TMenuItem; the others their caption.
  if (ownerDraw) {
    info.fType |= win::MFT_OWNERDRAW;
    info.dwItemData = reinterpret_cast<win::ULONG_PTR>(this);
  } else if (!IsLine()) {
    info.fMask |= win::MIIM_STRING;
    info.dwTypeData = text.data();
  }
  if (!ownerDraw && HasBitmap()) {
    info.fMask |= win::MIIM_BITMAP;
    info.hbmpItem = m_bitmap->Handle();
  }
  if (m_checked) info.fState |= win::MFS_CHECKED;
  if (!m_enabled) info.fState |= win::MFS_GRAYED;
  if (m_default) info.fState |= win::MFS_DEFAULT;
  info.wID = m_command;
  info.hSubMenu = Handle();
  // The present count is the position just past the last entry, so inserting there by position
  // appends.
  win::InsertMenuItemA(menu, static_cast<win::UINT>(win::GetMenuItemCount(menu)), win::TRUE, &info);
  EntryCreated(menu);
}

// Removes position 0 each time, as the later entries move up. RemoveMenu only detaches a submenu;
// DeleteMenu would destroy it while its item still holds the handle.
void EmptyMenuHandle(win::HMENU menu) {
  while (win::GetMenuItemCount(menu) > 0) win::RemoveMenu(menu, 0, win::MF_BYPOSITION);
}

void TMenuItem::FreeHandle() {
  for (TMenuItem* item : m_items) item->FreeHandle();
  if (!m_handle) return;
  // DestroyMenu also destroys submenus still attached. When the destructor calls this, the
  // children are off the list but keep their handles, so their submenus have to be detached first.
  EmptyMenuHandle(m_handle);
  win::DestroyMenu(m_handle);
  m_handle = nullptr;
}

// Replaces the entries but keeps the handle, so whoever holds it can go on using it. Items that
// have made no menu yet are passed over. One that has lost its last entry gives its menu up, and
// its parent, refilled after it, appends it without a submenu.
void TMenuItem::RefillHandles() {
  for (TMenuItem* item : m_items) item->RefillHandles();
  if (!m_handle) return;
  if (m_items.empty()) return FreeHandle();
  EmptyMenuHandle(m_handle);
  const TMenu* menu = GetParentMenu();
  AppendItemsTo(m_handle, menu && menu->OwnerDraw());
}

TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* item = this;
  while (item->m_parent) item = item->m_parent;
  return item->m_menu;
}

void TMenuItem::Changed() {
  // A menu fills the platform menus it made again in place, so that one shown now follows; items in
  // no menu make theirs again when next needed.
  const TMenuItem* root = this;
  while (root->m_parent) root = root->m_parent;
  if (root->m_menu)
    root->m_menu->MenuChanged();
  else
    const_cast<TMenuItem*>(root)->FreeHandle();
}

// Does not look at Enabled; a caller to whom that matters tests it first.
void TMenuItem::Click() {
  if (OnClick)
    OnClick(this);
  else if (m_actionLink)
    m_actionLink->Execute(this);
}

// For a caption the incoming sizes are minimums: a text of 100 by 13 asks for at least 132 by 17.
// The default drawing starts the caption 18 in, so the extra 32 leaves 14 after it. A separator
// keeps the incoming width and takes a height of 8. OnMeasureItem runs last and can override
// either value.
void TMenuItem::MeasureItem(TCanvas* canvas, int& width, int& height) {
  if (!IsLine()) {
    const win::SIZE size = CaptionExtent(canvas);
    width = std::max(width, static_cast<int>(size.cx) + 32);
    height = std::max(height, static_cast<int>(size.cy) + 4);
  } else {
    height = 8;
  }
  CallEvent(OnMeasureItem, this, canvas, width, height);
}

void TMenuItem::AdvancedDrawItem(TCanvas* canvas, TRect rect, TOwnerDrawState state) {
  // A handler replaces the default drawing entirely, background included.
  if (OnAdvancedDrawItem) {
    OnAdvancedDrawItem(this, canvas, rect, state);
    return;
  }
  const bool selected = (state & odSelected) != 0;
  canvas->Brush()->SetColor(selected ? clHighlight : clMenu);
  canvas->FillRect(rect);
  if (IsLine()) {
    const int middle = (rect.top + rect.bottom) / 2;
    canvas->Pen()->SetColor(clBtnShadow);
    canvas->MoveTo(rect.left + 2, middle);
    canvas->LineTo(rect.right - 2, middle);
    return;
  }
  // Grayed is tested before selected, so a disabled item under the highlight bar still has gray
  // text.
  canvas->Font()->SetColor((state & odGrayed) ? clGrayText : selected ? clHighlightText : clMenuText);
  const win::HDC dc = canvas->Handle();
  // Lets the background filled above show between the letters.
  win::SetBkMode(dc, win::TRANSPARENT);
  if (m_checked) {
    win::RECT mark{rect.left, rect.top, rect.left + 16, rect.bottom};
    win::DrawTextA(dc, m_radioItem ? "o" : "v", -1, &mark, win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE);
  }
  // The mark takes the first 16 units and the caption starts at 18, checked or not, so captions
  // line up down the menu.
  win::RECT text{rect.left + 18, rect.top, rect.right, rect.bottom};
  DrawCaption(dc, text, win::DT_LEFT | win::DT_VCENTER | win::DT_SINGLELINE);
}

// Measuring and drawing are separate overrides that have to agree: a descendant that draws a
// different text or font must measure it the same way, or the entry will not fit.
win::SIZE TMenuItem::CaptionExtent(TCanvas* canvas) const { return canvas->TextExtent(m_caption); }

void TMenuItem::DrawCaption(win::HDC dc, win::RECT& rect, win::UINT format) const {
  win::DrawTextA(dc, m_caption.c_str(), -1, &rect, format);
}

}  // namespace cl
