/*
 * Keeps a popup menu that mirrors the form's real system menu and decides which of its commands
 * are shown and allowed. DropSystemMenu is the way in: it refreshes the items, renews the skins
 * submenu if wanted, and then opens this menu or, when the manager does not skin popups, the real
 * one with its items enabled to match. Standard items are found again by component name, so they
 * must be built before they are updated. Commands reach the form as WM_SYSCOMMAND, except that
 * minimizing the main form goes through the application.
 */
#include "skin/forms/SystemMenu.h"

#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "classlib/menus/MenuItem.h"
#include "platform/Api.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/VisibleStyleOff.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/forms/sSkinProvider.h"

namespace skin {

namespace {

// Used when the real menu is shown. Its items are not hidden, so visibility and permission are
// folded into one answer: what the skinned menu would hide is greyed there.
struct StandardCommand {
  win::UINT Command;
  bool (*Enabled)(const TsSystemMenu& Menu, const cl::TCustomForm& Form);
};

// The real system menu's items, enabled by the same rules as the skinned caption.
const StandardCommand StandardCommands[] = {
    {win::SC_RESTORE,
     [](const TsSystemMenu& m, const cl::TCustomForm&) { return m.VisibleRestore() && m.EnabledRestore(); }},
    {win::SC_MOVE, [](const TsSystemMenu& m,
                      const cl::TCustomForm& f) { return m.EnabledMove() && f.WindowState() != cl::wsMinimized; }},
    {win::SC_SIZE,
     [](const TsSystemMenu& m, const cl::TCustomForm& f) {
       // The state test also greys the command for a maximized form, which EnabledSize lets
       // through.
       return m.VisibleSize() && m.EnabledSize() && f.WindowState() == cl::wsNormal;
     }},
    {win::SC_MINIMIZE, [](const TsSystemMenu& m, const cl::TCustomForm&) { return m.VisibleMin() && m.EnabledMin(); }},
    {win::SC_MAXIMIZE, [](const TsSystemMenu& m, const cl::TCustomForm&) { return m.VisibleMax() && m.EnabledMax(); }},
    {win::SC_CLOSE, [](const TsSystemMenu& m, const cl::TCustomForm&) { return m.VisibleClose(); }},
};

struct StandardItem {
  const char* Name;
  win::UINT Command;
};

// UpdateSystemMenuItems looks the items up by these names, so a name changed here must be changed
// there too.
const StandardItem StandardItems[] = {
    {"acIR", win::SC_RESTORE},  {"acIM", win::SC_MOVE},     {"acIS", win::SC_SIZE},
    {"acIN", win::SC_MINIMIZE}, {"acIX", win::SC_MAXIMIZE},
};
// Kept apart from the table because it goes in last, below the application's own items.
const StandardItem CloseItem = {"acIC", win::SC_CLOSE};

// The caption of an item of the real menu without its shortcut text; false when it has none.
bool GetMenuCaption(win::HMENU Menu, win::UINT Item, win::UINT Flags, cl::String& Caption) {
  char buffer[256] = {};
  if (!Menu || win::GetMenuStringA(Menu, Item, buffer, 256, Flags) <= 0) return false;
  Caption = buffer;
  // "&Close\tAlt+F4" becomes "&Close".
  if (const auto tab = Caption.find('\t'); tab != cl::String::npos) Caption.resize(tab);
  return true;
}

}  // namespace

const char* StandardCommandCaption(win::UINT Command) {
  switch (Command) {
    case win::SC_RESTORE: return "Restore";
    case win::SC_MOVE: return "Move";
    case win::SC_SIZE: return "Size";
    case win::SC_MINIMIZE: return "Minimize";
    case win::SC_MAXIMIZE: return "Maximize";
    case win::SC_CLOSE: return "Close";
  }
  return "";
}

// Provider must not be null: its form is read here once and kept for the menu's lifetime.
TsSystemMenu::TsSystemMenu(cl::TComponent* Owner, TsSkinProvider* Provider)
    : TPopupMenu(Owner), m_provider(Provider), m_form(Provider->Form()) {
  SetName("SysMenu");
  BuildSystemMenuItems();
}

// A posted command runs after the click handler has returned. A sent one is finished before
// SendMessage returns, so the update after it already sees the form's new window state.
cl::TMenuItem* TsSystemMenu::AddItem(const char* Name, const cl::String& Caption, win::UINT Command, bool Posted) {
  auto* item = cl::NewComponent<cl::TMenuItem>(this);
  if (Name) item->SetName(Name);
  item->SetCaption(Caption);
  item->SetTag(static_cast<std::intptr_t>(Command));
  item->OnClick = [this, Command, Posted](cl::TObject*) {
    const win::HWND wnd = m_form->Handle();
    if (Posted) {
      win::PostMessageA(wnd, win::WM_SYSCOMMAND, Command, 0);
      return;
    }
    if (Command == win::SC_MINIMIZE && cl::Application && cl::Application->MainForm() == m_form)
      cl::Application->Minimize();
    else
      win::SendMessageA(wnd, win::WM_SYSCOMMAND, Command, 0);
    if (Command == win::SC_RESTORE || Command == win::SC_MINIMIZE || Command == win::SC_MAXIMIZE)
      UpdateSystemMenuItems(false);
  };
  Items()->Add(item);
  return item;
}

void TsSystemMenu::AddSeparator() { AddItem(nullptr, "-", 0, true); }

cl::TMenuItem* TsSystemMenu::Item(const char* Name) const { return dynamic_cast<cl::TMenuItem*>(FindComponent(Name)); }

void TsSystemMenu::BuildSystemMenuItems() {
  // Has to come before Clear, because it recognizes the submenu by looking at the first item.
  DropSkinChoiceMenu();
  Items()->Clear();
  m_extraCount = 0;
  // Asking for Handle could create the window, so a form without one gets no real menu, and the
  // built-in captions are used.
  const win::HMENU real =
      m_form && m_form->HandleAllocated() ? win::GetSystemMenu(m_form->Handle(), win::FALSE) : nullptr;
  auto add = [&](const StandardItem& standard) {
    cl::String caption;
    if (!GetMenuCaption(real, standard.Command, win::MF_BYCOMMAND, caption))
      caption = StandardCommandCaption(standard.Command);
    AddItem(standard.Name, caption, standard.Command, false);
  };
  for (const StandardItem& standard : StandardItems) add(standard);
  AddSeparator();
  const int count = real ? win::GetMenuItemCount(real) : 0;
  for (int i = 0; i < count; ++i) {
    const win::UINT id = win::GetMenuItemID(real, i);
    cl::String caption;
    // Standard commands start at 0xF000, so SC_CLOSE (0xF060) is skipped and an application item
    // with id 0x0010 is kept. A submenu reports its id as 0xFFFFFFFF and drops out as well, while
    // separators fail for lack of a caption.
    if (id > 0xEFFF || !GetMenuCaption(real, static_cast<win::UINT>(i), win::MF_BYPOSITION, caption)) continue;
    AddItem(nullptr, caption, id, true);
    ++m_extraCount;
  }
  if (m_extraCount > 0) AddSeparator();
  add(CloseItem);
}

void TsSystemMenu::UpdateSystemMenuItems(bool Rebuild) {
  if (Rebuild) BuildSystemMenuItems();
  // Close is added last, so finding it shows that the other named items are there too.
  if (!m_form || !Item("acIC")) return;
  const struct {
    const char* name;
    bool visible, enabled;
  } rules[] = {{"acIR", VisibleRestore(), EnabledRestore()}, {"acIM", true, EnabledMove()},
               {"acIS", VisibleSize(), EnabledSize()},       {"acIN", VisibleMin(), EnabledMin()},
               {"acIX", VisibleMax(), EnabledMax()},         {"acIC", VisibleClose(), true}};
  for (const auto& rule : rules) {
    cl::TMenuItem* item = Item(rule.name);
    item->SetVisible(rule.visible);
    item->SetEnabled(rule.enabled);
  }
}

// Puts the submenu at index 0 and its separator at index 1, the places where DropSkinChoiceMenu
// looks for them. Without a manager or any skins the menu stays as it was.
void TsSystemMenu::BuildSkinChoiceMenu() {
  TsSkinManager* manager = m_provider->ProviderManager();
  if (!manager) return;
  const std::vector<std::string> names = manager->ListSkinNames(2);
  if (names.empty()) return;
  auto* choice = cl::NewComponent<cl::TMenuItem>(this);
  choice->SetName(SkinSelectItemName);
  choice->SetCaption("Available skins");
  Items()->Insert(0, choice);
  auto* separator = cl::NewComponent<cl::TMenuItem>(this);
  separator->SetCaption("-");
  Items()->Insert(1, separator);
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* item = cl::NewComponent<cl::TMenuItem>(this);
    item->SetName(SkinSelectItemName + std::to_string(i));
    item->SetCaption(names[i]);
    item->SetRadioItem(true);
    item->SetChecked(names[i] == manager->SkinName());
    // Starts a new column at items 20, 40 and so on: 45 skins make columns of 20, 20 and 5.
    if (i > 0 && i % 20 == 0) item->SetBreak(cl::mbBreak);
    // The name is kept with the item: the caption may have gained accelerator marks.
    item->OnClick = [manager, name = names[i]](cl::TObject*) { manager->SetSkinName(name); };
    choice->Add(item);
  }
}

