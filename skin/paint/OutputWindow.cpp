/*
 * Holds the animation overlay behind one process-wide pointer and shapes it as a bare window.
 * EnsureOutputWindow creates it hidden, CreateParams sets its window styles, and WndProc swallows
 * the erase and frame messages. Both FreeOutputWindow and the destructor clear the pointer, so
 * OutputWindow does not hand out an overlay that is gone.
 */
#include "skin/paint/OutputWindow.h"

#include <utility>

#include "classlib/forms/Application.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"

namespace skin {

namespace {

TOutputWindow* g_outputWindow = nullptr;

bool HasTopmostWindow(cl::TComponent* Owner) {
  auto* windowed = dynamic_cast<cl::TWinControl*>(Owner);
  return windowed && windowed->HandleAllocated() &&
         (win::GetWindowLongA(windowed->Handle(), win::GWL_EXSTYLE) & win::WS_EX_TOPMOST) != 0;
}

}  // namespace

TOutputWindow::TOutputWindow(cl::TComponent* Owner) : cl::TCustomControl(Owner) {
  SetText("acOutputWindow");
  SetVisible(false);
  SetColor(0x800080);
}

TOutputWindow::~TOutputWindow() {
  if (g_outputWindow == this) g_outputWindow = nullptr;
}

void TOutputWindow::CreateParams(cl::TCreateParams& Params) {
  cl::TCustomControl::CreateParams(Params);
  if (Parent() || ParentWindow()) return;
  // The inherited style is replaced outright, while ExStyle below only gains a bit.
  Params.Style = win::WS_POPUP;
  if (HasTopmostWindow(Owner())) Params.ExStyle |= win::WS_EX_TOPMOST;
  if (cl::Application) Params.WndParent = cl::Application->Handle();
}

void TOutputWindow::WndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    // Result 1 reports the background as erased, so the frames already copied stay visible.
    case win::WM_ERASEBKGND: Message.Result = 1; return;
    case win::WM_NCPAINT: Message.Result = 0; return;
    default: break;
  }
  cl::TCustomControl::WndProc(Message);
}

TOutputWindow* OutputWindow() { return g_outputWindow; }

TOutputWindow* EnsureOutputWindow(cl::TWinControl* Owner) {
  // Owner matters only on creation: a later call with another control still gets the existing
  // overlay.
  if (!g_outputWindow) g_outputWindow = cl::NewComponent<TOutputWindow>(Owner);
  return g_outputWindow;
}

void FreeOutputWindow() {
  TOutputWindow* overlay = std::exchange(g_outputWindow, nullptr);
  if (overlay) overlay->Owner()->RemoveComponent(overlay);  // frees it
}

}  // namespace skin
