/*
 * Registers two window messages and adds one global atom at start-up, keeping the results in
 * globals. The finalizer has to give the atom back.
 */
#include "unicode/UniDialogs.h"

#include <cinttypes>
#include <cstdio>

#include "platform/system/Atoms.h"
#include "platform/system/Modules.h"
#include "platform/system/Threads.h"
#include "platform/window/MessageQueue.h"

namespace uni {

win::UINT HelpMsg = 0;
win::UINT FindMsg = 0;
win::ATOM WndProcPtrAtom = 0;

std::string WndProcPtrAtomName() {
  char name[64];
  // Module 0x400000 and thread 0x1A2C give "WndProcPtr0040000000001A2C".
  std::snprintf(name, sizeof name, "WndProcPtr%.8" PRIXPTR "%.8" PRIX32,
                reinterpret_cast<std::uintptr_t>(win::GetModuleHandleA(nullptr)),
                static_cast<std::uint32_t>(win::GetCurrentThreadId()));
  return name;
}

void InitializeUniDialogs() {
  HelpMsg = win::RegisterWindowMessageA("commdlg_help");
  FindMsg = win::RegisterWindowMessageA("commdlg_FindReplace");
  WndProcPtrAtom = win::GlobalAddAtomA(WndProcPtrAtomName().c_str());
}

void FinalizeUniDialogs() {
  // Zero means no atom is held, so a second call deletes nothing.
  if (WndProcPtrAtom) win::GlobalDeleteAtom(WndProcPtrAtom);
  WndProcPtrAtom = 0;
}

}  // namespace uni
