#pragma once
// Action links that carry an action's wide caption and hint into their clients, one per kind of
// client the class library links (controls, buttons, tool buttons, menu items). A caption or hint
// counts as linked only while the client's wide text still equals the action's.
//
// The class library has no speed button and no extended combo box, and its list views and windowed
// controls use the plain control link: their clients get TUniControlActionLink.
#include <memory>

#include "classlib/comctrls/ToolButtonActionLink.h"
#include "classlib/menus/MenuActionLink.h"
#include "classlib/stdctrls/ButtonActionLink.h"

namespace uni {

// The wide side of a control link over the class library's link Base.
template <class Base>
class TWideControlLinkOf : public Base {
 public:
  using Base::Base;
  bool IsCaptionLinked() const override;
  bool IsHintLinked() const override;

 protected:
  void SetCaption(const cl::String& value) override;
  void SetHint(const cl::String& value) override;
};

class TUniControlActionLink : public TWideControlLinkOf<cl::TControlActionLink> {
 public:
  using TWideControlLinkOf::TWideControlLinkOf;
};

class TUniButtonActionLink : public TWideControlLinkOf<cl::TButtonActionLink> {
 public:
  using TWideControlLinkOf::TWideControlLinkOf;
};

class TUniToolButtonActionLink : public TWideControlLinkOf<cl::TToolButtonActionLink> {
 public:
  using TWideControlLinkOf::TWideControlLinkOf;
};

class TUniMenuActionLink : public cl::TMenuActionLink {
 public:
  using cl::TMenuActionLink::TMenuActionLink;
  bool IsCaptionLinked() const override;
  bool IsHintLinked() const override;

 protected:
  void SetCaption(const cl::String& value) override;
  void SetHint(const cl::String& value) override;
};

// The wide link for a control of the layer: tool button, button control, or any other control.
std::unique_ptr<cl::TControlActionLink> MakeWideControlActionLink(cl::TControl* control);

// A control of the layer taking a wide action's caption and hint (before the class library's own
// ActionChange). With checkDefaults the caption is taken only while it is empty or the control's
// name, the hint only while it is empty.
void WideControlActionChange(cl::TControl* control, cl::TBasicAction* action, bool checkDefaults);

}  // namespace uni
