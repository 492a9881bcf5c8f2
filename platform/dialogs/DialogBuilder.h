#pragma once
// Building a dialog from a description in pixels (what a template turns into) and running it modally.
#include <string>
#include <vector>

#include "platform/dialogs/DialogTypes.h"
#include "platform/window/WindowTypes.h"

namespace win::dialogs {

struct ItemSpec {
  std::u16string className;
  std::u16string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};  // in the dialog's client coordinates
  int id = 0;
  const void* createData = nullptr;
};

struct DialogSpec {
  std::u16string className = kDialogClass;
  std::u16string title;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT windowRect{};  // on the screen
  HFONT font = nullptr;
  bool ownsFont = false;
  std::vector<ItemSpec> items;
};

// Creates the dialog hidden, then its items in order, sends WM_SETFONT and WM_INITDIALOG, focuses
// the first tab stop unless the procedure did, and shows it when its style asks to. Null on failure.
HWND Build(const DialogSpec& spec, HWND owner, DLGPROC proc, LPARAM param);
// Shows the dialog with its owner disabled and runs its loop until EndDialog; then destroys it.
INT_PTR RunModal(HWND dialog, HWND owner);
// The top-level window that owns a modal dialog asked for by `window`.
HWND ModalOwner(HWND window);

}  // namespace win::dialogs
