#pragma once
// The entry a window adapter puts into a window's chain: into the window method of a control (an
// owner control, or the form of a skin provider) or, for a raw window, into GWL_WNDPROC through a
// window procedure made for it. While the adapter is attached the entry hands every message to it.
// When the adapter lets go while something else has hooked in after it, the entry cannot be taken
// out without cutting that hook off, so it stays and passes every message on to what was there
// before the adapter.
#include <memory>

#include "classlib/controls/Messages.h"
#include "platform/window/WindowTypes.h"

namespace cl {
class TControl;
}

namespace skin {

class TacMainWnd;

struct TacHookEntry {
  cl::TWndMethod Handler;  // what gets every message while the entry is attached
  bool Attached = true;    // false once the entry only passes messages on
  win::HWND Wnd = nullptr;
  cl::TControl* Control = nullptr;  // whose window method holds the entry; nil for a raw window
  cl::TWndMethod PreviousMethod;
  win::WNDPROC PreviousProc = nullptr;
  win::WNDPROC Instance = nullptr;  // the procedure in GWL_WNDPROC of a raw window
};

// Puts the adapter in front of Control's window method, or of Wnd's procedure when Control is nil.
std::shared_ptr<TacHookEntry> InstallHookEntry(TacMainWnd& Adapter, win::HWND Wnd, cl::TControl* Control);
// The same with any handler in the adapter's place.
std::shared_ptr<TacHookEntry> InstallHookEntry(cl::TWndMethod Handler, win::HWND Wnd, cl::TControl* Control);
// Takes the entry out when it is the first of its chain and answers True; otherwise it stays, passing
// messages on, and the answer is False. Either way the adapter gets no more messages from it.
bool RemoveHookEntry(const std::shared_ptr<TacHookEntry>& Entry);
// The raw window is gone: its procedure is given back without touching the window.
void DropHookEntry(const std::shared_ptr<TacHookEntry>& Entry);

}  // namespace skin
