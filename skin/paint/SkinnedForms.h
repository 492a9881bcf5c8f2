#pragma once
// The forms that have a skin provider made at run time, the skin messages to all forms, and the
// freezing of the skinned forms around a skin change.
#include <vector>

#include "platform/ScopeGuard.h"
#include "platform/Types.h"

namespace cl {
class TCustomForm;
struct TMessage;
}  // namespace cl

namespace skin {

class TsSkinManager;

// In order of registration until a removal moves the last entry into the hole; entries may be nil.
const std::vector<cl::TCustomForm*>& SkinnedForms();
void RegisterSkinnedForm(cl::TCustomForm* Form);
void UnregisterSkinnedForm(cl::TCustomForm* Form);
// The end of the skin engine: no form is reached any more.
void ClearSkinnedForms();

// True while the default manager changes its skin with its skin-change animation, or a form is shown
// with its show animation.
bool SkinChangeAnimating();

// Sets SkinChangeAnimating for the length of a scope and gives it back its value at the end, however
// the scope is left: a failure never stops all skinned painting.
class TSkinChangeAnimatingScope {
 public:
  TSkinChangeAnimatingScope();

 private:
  win::TemporaryChange<bool> m_change;
};

// To the application's forms that no skin handles (with their controls), then to the registered
// forms (BroadcastToRegisteredForms).
void BroadcastToAllForms(const cl::TMessage& Message);
// To the registered forms with their controls, then to the visible dialogs the automatic skinning
// adapted.
void BroadcastToRegisteredForms(const cl::TMessage& Message);

// Turns drawing off on the visible top-level skinned forms whose provider uses Manager; nothing
// while the application is minimised.
void LockSkinnedForms(const TsSkinManager* Manager);
// Turns their drawing on again and, with Repaint, plays the manager's skin-change animation over them
// when it animates, rebuilds their region and repaints them whole.
void UnlockSkinnedForms(const TsSkinManager* Manager, bool Repaint);

// Repaints a window now, frame and children included.
void RepaintWholeWindow(win::HWND Wnd);

}  // namespace skin
