#pragma once
// The automatic skinning of new windows: one WH_CBT hook on the GUI thread, kept by the default skin
// manager while its skin is applied. The hook's work on new popup menus, forms and foreign dialogs
// (their providers and adapters) plugs in behind SkinHookProc and VisibleAdaptedDialogs.
#include <vector>

#include "platform/window/WindowTypes.h"

namespace cl {
class TCustomForm;
}

namespace skin {

// The form whose window is Wnd, nil when none. Runs inside hooks, while windows are being
// made: a form without a window is passed over, never given one.
cl::TCustomForm* FindFormOfWindow(win::HWND Wnd);

// Passes every call on and answers what the next hook answers, so it never vetoes a window.
win::LRESULT SkinHookProc(int Code, win::WPARAM WParam, win::LPARAM LParam);

// Installs Procedure as the process's one skin hook for the current thread, unless a hook is in
// place already; true when a hook is in place afterwards.
bool InstallSkinHook(win::HOOKPROC Procedure);
// Drops the popup-menu adapters and the providers of the hook and removes it; nothing without one.
void RemoveSkinHook();
bool SkinHookInstalled();

// The windows of the foreign dialogs the hook adapted that are visible now, in the order adapted.
std::vector<win::HWND> VisibleAdaptedDialogs();

}  // namespace skin
