#pragma once
// TAction: an action with the look of its clients (caption, hint, image, shortcut) and their state
// (enabled, checked, visible). A change reaches every client whose property still shows the
// action's old value; a client that was given a value of its own keeps it.
#include "classlib/actnlist/ActionList.h"
#include "classlib/menus/ShortCuts.h"

namespace cl {

// The client side of a TCustomAction. A client's link says which properties it has and whether
// each one still follows the action, and writes new values into the client.
class TActionLink : public TBasicActionLink {
 public:
  using TBasicActionLink::TBasicActionLink;

  virtual bool IsCaptionLinked() const;
  virtual bool IsCheckedLinked() const;
  virtual bool IsEnabledLinked() const;
  virtual bool IsHintLinked() const;
  virtual bool IsImageIndexLinked() const;
  virtual bool IsShortCutLinked() const;
  virtual bool IsVisibleLinked() const;

 protected:
  friend class TCustomAction;
  // Called before the action stores the value, so the Is...Linked tests still see the old one.
  virtual void SetCaption(const String&) {}
  virtual void SetChecked(bool) {}
  virtual void SetEnabled(bool) {}
  virtual void SetHint(const String&) {}
  virtual void SetImageIndex(int) {}
  virtual void SetShortCut(TShortCut) {}
  virtual void SetVisible(bool) {}

  class TCustomAction* CustomAction() const;
};

class TCustomAction : public TContainedAction {
  CL_CLASS(TCustomAction, TContainedAction)
 public:
  explicit TCustomAction(TComponent* owner);

  const String& Caption() const { return m_caption; }
  void SetCaption(const String& value);
  bool Checked() const { return m_checked; }
  void SetChecked(bool value);
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool value);
  const String& Hint() const { return m_hint; }
  void SetHint(const String& value);
  int ImageIndex() const { return m_imageIndex; }
  void SetImageIndex(int value);
  TShortCut ShortCut() const { return m_shortCut; }
  void SetShortCut(TShortCut value);
  bool Visible() const { return m_visible; }
  void SetVisible(bool value);

  // Brings the state up to date (OnUpdate), then runs only while enabled.
  bool Execute() override;
  // From another action: its look, state and handlers.
  void Assign(const TPersistent* source) override;

 private:
  template <class V, class Setter>
  void Propagate(V& field, const V& value, Setter set);

  String m_caption;
  bool m_checked = false;
  bool m_enabled = true;
  String m_hint;
  int m_imageIndex = -1;
  TShortCut m_shortCut = scNone;
  bool m_visible = true;
};

class TAction : public TCustomAction {
  CL_CLASS(TAction, TCustomAction)
 public:
  using TCustomAction::TCustomAction;
};

}  // namespace cl
