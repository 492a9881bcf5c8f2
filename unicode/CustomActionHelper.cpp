/*
 * Keeps a wide caption and hint beside an action's 8-bit ones. The public getters and setters look
 * up the action's helper and pass one of its two records to Read or Write; an action without a
 * helper has its 8-bit text converted instead. Each access first reconciles the stored wide text
 * with the 8-bit property. Clients may ask for the text again while the 8-bit setter runs, so
 * Write leaves notes in the record from which Read and Incoming answer such nested calls.
 */
#include "unicode/CustomActionHelper.h"

#include "classlib/Exceptions.h"
#include "platform/system/CodePage.h"
#include "unicode/SyncedWideString.h"

namespace uni {
namespace {

using AnsiGetter = const cl::String& (cl::TCustomAction::*)() const;
using AnsiSetter = void (cl::TCustomAction::*)(const cl::String&);

cl::WideString Read(cl::TCustomAction* action, TWideActionText& text, AnsiGetter get) {
  const cl::String& current = (action->*get)();
  if (!text.Setting) return SyncWideString(text.Value, current);
  // During a write the 8-bit text tells how far the action has got: once it equals the text being
  // set, the new wide text is the right answer.
  if (current == text.AnsiBeingSet) return text.BeingSet;
  // The action has not taken the new text yet; the stored value may already be the new one.
  cl::WideString before = text.Before;
  // Syncing a copy leaves Before untouched for later reads in the same write. If the 8-bit text
  // matches neither the old nor the new one, the answer is that text widened.
  return SyncWideString(before, current);
}

void Write(cl::TCustomAction* action, TWideActionText& text, const cl::WideString& value, AnsiGetter get,
           AnsiSetter set) {
  // A client told of the change may write the same text again. The inner write then puts back the
  // outer one's notes, not blank ones; Value is left out, so the inner text stays.
  const TWideActionText saved = text;
  text.Before = SyncWideString(text.Value, (action->*get)());
  text.Setting = true;
  struct Lower {
    TWideActionText& text;
    const TWideActionText& saved;
    // As a destructor this also runs when the setter throws, so Setting can't stay raised.
    ~Lower() {
      text.Setting = saved.Setting;
      text.BeingSet = saved.BeingSet;
      text.AnsiBeingSet = saved.AnsiBeingSet;
      text.Before = saved.Before;
    }
  } lower{text, saved};
  SetSyncedWideString(value, text.Value, (action->*get)(), [&](const cl::String& ansi) {
    // The detour through "" (so that clients see a change) is a set of the empty text.
    text.AnsiBeingSet = ansi;
    // If the old and new texts both convert to "?", the setter runs twice: with "" while BeingSet
    // is empty, then with "?" while BeingSet is the new wide text.
    text.BeingSet = ansi.empty() ? cl::WideString() : value;
    (action->*set)(ansi);
  });
}

cl::WideString Incoming(TWideActionText* text, const cl::String& ansi) {
  return text && text->Setting ? text->BeingSet : win::AnsiToWide(ansi);
}

}  // namespace

TCustomActionHelper::TCustomActionHelper(cl::TComponent* action)
    : cl::TComponent(action), m_action(dynamic_cast<cl::TCustomAction*>(action)) {}

TCustomActionHelper* FindActionHelper(cl::TCustomAction* action) {
  if (!action) throw cl::EAssertionFailed("action <> nil");
  if (!dynamic_cast<IWideHintAction*>(action)) return nullptr;
  for (int i = 0; i < action->ComponentCount(); ++i)
    if (auto* helper = dynamic_cast<TCustomActionHelper*>(action->Components(i))) return helper;
  // The first access makes the helper, even when it is a read.
  return cl::NewComponent<TCustomActionHelper>(action);
}

cl::WideString GetWideActionCaption(cl::TCustomAction* action) {
  TCustomActionHelper* helper = FindActionHelper(action);
  return helper ? Read(action, helper->Caption, &cl::TCustomAction::Caption) : win::AnsiToWide(action->Caption());
}

void SetWideActionCaption(cl::TCustomAction* action, const cl::WideString& caption) {
  TCustomActionHelper* helper = FindActionHelper(action);
  if (helper)
    Write(action, helper->Caption, caption, &cl::TCustomAction::Caption, &cl::TCustomAction::SetCaption);
  else
    action->SetCaption(win::WideToAnsi(caption));
}

cl::WideString GetWideActionHint(cl::TCustomAction* action) {
  TCustomActionHelper* helper = FindActionHelper(action);
  return helper ? Read(action, helper->Hint, &cl::TCustomAction::Hint) : win::AnsiToWide(action->Hint());
}

void SetWideActionHint(cl::TCustomAction* action, const cl::WideString& hint) {
  TCustomActionHelper* helper = FindActionHelper(action);
  if (helper)
    Write(action, helper->Hint, hint, &cl::TCustomAction::Hint, &cl::TCustomAction::SetHint);
  else
    action->SetHint(win::WideToAnsi(hint));
}

cl::WideString IncomingWideActionCaption(cl::TCustomAction* action, const cl::String& ansi) {
  // A null action is accepted here and its text simply widened, whereas FindActionHelper would
  // throw.
  TCustomActionHelper* helper = action ? FindActionHelper(action) : nullptr;
  return Incoming(helper ? &helper->Caption : nullptr, ansi);
}

cl::WideString IncomingWideActionHint(cl::TCustomAction* action, const cl::String& ansi) {
  TCustomActionHelper* helper = action ? FindActionHelper(action) : nullptr;
  return Incoming(helper ? &helper->Hint : nullptr, ansi);
}

}  // namespace uni
