/*
 * Carries an action's wide caption and hint to its client, through a template for controls and a
 * separate class for menu items. The setters ask the matching link test first, so a client whose
 * text has come to differ from the action's keeps its own. The 8-bit value they are given goes
 * through the Incoming functions to get its wide form. WideControlActionChange copies the texts
 * outside the links, when a control takes an action.
 */
#include "unicode/WideActionLinks.h"

#include "classlib/comctrls/ToolBar.h"
#include "classlib/stdctrls/ButtonControl.h"
#include "platform/system/CodePage.h"
#include "unicode/CustomActionHelper.h"
#include "unicode/UniMenuItem.h"
#include "unicode/WideAccelerators.h"
#include "unicode/WideControlText.h"

namespace uni {
namespace {

cl::TCustomAction* CustomActionOf(const cl::TActionLink& link) {
  return dynamic_cast<cl::TCustomAction*>(link.Action());
}

cl::TControl* ControlOf(const cl::TActionLink& link) { return dynamic_cast<cl::TControl*>(link.Client()); }

TUniMenuItem* WideItemOf(const cl::TActionLink& link) { return dynamic_cast<TUniMenuItem*>(link.Client()); }

}  // namespace

template <class Base>
bool TWideControlLinkOf<Base>::IsCaptionLinked() const {
  // The base test runs first, so the wide texts are fetched only when it holds. The comparison is
  // exact, accelerator marks included, unlike the one for menu items.
  return Base::IsCaptionLinked() && GetWideControlText(ControlOf(*this)) == GetWideActionCaption(CustomActionOf(*this));
}

template <class Base>
bool TWideControlLinkOf<Base>::IsHintLinked() const {
  return Base::IsHintLinked() && GetWideControlHint(ControlOf(*this)) == GetWideActionHint(CustomActionOf(*this));
}

template <class Base>
void TWideControlLinkOf<Base>::SetCaption(const cl::String& value) {
  // The test looks at the client's present text, so it has to come before that text is replaced.
  if (IsCaptionLinked()) SetWideControlText(ControlOf(*this), IncomingWideActionCaption(CustomActionOf(*this), value));
}

template <class Base>
void TWideControlLinkOf<Base>::SetHint(const cl::String& value) {
  if (IsHintLinked()) SetWideControlHint(ControlOf(*this), IncomingWideActionHint(CustomActionOf(*this), value));
}

// The template's members are defined in this file, so each base that a link class uses needs its
// instantiation here; a link over a further base would not link without one.
template class TWideControlLinkOf<cl::TControlActionLink>;
template class TWideControlLinkOf<cl::TButtonActionLink>;
template class TWideControlLinkOf<cl::TToolButtonActionLink>;

bool TUniMenuActionLink::IsCaptionLinked() const {
  if (!cl::TMenuActionLink::IsCaptionLinked()) return false;
  const TUniMenuItem* item = WideItemOf(*this);
  // A client that is no TUniMenuItem has just an 8-bit caption, which is widened for the
  // comparison.
  const cl::WideString caption =
      item ? item->Caption() : win::AnsiToWide(static_cast<cl::TMenuItem*>(Client())->Caption());
  // Marks are left out of the comparison: "&Open" on the item and "Open" on the action still count
  // as linked.
  return WideSameCaption(caption, GetWideActionCaption(CustomActionOf(*this)));
}

bool TUniMenuActionLink::IsHintLinked() const {
  if (!cl::TMenuActionLink::IsHintLinked()) return false;
  const TUniMenuItem* item = WideItemOf(*this);
  const cl::WideString hint = item ? item->Hint() : win::AnsiToWide(static_cast<cl::TMenuItem*>(Client())->Hint());
  return hint == GetWideActionHint(CustomActionOf(*this));
}

void TUniMenuActionLink::SetCaption(const cl::String& value) {
  if (!IsCaptionLinked()) return;
  const cl::WideString caption = IncomingWideActionCaption(CustomActionOf(*this), value);
  if (TUniMenuItem* item = WideItemOf(*this))
    item->SetCaption(caption);
  else
    static_cast<cl::TMenuItem*>(Client())->SetCaption(win::WideToAnsi(caption));
}

void TUniMenuActionLink::SetHint(const cl::String& value) {
  if (!IsHintLinked()) return;
  const cl::WideString hint = IncomingWideActionHint(CustomActionOf(*this), value);
  if (TUniMenuItem* item = WideItemOf(*this))
    item->SetHint(hint);
  else
    static_cast<cl::TMenuItem*>(Client())->SetHint(win::WideToAnsi(hint));
}

std::unique_ptr<cl::TControlActionLink> MakeWideControlActionLink(cl::TControl* control) {
  if (auto* toolButton = dynamic_cast<cl::TToolButton*>(control))
    return std::make_unique<TUniToolButtonActionLink>(toolButton);
  if (auto* button = dynamic_cast<cl::TButtonControl*>(control)) return std::make_unique<TUniButtonActionLink>(button);
  return std::make_unique<TUniControlActionLink>(control);
}

void WideControlActionChange(cl::TControl* control, cl::TBasicAction* action, bool checkDefaults) {
  auto* custom = dynamic_cast<cl::TCustomAction*>(action);
  // An action without the wide interface changes nothing here.
  if (!custom || !dynamic_cast<IWideHintAction*>(custom)) return;
  const cl::WideString caption = GetWideControlText(control);
  // A caption equal to the name counts as a default: with checkDefaults, a control named Button1
  // and captioned "Button1" takes the action's caption, while one captioned "Go" keeps its own.
  if (!checkDefaults || caption.empty() || caption == win::AnsiToWide(control->Name()))
    SetWideControlText(control, GetWideActionCaption(custom));
  if (!checkDefaults || GetWideControlHint(control).empty()) SetWideControlHint(control, GetWideActionHint(custom));
}

}  // namespace uni
