/*
 * Gives two action classes wide texts by forwarding to the action helper functions, so the classes
 * hold no text of their own. The wide properties are published during static initialization, and
 * DefineProperties adds their filing after the base's. Both Assign overrides share
 * AssignWideTexts, which chooses by the kind of source.
 */
#include "unicode/UniActions.h"

#include "classlib/TypInfo.h"
#include "classlib/controls/Control.h"
#include "unicode/WideControlText.h"
#include "unicode/WidePropertyFilers.h"

namespace uni {
namespace {

// The variable exists for its initializer: the comma operator runs both registrations and yields
// true.
const bool g_published =
    (cl::PublishProperties(TUniAction::StaticClass(),
                           {cl::WideStringProperty("Caption", &TUniAction::Caption, &TUniAction::SetCaption),
                            cl::WideStringProperty("Hint", &TUniAction::Hint, &TUniAction::SetHint)}),
     cl::PublishProperties(TUniHintAction::StaticClass(),
                           {cl::WideStringProperty("Hint", &TUniHintAction::Hint, &TUniHintAction::SetHint)}),
     true);

// A control as source gives its wide caption and hint; an action its own through the class
// library's copy and then its wide texts.
void AssignWideTexts(cl::TCustomAction* dest, const cl::TPersistent* source) {
  if (auto* action = dynamic_cast<cl::TCustomAction*>(const_cast<cl::TPersistent*>(source))) {
    // The qualified call bypasses virtual dispatch. A plain dest->Assign would come back through
    // the override into this function without end.
    dest->cl::TCustomAction::Assign(source);
    // This works for a source without wide texts too, since the getter then answers its 8-bit
    // caption widened.
    SetWideActionCaption(dest, GetWideActionCaption(action));
    SetWideActionHint(dest, GetWideActionHint(action));
  } else if (auto* control = dynamic_cast<cl::TControl*>(const_cast<cl::TPersistent*>(source))) {
    // For a control these two texts are all that is taken; the base Assign isn't called.
    SetWideActionCaption(dest, GetWideControlText(control));
    SetWideActionHint(dest, GetWideControlHint(control));
  } else {
    dest->cl::TCustomAction::Assign(source);
  }
}

// The getters need a mutable action because reading may create the helper or resync its stored
// text.
cl::TCustomAction* Self(const cl::TCustomAction* action) { return const_cast<cl::TCustomAction*>(action); }

}  // namespace

cl::WideString TUniAction::Caption() const { return GetWideActionCaption(Self(this)); }
void TUniAction::SetCaption(const cl::WideString& caption) { SetWideActionCaption(this, caption); }
cl::WideString TUniAction::Hint() const { return GetWideActionHint(Self(this)); }
void TUniAction::SetHint(const cl::WideString& hint) { SetWideActionHint(this, hint); }
void TUniAction::Assign(const cl::TPersistent* source) { AssignWideTexts(this, source); }

void TUniAction::DefineProperties(cl::TFiler* filer) {
  cl::TAction::DefineProperties(filer);
  DefineWideProperties(filer, this);
}

cl::WideString TUniHintAction::Hint() const { return GetWideActionHint(Self(this)); }
void TUniHintAction::SetHint(const cl::WideString& hint) { SetWideActionHint(this, hint); }
void TUniHintAction::Assign(const cl::TPersistent* source) { AssignWideTexts(this, source); }

void TUniHintAction::DefineProperties(cl::TFiler* filer) {
  cl::THintAction::DefineProperties(filer);
  DefineWideProperties(filer, this);
}

}  // namespace uni
