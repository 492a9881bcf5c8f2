#include "skin/forms/SkinHook.h"

#include "classlib/controls/WinControl.h"
#include "classlib/forms/Form.h"
#include "platform/system/Threads.h"
#include "platform/window/Hooks.h"

namespace skin {

namespace {
win::HHOOK g_hook = nullptr;
}

cl::TCustomForm* FindFormOfWindow(win::HWND Wnd) { return dynamic_cast<cl::TCustomForm*>(cl::FindControl(Wnd)); }

win::LRESULT SkinHookProc(int Code, win::WPARAM WParam, win::LPARAM LParam) {
  return win::CallNextHookEx(g_hook, Code, WParam, LParam);
}

bool InstallSkinHook(win::HOOKPROC Procedure) {
  if (!g_hook) g_hook = win::SetWindowsHookExA(win::WH_CBT, Procedure, nullptr, win::GetCurrentThreadId());
  return g_hook != nullptr;
}

void RemoveSkinHook() {
  if (!g_hook) return;
  win::UnhookWindowsHookEx(g_hook);
  g_hook = nullptr;
}

bool SkinHookInstalled() { return g_hook != nullptr; }

std::vector<win::HWND> VisibleAdaptedDialogs() { return {}; }

}  // namespace skin
