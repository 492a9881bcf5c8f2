#pragma once
// A dialog as another program would bring it up: made by the platform from an in-memory template,
// with a dialog nested in it, a panel of the program's own window class, a tool bar with two
// buttons, an owner-drawn static, an edit with a spin, a list and buttons. None of it belongs to the
// class library: what skins it is the skin hook alone.
#include "platform/window/WindowTypes.h"

namespace dialogdemo {

// Control identifiers of the dialog.
enum ForeignItem : int {
  IdToolBar = 100,
  IdNested,
  IdPanel,
  IdSwatch,
  IdInterval,
  IdSpin,
  IdIntervalLabel,
};

// Shown without waiting, as a program's modeless dialog: its window, or null.
win::HWND ShowForeignDialog(win::HWND Owner);
// Shown modally until OK or Cancel closes it: the identifier of the button.
int RunForeignDialog(win::HWND Owner);

}  // namespace dialogdemo
