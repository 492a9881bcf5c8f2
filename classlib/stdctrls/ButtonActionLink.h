#pragma once
// A check box or radio button also follows its action's Checked.
#include "classlib/controls/ControlActionLink.h"

namespace cl {

class TButtonControl;

class TButtonActionLink : public TControlActionLink {
 public:
  explicit TButtonActionLink(TButtonControl* client);

  bool IsCheckedLinked() const override;

 protected:
  void SetChecked(bool value) override;

 private:
  TButtonControl* m_button;
};

}  // namespace cl
