#pragma once
// The link between a menu item and its action: every property of the action that a menu item has
// follows the action while the item's own value still equals the action's (captions compared
// without their accelerators).
#include "classlib/actnlist/Action.h"

namespace cl {

class TMenuItem;

class TMenuActionLink : public TActionLink {
 public:
  explicit TMenuActionLink(TMenuItem* client);

  bool IsCaptionLinked() const override;
  bool IsCheckedLinked() const override;
  bool IsEnabledLinked() const override;
  bool IsHintLinked() const override;
  bool IsImageIndexLinked() const override;
  bool IsShortCutLinked() const override;
  bool IsVisibleLinked() const override;

 protected:
  void SetCaption(const String& value) override;
  void SetChecked(bool value) override;
  void SetEnabled(bool value) override;
  void SetHint(const String& value) override;
  void SetImageIndex(int value) override;
  void SetShortCut(TShortCut value) override;
  void SetVisible(bool value) override;

 private:
  TMenuItem* m_item;
};

}  // namespace cl
