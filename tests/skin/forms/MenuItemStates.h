#pragma once
// What a popup menu shows of each item: its caption, and whether it is visible and enabled.
#include <ostream>
#include <vector>

#include "classlib/menus/MenuItem.h"
#include "classlib/menus/PopupMenu.h"

namespace skin::test {

struct ItemState {
  cl::String caption;
  bool visible, enabled;
  bool operator==(const ItemState&) const = default;
  friend void PrintTo(const ItemState& s, std::ostream* os) {
    *os << s.caption << (s.visible ? " visible" : " hidden") << (s.enabled ? " enabled" : " disabled");
  }
};

inline std::vector<ItemState> StatesOf(const cl::TPopupMenu& menu) {
  std::vector<ItemState> states;
  for (int i = 0; i < menu.Items()->Count(); ++i) {
    const cl::TMenuItem* item = menu.Items()->Items(i);
    states.push_back({item->Caption(), item->Visible(), item->Enabled()});
  }
  return states;
}

}  // namespace skin::test
