#pragma once
// What the common dialogs of the layer register at start-up, in every run: the two dialog messages
// and the global atom that names the window-procedure property of the thread's dialogs.
#include <string>

#include "platform/Types.h"

namespace uni {

extern win::UINT HelpMsg;  // "commdlg_help"
extern win::UINT FindMsg;  // "commdlg_FindReplace"
extern win::ATOM WndProcPtrAtom;

// The atom's name: "WndProcPtr" with the module instance and the thread, 8 hex digits at least each.
std::string WndProcPtrAtomName();

void InitializeUniDialogs();
// Deletes the atom.
void FinalizeUniDialogs();

}  // namespace uni
