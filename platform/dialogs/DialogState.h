#pragma once
// What the dialog code keeps per dialog beyond its window words (the dialog window owns it), and the
// steps shared between the default procedure, the dialog manager and the creation code.
#include <memory>
#include <vector>

#include "platform/dialogs/DialogTypes.h"
#include "platform/window/WindowTypes.h"

namespace win::dialogs {

struct DialogState {
  int defaultId = IDOK;
  HWND savedFocus = nullptr;  // the control to focus again when the dialog is activated
  HFONT font = nullptr;
  bool ownsFont = false;
  bool ended = false;
  INT_PTR result = 0;
  SIZE baseUnits{};  // average character width and height of the dialog's font
};

// Null for windows that are not dialogs (or are gone). The dialog owns its state: what a caller
// holds stays valid even if the dialog goes meanwhile.
std::shared_ptr<DialogState> FindDialog(HWND dialog);
// Called by the creation code before the window exists: the next "#32770" window gets this procedure.
void SetPendingProcedure(DLGPROC proc);
// Sets the state of a new dialog up, with the pending procedure.
void StartDialog(HWND dialog);

// Moves the focus to a control of the dialog; push buttons that take it show themselves as the
// default, and an edit reached from the keyboard has its text selected.
void FocusControl(HWND dialog, HWND control, bool fromKeyboard);
// The base units of a font (the system font when null).
SIZE BaseUnitsOf(HFONT font);
// The dialog's tab or group order: its enabled, visible direct children.
std::vector<HWND> Controls(HWND dialog);

}  // namespace win::dialogs
