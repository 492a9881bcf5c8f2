#pragma once
// The base of the layer's wide common dialogs: a component that runs a system dialog function
// modally, takes over the dialog window the function makes (its hook binds the window to the
// component) and tells its events when the dialog shows and closes.
#include <functional>

#include "classlib/Component.h"
#include "classlib/controls/Messages.h"
#include "platform/window/WindowTypes.h"

namespace uni {

class TUniCommonDialog : public cl::TComponent {
  CL_CLASS(TUniCommonDialog, cl::TComponent)
 public:
  explicit TUniCommonDialog(cl::TComponent* owner);
  ~TUniCommonDialog() override;

  // Shows the dialog and answers whether the user confirmed it.
  virtual bool Execute() = 0;

  bool Ctl3D() const { return m_ctl3D; }
  void SetCtl3D(bool value) { m_ctl3D = value; }
  int HelpContext() const { return m_helpContext; }
  void SetHelpContext(int value) { m_helpContext = value; }
  // The dialog window while it exists.
  win::HWND Handle() const { return m_handle; }

  cl::TNotifyEvent OnShow;
  cl::TNotifyEvent OnClose;

  // The hook procedure a dialog function is given: it binds the dialog window that the running
  // TaskModalDialog makes to its component.
  static win::INT_PTR DialogHook(win::HWND window, win::UINT msg, win::WPARAM wp, win::LPARAM lp);

 protected:
  // Runs a dialog function with the program's other windows disabled and the application hooked
  // (help asked from the dialog is the application's); answers the function's answer.
  bool TaskModalDialog(const std::function<bool()>& dialogFunction);
  virtual void WndProc(cl::TMessage& message);
  // The dialog window's own procedure.
  void DefaultHandler(cl::TMessage& message);
  virtual void DoShow();
  virtual void DoClose();

 private:
  void MainWndProc(cl::TMessage& message);
  bool MessageHook(cl::TMessage& message);
  void Bind(win::HWND window);

  bool m_ctl3D = true;
  int m_helpContext = 0;
  win::HWND m_handle = nullptr;
  win::WNDPROC m_defWndProc = nullptr;
  win::WNDPROC m_objectInstance = nullptr;
};

}  // namespace uni
