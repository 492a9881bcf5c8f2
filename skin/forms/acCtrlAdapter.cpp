/*
 * Finds the controls below a skinned form that need a window adapter and keeps one item for each.
 * A walk takes a parent's components, then its child controls; each is tested, hooked by class
 * name or recoloured as a label, and then entered in turn. AddAllControls walks everything below a
 * parent, while AddCreatedControl treats only the branch of one new window; both drop dead items
 * first. A flag shared by the process keeps one walk from starting inside another.
 */
#include "skin/forms/acCtrlAdapter.h"

#include "classlib/controls/GraphicControl.h"
#include "classlib/controls/WinControl.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Font.h"
#include "classlib/stdctrls/Label.h"
#include "platform/ScopeGuard.h"
#include "platform/window/MessageQueue.h"
#include "skin/data/SkinColors.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/ThirdPartyAdapters.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/ControlKinds.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// Re-entry guard of AddAllControls, shared by every adapter of the process.
bool AddingControls = false;

// Any answer but 0 means the control already takes part in skinning; hooking it as well would skin
// it twice.
bool IsSkinnedAlready(cl::TControl* Control) { return AskControl(Control, CmdIsHandled) != 0; }

bool IsDead(const TacAdapterItem* Item) { return !Item || !Item->WindowAdapter || Item->WindowAdapter->Detached; }

bool WalkReaches(const cl::TWinControl& Form, const cl::TComponent& Component);

// Whether a walk of Form goes into Control's components and child controls.
bool WalkEnters(const cl::TWinControl& Form, const cl::TWinControl* Control) {
  // The form itself is entered unconditionally; any other control needs a window and a parent and
  // must itself be reached. For an edit in a panel on the form, WalkReaches(edit) asks
  // WalkEnters(panel), which asks WalkReaches(panel), which meets the form and ends the climb.
  return Control &&
         (Control == &Form || (Control->HandleAllocated() && Control->Parent() && WalkReaches(Form, *Control)));
}

// Whether a walk of Form comes to Component: as a component or a child control of the form or of a
// windowed control the walk goes into.
bool WalkReaches(const cl::TWinControl& Form, const cl::TComponent& Component) {
  const auto* control = dynamic_cast<const cl::TControl*>(&Component);
  return WalkEnters(Form, control ? control->Parent() : nullptr) ||
         WalkEnters(Form, dynamic_cast<const cl::TWinControl*>(Component.Owner()));
}

}  // namespace

TacAdapterItem::TacAdapterItem() : SkinData(std::make_unique<TsCommonData>(this, true)) {
  SkinData->ControlKind = KindChildAdapterItem;
}

// The adapter goes before the skin state it paints with (declaration order).
TacAdapterItem::~TacAdapterItem() = default;

void TacAdapterItem::AttachItemAdapter(cl::TWinControl* NewControl) {
  if (NewControl->TabOrder() == AuxWindowTag || !NewControl->HandleAllocated()) return;
  if (NewControl->Parent() && IsSkinnedAlready(NewControl)) return;
  Control = NewControl;
  SkinData->OwnerControl = NewControl;
  SkinData->OwnerObject = NewControl;
  if (!NewControl->Parent()) return;
  TsSkinManager* manager = SkinData->SkinManager();
  // Without a manager the kind is -1, the same path as a class name in no list: the item stays
  // bound to the control but has no adapter.
  const int kind = manager ? ThirdPartyKindOf(*manager, NewControl->ClassName()) : -1;
  if (kind < 0) return;
  const TThirdPartyRow& row = ThirdPartyRow(kind);
  // A section named by the row overrides the caller's, and must be set before the adapter receives
  // the skin state.
  if (row.ItemSection) SkinData->SetSkinSection(row.ItemSection);
  WindowAdapter = row.Create({NewControl->Handle(), SkinData.get(), manager, row.AdapterSection, true});
}

TacCtrlAdapter::TacCtrlAdapter(TsSkinProvider* Provider) : m_provider(Provider) {}

TacCtrlAdapter::~TacCtrlAdapter() {
  DropDeadItems();
  ClearItems();
}

TsSkinManager* TacCtrlAdapter::SkinManager() const { return m_provider->SkinData()->SkinManager(); }