void TsSystemMenu::DropSkinChoiceMenu() {
  // Does nothing when the menu is empty or begins with another item, so it can be called whether
  // or not the submenu was built.
  if (Items()->Count() == 0 || Items()->Items(0)->Name() != SkinSelectItemName) return;
  cl::TMenuItem* choice = Items()->Items(0);
  choice->Clear();
  RemoveComponent(choice);  // frees it
  // The separator that followed it.
  if (Items()->Count() > 0 && Items()->Items(0)->IsLine()) RemoveComponent(Items()->Items(0));
}

void TsSystemMenu::DropSystemMenu(int X, int Y) {
  if (!m_form) return;
  // The real menu is read again only when the last build found application items in it; otherwise
  // the existing items just get their current states.
  UpdateSystemMenuItems(m_extraCount > 0);
  TsSkinManager* manager = m_provider->ProviderManager();
  if (m_provider->MakeSkinMenu()) {
    // The old submenu goes first, since the new one uses the same component names again.
    DropSkinChoiceMenu();
    BuildSkinChoiceMenu();
  }
  if (manager) SkinableMenusOf(*manager).HookPopupMenu(*this, true);
  if (manager && manager->SkinnedPopups()) {
    SkinnedMenuFlag() = true;
    Popup(X, Y);
    return;
  }
  const win::HWND wnd = m_form->Handle();
  const win::HMENU menu = win::GetSystemMenu(wnd, win::FALSE);
  if (!menu) return;
  {
    // Changing the real menu must not let the system repaint the caption over the skinned one.
    const auto hidden = VisibleStyleOff(wnd);
    // The block ends before the menu is tracked, so the style is hidden only while the items
    // change.
    for (const StandardCommand& c : StandardCommands)
      win::EnableMenuItem(
          menu, c.Command,
          win::MF_BYCOMMAND | (c.Enabled(*this, *m_form) ? win::MF_ENABLED : win::MF_GRAYED | win::MF_DISABLED));
  }
  // TPM_RETURNCMD makes the call return the chosen id instead of sending it to the window, so the
  // command is posted by hand. Zero means that nothing was chosen.
  const win::BOOL chosen = win::TrackPopupMenu(menu, win::TPM_RIGHTBUTTON | win::TPM_RETURNCMD, X, Y, 0, wnd, nullptr);
  if (chosen > 0) win::PostMessageA(wnd, win::WM_SYSCOMMAND, static_cast<win::WPARAM>(chosen), 0);
}

