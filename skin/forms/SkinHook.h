#pragma once
// The automatic skinning of new windows: one WH_CBT hook on the GUI thread, kept by the default skin
// manager while its skin is applied. A class-library form gets a skin provider when it is first
// activated, a foreign dialog a dialog adapter and adapters for its children; the records of what the
// hook took over are the TacProvider list.
#include <string_view>

#include "platform/window/WindowTypes.h"

namespace cl {
class TCustomForm;
}

namespace skin {

class TacProvider;

// The form whose window is Wnd, nil when none. Runs inside hooks, while windows are being
// made: a form without a window is passed over, never given one.
cl::TCustomForm* FindFormOfWindow(win::HWND Wnd);

// Passes every call on and answers what the next hook answers, so it never vetoes a window.
win::LRESULT SkinHookProc(int Code, win::WPARAM WParam, win::LPARAM LParam);

// A new popup menu window ("#32768") gets its skinned adapter as it is made.
void AttachPopupMenu(win::HWND Wnd);
// Takes Wnd over once when the default manager's rules allow it; True when a record was made.
bool AttachProviderToWindow(win::HWND Wnd);
// Sets a foreign window up under Provider: a "#32770" dialog or a foreign "TMessageForm" gets the
// dialog adapter and its children theirs. False when the window must keep its own look.
bool AttachDialogWnd(TacProvider* Provider, win::HWND Wnd);
// A descendant of Wnd whose lower-cased class name is LowerName.
bool ContainsChildClass(win::HWND Wnd, std::string_view LowerName);
// Gives every MDI child of an MDI form that is not skinned yet a provider of its own.
void AttachMDIChildProviders(cl::TCustomForm* Form);
// Gives Form a skin provider under Provider.
void CreateFormSkinProvider(TacProvider* Provider, cl::TCustomForm* Form);

// Installs Procedure as the process's one skin hook for the current thread, unless a hook is in
// place already; true when a hook is in place afterwards.
bool InstallSkinHook(win::HOOKPROC Procedure);
// Frees the hook's records and removes it; nothing without one.
void RemoveSkinHook();
bool SkinHookInstalled();

// Registers the hook with the skin manager for its lifetime, and frees what the hook made at the end.
class TSkinHookUnit {
 public:
  TSkinHookUnit();
  ~TSkinHookUnit();
  TSkinHookUnit(const TSkinHookUnit&) = delete;
  TSkinHookUnit& operator=(const TSkinHookUnit&) = delete;
};

}  // namespace skin
