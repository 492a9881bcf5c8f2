/*
 * Builds a popup menu of six window commands and a divider, and sends the chosen command to the
 * dialog behind DialogWnd. DropAt first sets each item's visibility and enabling from the dialog's
 * styles and state, then pops the menu up. DialogWnd starts out nil, and until it is set a click
 * or an update does nothing.
 */
#include "skin/forms/DialogSystemMenu.h"

#include "classlib/menus/MenuItem.h"
#include "classlib/menus/ShortCuts.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/acDialogWnd.h"

namespace skin {

TacSystemMenu::TacSystemMenu(cl::TComponent* Owner) : TPopupMenu(Owner) {
  // Restore and maximize pass true because they change the state that the rules read.
  miRestore = AddCommand("miRestore", win::SC_RESTORE, true);
  miMove = AddCommand("miMove", win::SC_MOVE, false);
  miSize = AddCommand("miSize", win::SC_SIZE, false);
  miMinimize = AddCommand("miMinimize", win::SC_MINIMIZE, false);
  miMaximize = AddCommand("miMaximize", win::SC_MAXIMIZE, true);
  auto* separator = cl::NewComponent<cl::TMenuItem>(this);
  separator->SetCaption("-");
  Items()->Add(separator);
  miClose = AddCommand("miClose", win::SC_CLOSE, false);
  miClose->SetShortCut(cl::ShortCut(win::VK_F4, cl::ssAlt));
}

cl::TMenuItem* TacSystemMenu::AddCommand(const char* Name, win::UINT Command, bool Refresh) {
  auto* item = cl::NewComponent<cl::TMenuItem>(this);
  item->SetName(Name);
  item->SetCaption(StandardCommandCaption(Command));
  item->OnClick = [this, Command, Refresh](cl::TObject*) {
    if (!DialogWnd) return;
    // SendMessageA returns only when the dialog has handled the command, so the update after it
    // reads the new state.
    win::SendMessageA(DialogWnd->Handle, win::WM_SYSCOMMAND, Command, 0);
    if (Refresh) UpdateDialogSystemMenu();
  };
  Items()->Add(item);
  return item;
}

void TacSystemMenu::UpdateDialogSystemMenu() {
  if (!DialogWnd) return;
  const TacDialogWnd& d = *DialogWnd;
  // bkUnread counts as framed, so its size item shows, though the rule for miSize keeps it
  // disabled.
  const bool framed = d.BorderKind() == bkUnread || d.BorderKind() == bkSizeable;
  const bool iconic = win::IsIconic(d.Handle) != 0;
  const bool sysMenu = d.HasStyle(win::WS_SYSMENU);
  const struct {
    cl::TMenuItem* item;
    bool visible, enabled;
  } rules[] = {
      {miRestore, framed && sysMenu, d.RestoreEnabled()},
      {miMove, true, !win::IsZoomed(d.Handle)},
      {miSize, framed, d.BorderKind() != bkUnread && !iconic},
      {miMinimize, d.HasStyle(win::WS_MINIMIZEBOX), d.MinimizeEnabled()},
      {miMaximize, d.HasStyle(win::WS_MAXIMIZEBOX), d.MaximizeEnabled()},
      {miClose, sysMenu, true},
  };
  // A failing item leaves it and those after it as they were.
  try {
    // A maximised sizeable dialog, for example, keeps its move item visible but disabled, while
    // its size item stays enabled.
    for (const auto& rule : rules) {
      rule.item->SetVisible(rule.visible);
      rule.item->SetEnabled(rule.enabled);
    }
  } catch (...) {
  }
}

void TacSystemMenu::DropAt(int X, int Y) {
  UpdateDialogSystemMenu();
  Popup(X, Y);
}

}  // namespace skin
