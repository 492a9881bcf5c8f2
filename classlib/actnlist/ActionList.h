#pragma once
// TActionList gathers actions so that one handler can run or update any of them; TContainedAction
// is an action that can belong to such a list. The list does not own its actions (their owner
// does); each side forgets the other when it goes.
#include <vector>

#include "classlib/actnlist/BasicAction.h"
#include "classlib/menus/ShortCuts.h"

namespace cl {

class TActionList;

class TContainedAction : public TBasicAction {
  CL_CLASS(TContainedAction, TBasicAction)
 public:
  explicit TContainedAction(TComponent* owner);
  ~TContainedAction() override;

  TActionList* ActionList() const { return m_actionList; }
  void SetActionList(TActionList* list);
  // Position in its list, -1 outside one.
  int Index() const;
  const String& Category() const { return m_category; }
  void SetCategory(const String& category) { m_category = category; }

  // The list's handler comes first; the action's own runs when the list leaves it unhandled.
  bool Execute() override;
  bool Update() override;

 private:
  friend class TActionList;
  TActionList* m_actionList = nullptr;
  String m_category;
};

using TActionEvent = TEvent<void(TBasicAction* Action, bool& Handled)>;

class TActionList : public TComponent {
  CL_CLASS(TActionList, TComponent)
 public:
  explicit TActionList(TComponent* owner);
  ~TActionList() override;

  int ActionCount() const { return static_cast<int>(m_actions.size()); }
  TContainedAction* Actions(int index) const;

  // True when OnExecute (or OnUpdate) said it handled the action.
  bool ExecuteAction(TBasicAction* action) override;
  bool UpdateAction(TBasicAction* action);
  // A key pressed in a form that owns the list: the first action with that shortcut runs. False
  // when none has it, or it is disabled or nobody handles it.
  bool IsShortCut(TShortCut shortCut);

  TActionEvent OnExecute;
  TActionEvent OnUpdate;

 private:
  friend class TContainedAction;
  std::vector<TContainedAction*> m_actions;
};

}  // namespace cl
