#pragma once
// TacCtrlAdapter: hangs window adapters on the child controls of a skinned form that know nothing of
// skins, chosen by class name from the skin manager's class-name lists. Each hooked control is an
// item that owns its adapter and a skin state for it. Labels are not hooked: they become transparent
// in the skin's text colour. The provider's OnSkinItem may refuse a control or choose its section.
#include <memory>
#include <string>
#include <vector>

#include "classlib/Persistent.h"
#include "classlib/controls/Messages.h"
#include "skin/adapters/acMainWnd.h"
#include "skin/forms/AuxWindowTag.h"

namespace cl {
class TComponent;
class TCustomLabel;
class TWinControl;
}  // namespace cl

namespace skin {

class TacCtrlAdapter;
class TsCommonData;
class TsSkinManager;
class TsSkinProvider;

class TacAdapterItem : public cl::TPersistent {
  CL_CLASS(TacAdapterItem, cl::TPersistent)
 public:
  TacAdapterItem();
  ~TacAdapterItem() override;
  // Hooks Control with the adapter its class name calls for; a name in no list leaves WindowAdapter nil.
  virtual void AttachItemAdapter(cl::TWinControl* Control);

  cl::TWinControl* Control = nullptr;
  std::unique_ptr<TsCommonData> SkinData;
  TacCtrlAdapter* Adapter = nullptr;
  TacAdapterPtr<TacMainWnd> WindowAdapter;
};

class TacCtrlAdapter : public cl::TPersistent {
  CL_CLASS(TacCtrlAdapter, cl::TPersistent)
 public:
  explicit TacCtrlAdapter(TsSkinProvider* Provider);
  ~TacCtrlAdapter() override;

  virtual bool AcceptsControl(cl::TComponent* Control);
  // Nil outside 0 .. Count - 1.
  virtual TacAdapterItem* GetItem(int Index) const;
  virtual void AddControl(cl::TWinControl* Control);
  virtual void AddControlWithSection(cl::TWinControl* Control, const std::string& Section);
  // Frees the item; the last one takes its place.
  virtual void RemoveItemAt(int Index);
  // Sends the message to every control whose adapter is alive; the answers are not read.
  virtual void SendToAllItems(const cl::TMessage& Message);
  void ClearItems();
  // Frees the items whose adapter is missing or detached, keeping the order of the rest.
  void DropDeadItems();
  // Hooks every listed child control of Parent (the provider's form when nil), all the way down.
  void AddAllControls(cl::TWinControl* Parent);
  // Hooks what a walk of the whole form would find new once Control's window is made: the controls
  // it sits in (it may be made inside their making), then it and everything inside it. A control the
  // form's walk does not come to is left alone.
  void AddCreatedControl(cl::TWinControl* Control);

  int Count() const { return static_cast<int>(m_items.size()); }
  TsSkinProvider* Provider() const { return m_provider; }
  TsSkinManager* SkinManager() const;

  std::string DefaultSection;

 private:
  // The provider's OnSkinItem, when assigned, may refuse Control or change Section.
  bool AskProvider(cl::TComponent* Control, std::string& Section) const;
  int IndexOfControl(const cl::TWinControl* Control) const;
  // Neither inside a walk nor without the manager's leave to hook other libraries' controls.
  bool MayWalk() const;
  // Hooks Child or makes it transparent, as a walk does when it comes to it.
  void AdaptOne(cl::TComponent* Child, bool AnyLabel);
  // The components of Parent, then its child controls, each hooked or made transparent and walked into.
  void WalkChildren(cl::TWinControl* Parent);
  void VisitChild(cl::TComponent* Child, bool AnyLabel);
  void MakeTransparent(cl::TCustomLabel* Label) const;

  TsSkinProvider* m_provider;
  std::vector<std::unique_ptr<TacAdapterItem>> m_items;
};

}  // namespace skin
