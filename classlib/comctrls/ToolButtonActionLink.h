#pragma once
// A tool button also shows its action's image and stays down while the action is checked.
#include "classlib/controls/ControlActionLink.h"

namespace cl {

class TToolButton;

class TToolButtonActionLink : public TControlActionLink {
 public:
  explicit TToolButtonActionLink(TToolButton* client);

  bool IsCheckedLinked() const override;
  bool IsImageIndexLinked() const override;

 protected:
  void SetChecked(bool value) override;
  void SetImageIndex(int value) override;

 private:
  TToolButton* m_button;
};

}  // namespace cl
