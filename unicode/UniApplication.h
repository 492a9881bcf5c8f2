#pragma once
// TUniApplication: the Unicode layer's companion of the application object. It keeps a wide title
// and a wide hint beside the application's 8-bit ones, answers the application window's hint
// actions with the wide hint, and takes wide characters out of the message loop for Unicode
// windows (see WideMessageHook.h).
#include "classlib/Component.h"
#include "classlib/controls/Messages.h"
#include "platform/window/WindowTypes.h"

namespace uni {

class TUniAppIdleEventControl;

class TUniApplication : public cl::TComponent {
  CL_CLASS(TUniApplication, cl::TComponent)
 public:
  // Hooks the application window; the application must exist.
  explicit TUniApplication(cl::TComponent* owner);
  ~TUniApplication() override;

  cl::WideString Title();
  void SetTitle(const cl::WideString& title);
  // The long part of the wide hint of the control under the mouse, while the application's hint is
  // its 8-bit form; otherwise the last wide hint set, in step with the application's hint.
  cl::WideString Hint();
  void SetHint(const cl::WideString& hint);

  TUniAppIdleEventControl* IdleControl() const { return m_idleControl.get(); }

  // Sees the application window's messages first.
  bool WideAppWindowHook(cl::TMessage& message);
  // A message the loop is about to take; true when it was handled here and the loop must skip it.
  bool ProcessWideMessage(win::MSG& message);

 private:
  bool m_idleControlMade = false;
  cl::WideString m_hint;
  cl::TOwned<TUniAppIdleEventControl> m_idleControl;
  cl::WideString m_title;  // set before the application window existed, not written yet
};

extern TUniApplication* WideApplication;

}  // namespace uni