bool TsSystemMenu::IsIconic() const { return m_form && win::IsIconic(m_form->Handle()); }

bool TsSystemMenu::IsMDIChild() const { return m_form && m_form->FormStyle() == cl::fsMDIChild; }

bool TsSystemMenu::VisibleClose() const { return m_provider->HaveSysMenu(); }

// A minimized window or an MDI child shows the command even without biMaximize; EnabledMax still
// asks for that icon, so it then appears greyed.
bool TsSystemMenu::VisibleMax() const {
  return m_provider->HaveSysMenu() &&
         (IsIconic() || IsMDIChild() || (m_provider->HasNormalFrame() && (m_form->BorderIcons() & cl::biMaximize)));
}

bool TsSystemMenu::VisibleMin() const {
  return m_provider->HaveSysMenu() &&
         (IsIconic() || IsMDIChild() || (m_provider->HasNormalFrame() && (m_form->BorderIcons() & cl::biMinimize)));
}

bool TsSystemMenu::VisibleRestore() const {
  return m_provider->HaveSysMenu() && (IsMDIChild() || m_provider->HasNormalFrame());
}

// Unlike the other visibility rules this one does not ask for a system menu.
bool TsSystemMenu::VisibleSize() const {
  return m_form && (IsMDIChild() || m_provider->HasNormalFrame() || m_form->BorderStyle() == cl::bsSizeToolWin);
}

// An MDI child skips the state test, so the command stays enabled while it is maximized.
bool TsSystemMenu::EnabledMax() const {
  return m_form && (m_form->BorderIcons() & cl::biMaximize) &&
         (IsMDIChild() || (m_form->WindowState() != cl::wsMaximized && m_provider->HasNormalFrame()));
}

bool TsSystemMenu::EnabledMin() const {
  return m_form && (m_form->BorderIcons() & cl::biMinimize) && m_form->WindowState() != cl::wsMinimized;
}

bool TsSystemMenu::EnabledMove() const { return m_form && m_form->WindowState() != cl::wsMaximized; }

// A minimized form can always be restored, a maximized one only if it has biMaximize.
bool TsSystemMenu::EnabledRestore() const {
  return m_form && (((m_form->BorderIcons() & cl::biMaximize) && m_form->WindowState() != cl::wsNormal) ||
                    m_form->WindowState() == cl::wsMinimized);
}

// Only bsSingle and a minimized window are ruled out here; VisibleSize covers the other border
// styles.
bool TsSystemMenu::EnabledSize() const { return m_form && m_form->BorderStyle() != cl::bsSingle && !IsIconic(); }

}  // namespace skin
