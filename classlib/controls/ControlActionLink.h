#pragma once
// The link between a control and its action: caption, enabled, hint and visible follow the action
// while the control's own value still equals the action's.
#include "classlib/actnlist/Action.h"

namespace cl {

class TControl;

class TControlActionLink : public TActionLink {
 public:
  explicit TControlActionLink(TControl* client);

  bool IsCaptionLinked() const override;
  bool IsEnabledLinked() const override;
  bool IsHintLinked() const override;
  bool IsVisibleLinked() const override;

 protected:
  TControl* Control() const { return m_control; }
  void SetCaption(const String& value) override;
  void SetEnabled(bool value) override;
  void SetHint(const String& value) override;
  void SetVisible(bool value) override;

 private:
  TControl* m_control;
};

}  // namespace cl
