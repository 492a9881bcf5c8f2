/*
 * Puts the skinner's draw and measure handlers into menu items and keeps track of where they went.
 * Each handler is a small functor type holding the skinner, so an event can be asked whether it
 * holds this skinner's handler or another one. Hook and SetOwnerDraw enter what they change in the
 * watch, Unhook removes an item once nothing of the skinner's is left in it, and GiveBackAll
 * undoes whatever the watch still holds. The watch drops a component as soon as that component
 * reports its removal.
 */
#include "skin/forms/MenuHooks.h"

#include <set>
#include <utility>

#include "classlib/menus/Menu.h"
#include "skin/forms/sSkinMenus.h"

namespace skin {

namespace {

// The skinner's handlers, a type for each of its methods, so that a hooked event can tell them from
// the application's.
template <void (TsSkinableMenus::*Method)(cl::TMenuItem&, cl::TCanvas&, int&, int&)>
struct Measure {
  TsSkinableMenus* Skinner;
  void operator()(cl::TObject* Sender, cl::TCanvas* Canvas, int& Width, int& Height) const {
    // A sender that is no menu item, or a nil canvas, leaves Width and Height as they came in.
    if (auto* item = dynamic_cast<cl::TMenuItem*>(Sender); item && Canvas)
      (Skinner->*Method)(*item, *Canvas, Width, Height);
  }
};
template <void (TsSkinableMenus::*Method)(cl::TMenuItem&, cl::TCanvas&, cl::TRect, cl::TOwnerDrawState)>
struct Draw {
  TsSkinableMenus* Skinner;
  void operator()(cl::TObject* Sender, cl::TCanvas* Canvas, cl::TRect R, cl::TOwnerDrawState State) const {
    if (auto* item = dynamic_cast<cl::TMenuItem*>(Sender); item && Canvas) (Skinner->*Method)(*item, *Canvas, R, State);
  }
};
using PopupMeasure = Measure<&TsSkinableMenus::MeasureMenuItem>;
using PopupDraw = Draw<&TsSkinableMenus::DrawMenuItem>;
using LineMeasure = Measure<&TsSkinableMenus::MeasureMenuLineItem>;
using LineDraw = Draw<&TsSkinableMenus::DrawMenuLineItem>;

template <class Handler, class Event>
bool IsHandlerOf(const Event& E, const TsSkinableMenus* Skinner) {
  // target yields nil unless the event holds exactly this type. The pointer comparison then tells
  // two skinners apart.
  const Handler* h = E.template target<Handler>();
  return h && h->Skinner == Skinner;
}

template <class Handler, class Event>
void SetWhereEmpty(Event& E, TsSkinableMenus* Skinner) {
  if (!E) E = Handler{Skinner};
}

template <class Handler, class Event>
void TakeOut(Event& E, const TsSkinableMenus* Skinner) {
  if (IsHandlerOf<Handler>(E, Skinner)) E = nullptr;
}

}  // namespace

// Holds the items and menus that carry something of the skinner's, and hears when one is freed.
class TMenuHooks::TWatch : public cl::TComponent {
  CL_CLASS(TWatch, cl::TComponent)
 public:
  explicit TWatch(cl::TComponent* Owner) : TComponent(Owner) {}

  void Remember(cl::TComponent& C) {
    // insert reports whether the entry is new, so a component hooked twice asks for one
    // notification only.
    if (m_held.insert(&C).second) FreeNotification(&C);
  }
  void Forget(cl::TComponent& C) {
    if (m_held.erase(&C)) RemoveFreeNotification(&C);
  }
  // Empties the watch, handing over what it held.
  std::set<cl::TComponent*> TakeAll() {
    for (cl::TComponent* c : m_held) RemoveFreeNotification(c);
    // The set is moved out whole, so a Forget during the caller's loop finds nothing and cannot
    // disturb the iteration.
    return std::exchange(m_held, {});
  }
  void Notification(cl::TComponent* C, cl::TOperation Operation) override {
    // A component that is going is past its derived parts: only its address is looked at.
    if (Operation == cl::opRemove) m_held.erase(C);
    TComponent::Notification(C, Operation);
  }

 private:
  std::set<cl::TComponent*> m_held;
};

TMenuHooks::TMenuHooks(TsSkinableMenus& Skinner) : m_skinner(Skinner), m_watch(cl::MakeComponent<TWatch>()) {}

TMenuHooks::~TMenuHooks() { GiveBackAll(); }

void TMenuHooks::Hook(cl::TMenuItem& Item, TMenuItemRole Role) {
  if (Role == TMenuItemRole::Popup) {
    SetWhereEmpty<PopupDraw>(Item.OnAdvancedDrawItem, &m_skinner);
    SetWhereEmpty<PopupMeasure>(Item.OnMeasureItem, &m_skinner);
  } else {
    SetWhereEmpty<LineDraw>(Item.OnAdvancedDrawItem, &m_skinner);
    SetWhereEmpty<LineMeasure>(Item.OnMeasureItem, &m_skinner);
  }
  // An item whose events were both taken by the application gets no handler and is not watched.
  if (IsOwnDraw(Item.OnAdvancedDrawItem) || IsOwnMeasure(Item.OnMeasureItem)) m_watch->Remember(Item);
}

void TMenuHooks::Unhook(cl::TMenuItem& Item, TMenuItemRole Role) {
  if (Role == TMenuItemRole::Popup) {
    TakeOut<PopupDraw>(Item.OnAdvancedDrawItem, &m_skinner);
    TakeOut<PopupMeasure>(Item.OnMeasureItem, &m_skinner);
  } else {
    TakeOut<LineDraw>(Item.OnAdvancedDrawItem, &m_skinner);
    TakeOut<LineMeasure>(Item.OnMeasureItem, &m_skinner);
  }
  // An item can still carry handlers of the other role, and then it stays watched.
  if (!IsOwnDraw(Item.OnAdvancedDrawItem) && !IsOwnMeasure(Item.OnMeasureItem)) m_watch->Forget(Item);
}

bool TMenuHooks::IsOwnMeasure(const cl::TMenuMeasureItemEvent& Event) const {
  return IsHandlerOf<PopupMeasure>(Event, &m_skinner) || IsHandlerOf<LineMeasure>(Event, &m_skinner);
}

bool TMenuHooks::IsOwnDraw(const cl::TAdvancedMenuDrawItemEvent& Event) const {
  return IsHandlerOf<PopupDraw>(Event, &m_skinner) || IsHandlerOf<LineDraw>(Event, &m_skinner);
}

void TMenuHooks::SetOwnerDraw(cl::TMenu& Menu, bool Value) {
  // A menu that was owner drawn before is not remembered, so GiveBackAll leaves its setting alone.
  if (Value && !Menu.OwnerDraw()) m_watch->Remember(Menu);
  if (!Value) m_watch->Forget(Menu);
  Menu.SetOwnerDraw(Value);
}

void TMenuHooks::GiveBackAll() {
  for (cl::TComponent* c : m_watch->TakeAll()) {
    if (auto* item = dynamic_cast<cl::TMenuItem*>(c)) {
      // The watch does not record the role, so both are tried; TakeOut skips the handlers that do
      // not match.
      Unhook(*item, TMenuItemRole::Popup);
      Unhook(*item, TMenuItemRole::MenuLine);
    } else if (auto* menu = dynamic_cast<cl::TMenu*>(c); menu && !menu->HasState(cl::csDestroying)) {
      menu->SetOwnerDraw(false);
    }
  }
}

}  // namespace skin
