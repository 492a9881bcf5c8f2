#pragma once
// The hook of a list view's column header: the header's procedure replaced by one that hands every
// message to the list view adapter. When the adapter lets go while something else subclassed the
// header after it, the hook stays and only passes messages on.
#include <memory>

#include "classlib/controls/Messages.h"
#include "platform/window/WindowTypes.h"

namespace skin {

class TacListViewWnd;

struct TacHeaderHook {
  TacListViewWnd* Adapter = nullptr;  // nil once the hook only passes messages on
  win::HWND Wnd = nullptr;
  win::WNDPROC Previous = nullptr;
  win::WNDPROC Instance = nullptr;
};

std::shared_ptr<TacHeaderHook> HookHeaderWindow(TacListViewWnd& Adapter, win::HWND Header);
// Takes the hook out when it is first in the header's chain; otherwise it stays, passing on.
void UnhookHeaderWindow(const std::shared_ptr<TacHeaderHook>& Hook);
// What the header's procedure before the hook answers.
win::LRESULT CallHeaderPrevious(const TacHeaderHook& Hook, cl::TMessage& Message);

}  // namespace skin