bool TacCtrlAdapter::AskProvider(cl::TComponent* Control, std::string& Section) const {
  bool canBeAdded = true;
  if (m_provider->OnSkinItem) m_provider->OnSkinItem(Control, canBeAdded, Section);
  return canBeAdded;
}

// A label is settled here by the provider's answer alone. A windowed control must have its window,
// not be skinned yet and be listed by class name; the provider is asked about it later, in
// AddControlWithSection. Other graphic controls are refused.
bool TacCtrlAdapter::AcceptsControl(cl::TComponent* Control) {
  if (Control->Tag() == AuxWindowTag) return false;
  if (auto* windowed = dynamic_cast<cl::TWinControl*>(Control)) {
    if (!windowed->HandleAllocated() || IsSkinnedAlready(windowed)) return false;
  } else if (dynamic_cast<cl::TCustomLabel*>(Control)) {
    // Labels get no skin state, so a section chosen by the handler is dropped.
    std::string section;
    return AskProvider(Control, section);
  } else if (dynamic_cast<cl::TGraphicControl*>(Control)) {
    return false;
  }
  const TsSkinManager* manager = SkinManager();
  return manager && ThirdPartyKindOf(*manager, Control->ClassName()) >= 0;
}

TacAdapterItem* TacCtrlAdapter::GetItem(int Index) const {
  return Index >= 0 && Index < Count() ? m_items[static_cast<std::size_t>(Index)].get() : nullptr;
}

void TacCtrlAdapter::AddControl(cl::TWinControl* Control) { AddControlWithSection(Control, DefaultSection); }

int TacCtrlAdapter::IndexOfControl(const cl::TWinControl* Control) const {
  for (int i = 0; i < Count(); ++i)
    if (m_items[static_cast<std::size_t>(i)]->Control == Control) return i;
  return -1;
}

void TacCtrlAdapter::AddControlWithSection(cl::TWinControl* Control, const std::string& Section) {
  if (!Control || Control->Tag() == AuxWindowTag || !Control->Parent() || IsSkinnedAlready(Control)) return;
  std::string section = Section;
  if (!AskProvider(Control, section)) return;
  const int index = IndexOfControl(Control);
  if (index >= 0) {
    TacAdapterItem& item = *m_items[static_cast<std::size_t>(index)];
    // A live adapter keeps the section its row gave it: a later walk's default is no choice of the
    // control's.
    if (item.WindowAdapter && !item.WindowAdapter->Detached) return;
    // An item without a live adapter is reused instead of doubled. Its detached adapter is freed
    // before another is made for the same control; if none can be made, the item counts as dead
    // and goes at the next DropDeadItems.
    item.SkinData->SetSkinSection(section);
    if (item.WindowAdapter) {
      item.WindowAdapter.reset();
      if (Control->Parent()) item.AttachItemAdapter(Control);
    }
    return;
  }
  auto item = std::make_unique<TacAdapterItem>();
  item->Adapter = this;
  item->Control = Control;
  // The manager must be in the skin state before AttachItemAdapter, which reads it from there to
  // look up the class name.
  item->SkinData->SetSkinManager(SkinManager());
  item->SkinData->SetSkinSection(section);
  item->AttachItemAdapter(Control);
  // A class name in no list, or of a kind whose adapter is not built, leaves nothing to keep.
  if (item->WindowAdapter) m_items.push_back(std::move(item));
}

void TacCtrlAdapter::RemoveItemAt(int Index) {
  if (Index < 0 || Index >= Count()) return;
  // Removing index 0 from A, B, C leaves C, B, so indexes held across a removal may name another
  // item. The last item is moved onto itself, which a unique_ptr survives, and pop_back then frees
  // it.
  m_items[static_cast<std::size_t>(Index)] = std::move(m_items.back());
  m_items.pop_back();
}

void TacCtrlAdapter::SendToAllItems(const cl::TMessage& Message) {
  // Count is read again on each turn and the item is not used after the send, since the receiver's
  // answer to a message may change the list.
  for (int i = 0; i < Count(); ++i) {
    const TacAdapterItem& item = *m_items[static_cast<std::size_t>(i)];
    if (IsDead(&item) || !item.Control->Parent()) continue;
    win::SendMessageA(item.Control->Handle(), Message.Msg, Message.WParam, Message.LParam);
  }
}

