#pragma once
// The MDI client's own record and the operations that the frame's and the children's default
// procedures share with it (not part of the API).
#include <memory>
#include <vector>

#include "platform/Types.h"

namespace win::mdi {

struct ClientState {
  HWND frame = nullptr;
  UINT firstChildId = 0;
  // In creation order, which is the order of the Window menu's list and of the children's ids.
  std::vector<HWND> children;
  HWND active = nullptr;
  // The Window menu and whether the list (behind a separator of its own) is in it now.
  HMENU windowMenu = nullptr;
  bool listed = false;
  // The frame menu that carries a maximized child's icon and buttons, and that child.
  HMENU buttonsMenu = nullptr;
  HWND buttonsChild = nullptr;
  bool scrollRecalcPosted = false;
  // From a thumb's first track message to the end of its drag the range stands still under it.
  bool thumbTracking = false;
};

LRESULT MdiClientProc(HWND client, UINT msg, WPARAM wp, LPARAM lp);

// Null for a window that is no MDI client.
std::shared_ptr<ClientState> StateOf(HWND client);
// The MDI children in z-order, top first.
std::vector<HWND> ChildrenInZOrder(HWND client);
void ActivateChild(HWND client, HWND child);
// A child minimized, maximized or restored: icons, the next active child and the frame's menu bar.
void ChildStateChanged(HWND client, HWND child, WPARAM sizeKind);
// A child moved or the client changed size: the scroll bars are worked out again soon.
void PostScrollRecalc(HWND client);
// The maximized child's client area fills the client window: its frame lies outside.
RECT MaximizedChildRect(HWND client, HWND child);

// The Window menu's list of children (MdiMenus.cpp).
void RefreshWindowList(HWND client);
// The maximized active child's icon and buttons on the frame's menu bar, or none (MdiMenus.cpp).
void RefreshFrameButtons(HWND client);
// Takes the list and the buttons out of the menus they are in.
void RemoveMenuAdditions(HWND client);

}  // namespace win::mdi
