#pragma once
// The window adapters of a foreign dialog's children: every child gets the adapter its class and
// type call for, once; the walk runs when the dialog is taken over and again whenever children may
// have come since. An adapter goes when its window does.
#include "classlib/controls/Messages.h"
#include "platform/window/WindowTypes.h"

namespace skin {

class TacProvider;

// Tells a skinned dialog that its children may have changed.
inline constexpr win::UINT DialogChildrenChanged = 0x052E;

// Adapts the whole subtree of Wnd, grandchildren before their parent. False when a child keeps the
// dialog from being skinned (the tab-control size rule); the walk stops there.
bool InitDialogChildren(TacProvider& Provider, win::HWND Wnd);
// The adapter of one child, appended to Provider's; False only for the tab-control size rule.
bool CreateChildAdapter(TacProvider& Provider, win::HWND Child);
// Gone is about to be destroyed: the adapters of it and of every window under it go now, with what
// they hold, rather than with the dialog.
void ForgetChildAdapters(TacProvider& Provider, win::HWND Gone);
// The message to each direct child of Wnd, first to last.
void SendToChildren(win::HWND Wnd, const cl::TMessage& Message);

}  // namespace skin