void TacCtrlAdapter::ClearItems() {
  // A call made while items are already being freed returns at once and leaves the rest to the
  // outer loop.
  if (ClearingAdapters) return;
  const win::TemporaryChange clearing(ClearingAdapters, true);
  while (!m_items.empty()) m_items.pop_back();
}

void TacCtrlAdapter::DropDeadItems() {
  for (std::size_t i = 0; i < m_items.size();) {
    // After an erase the index stays, because the next item has moved into that place; stepping on
    // would skip the second of two dead neighbours.
    if (IsDead(m_items[i].get()))
      m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
}

bool TacCtrlAdapter::MayWalk() const {
  const TsSkinManager* manager = SkinManager();
  return !AddingControls && manager && (manager->SkinningRules() & 1u << srThirdParty);
}

void TacCtrlAdapter::AddAllControls(cl::TWinControl* Parent) {
  if (!MayWalk()) return;
  const win::TemporaryChange adding(AddingControls, true);
  if (!Parent) Parent = m_provider->Form();
  if (!Parent) return;
  DropDeadItems();
  WalkChildren(Parent);
}

// Needs a manager, which MayWalk has checked before any walk gets here.
void TacCtrlAdapter::MakeTransparent(cl::TCustomLabel* Label) const {
  Label->SetTransparent(true);
  Label->Font()->SetColor(GetGlobalFontColor(SkinManager()->Skin()));
}

void TacCtrlAdapter::AddCreatedControl(cl::TWinControl* Control) {
  const cl::TWinControl* form = m_provider->Form();
  if (!MayWalk() || !form || !Control || !WalkReaches(*form, *Control)) return;
  const win::TemporaryChange adding(AddingControls, true);
  DropDeadItems();
  std::vector<cl::TWinControl*> containers;
  // Gathered from the inside out, then adapted from the outside in: for an edit in a box in a
  // panel the list is box, panel, and the panel is hooked first. These containers are not walked
  // into, so the edit's siblings are left alone.
  for (cl::TWinControl* parent = Control->Parent(); parent != form && WalkEnters(*form, parent);
       parent = parent->Parent())
    containers.push_back(parent);
  for (auto it = containers.rbegin(); it != containers.rend(); ++it) AdaptOne(*it, false);
  VisitChild(Control, false);
}

// A TLabel is treated wherever it turns up, any other label class only with AnyLabel. "EDIT" is
// just the starting section: the provider's handler or the class name's row may replace it.
void TacCtrlAdapter::AdaptOne(cl::TComponent* Child, bool AnyLabel) {
  if (AcceptsControl(Child)) {
    auto* label = dynamic_cast<cl::TCustomLabel*>(Child);
    if (auto* windowed = dynamic_cast<cl::TWinControl*>(Child))
      AddControlWithSection(windowed, "EDIT");
    else if (label && (AnyLabel || dynamic_cast<cl::TLabel*>(label)))
      MakeTransparent(label);
  }
}

void TacCtrlAdapter::VisitChild(cl::TComponent* Child, bool AnyLabel) {
  AdaptOne(Child, AnyLabel);
  // The guard stays set for the whole walk, the nested parents included.
  auto* windowed = dynamic_cast<cl::TWinControl*>(Child);
  // The same conditions as in WalkEnters, which foretells where a walk goes; change both together,
  // or AddCreatedControl will disagree with a full walk.
  if (windowed && windowed->HandleAllocated() && windowed->Parent()) WalkChildren(windowed);
}

void TacCtrlAdapter::WalkChildren(cl::TWinControl* Parent) {
  // A label that is only a child, not a component, is made transparent when it is a TLabel.
  for (int i = 0; i < Parent->ComponentCount(); ++i) VisitChild(Parent->Components(i), true);
  // A control that is both component and child comes up twice. The second visit makes no second
  // item, as IndexOfControl finds the first, and a label just gets the same colour again.
  for (int i = 0; i < Parent->ControlCount(); ++i) VisitChild(Parent->Controls(i), false);
}

}  // namespace skin
