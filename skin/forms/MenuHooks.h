#pragma once
// The handlers a menu skinner puts into menu items and the owner drawing it switches on in menus.
// Handlers go only where the application left an event empty, and only the skinner's own are taken
// out again. Whatever is still set when the hooks go with their skinner is given back then, so that
// no item is left calling a skinner that is gone; an item or menu freed first is forgotten.
#include "classlib/Component.h"
#include "classlib/menus/MenuItem.h"

namespace cl {
class TMenu;
}  // namespace cl

namespace skin {

class TsSkinableMenus;

// The skinner's two pairs of handlers: for the items of popups and for the items on a menu bar.
enum class TMenuItemRole { Popup, MenuLine };

class TMenuHooks {
 public:
  explicit TMenuHooks(TsSkinableMenus& Skinner);
  ~TMenuHooks();
  TMenuHooks(const TMenuHooks&) = delete;
  TMenuHooks& operator=(const TMenuHooks&) = delete;

  // The handlers of that role, each into an empty event of the item.
  void Hook(cl::TMenuItem& Item, TMenuItemRole Role);
  // Takes the handlers of that role out of the item, where they are still the skinner's.
  void Unhook(cl::TMenuItem& Item, TMenuItemRole Role);
  bool IsOwnMeasure(const cl::TMenuMeasureItemEvent& Event) const;
  bool IsOwnDraw(const cl::TAdvancedMenuDrawItemEvent& Event) const;
  // Owner drawing switched on here is switched off again when the hooks are given back.
  void SetOwnerDraw(cl::TMenu& Menu, bool Value);
  // Every handler and every owner drawing still set here goes.
  void GiveBackAll();

 private:
  class TWatch;

  TsSkinableMenus& m_skinner;
  cl::TOwned<TWatch> m_watch;
};

}  // namespace skin
