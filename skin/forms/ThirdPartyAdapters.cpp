/*
 * Links class names to adapters through a kind number. ThirdPartyKindOf finds the number in the
 * manager's lists and ThirdPartyRow turns it into a table row. A caller must sort out -1 in
 * between.
 */
#include "skin/forms/ThirdPartyAdapters.h"

#include <algorithm>
#include <array>

#include "skin/adapters/acBitBtnWnd.h"
#include "skin/adapters/acBtnWnd.h"
#include "skin/adapters/acCheckBoxWnd.h"
#include "skin/adapters/acComboBoxWnd.h"
#include "skin/adapters/acComboListWnd.h"
#include "skin/adapters/acEditWnd.h"
#include "skin/adapters/acGridWnd.h"
#include "skin/adapters/acGroupBoxWnd.h"
#include "skin/adapters/acListViewWnd.h"
#include "skin/adapters/acPageControlWnd.h"
#include "skin/adapters/acPanelWnd.h"
#include "skin/adapters/acStatusBarWnd.h"
#include "skin/adapters/acTabControlWnd.h"
#include "skin/adapters/acToolBarWnd.h"
#include "skin/adapters/acTreeViewWnd.h"
#include "skin/adapters/acVirtualTreeViewWnd.h"
#include "skin/adapters/acWWComboBoxWnd.h"
#include "skin/data/sSkinManager.h"

namespace skin {

namespace {

// Gives each adapter type a plain function of one common signature, so that its address can stand
// in the constant table.
template <class T>
TacAdapterPtr<TacMainWnd> Make(const TacCreateParams& Params) {
  return CreateAdapter<T>(Params);
}

// The position is the only link: row n belongs to the manager's ClassList(n), so both must keep
// the same order. Missing rows would still compile and leave a null Create at the end.
constexpr std::array<TThirdPartyRow, ThirdPartyList::KindCount> Rows{{
    {"EDIT", nullptr, Make<TacEditWnd>},
    {"BUTTON", "BUTTON", Make<TacBtnWnd>},
    {"BUTTON", "BUTTON", Make<TacBitBtnWnd>},
    {"", "CHECKBOX", Make<TacCheckBoxWnd>},
    {"EDIT", nullptr, Make<TacComboBoxWnd>},
    {"EDIT", nullptr, Make<TacGridWnd>},
    {"", "GROUPBOX", Make<TacGroupBoxWnd>},
    {"EDIT", nullptr, Make<TacListViewWnd>},
    {"PANEL", "PANEL", Make<TacPanelWnd>},
    {"EDIT", nullptr, Make<TacTreeViewWnd>},
    {"EDIT", nullptr, Make<TacWWComboBoxWnd>},
    {"EDIT", nullptr, Make<TacGridEhWnd>},
    {"EDIT", nullptr, Make<TacVirtualTreeViewWnd>},
    {"PAGECONTROL", "PAGECONTROL", Make<TacPageControlWnd>},
    {"PAGECONTROL", "PAGECONTROL", Make<TacTabControlWnd>},
    {"TOOLBAR", "TOOLBAR", Make<TacToolBarVCLWnd>},
    {"STATUSBAR", "STATUSBAR", Make<TacStatusBarWnd>},
}};

}  // namespace

int ThirdPartyKindOf(const TsSkinManager& Manager, const std::string& ClassName) {
  for (int kind = 0; kind < ThirdPartyList::KindCount; ++kind) {
    // A name in both lists 1 and 2 gives 1, and so TacBtnWnd rather than TacBitBtnWnd.
    const std::vector<std::string>& names = Manager.ClassList(kind);
    if (std::find(names.begin(), names.end(), ClassName) != names.end()) return kind;
  }
  return -1;
}

// A Kind of -1 turns into a huge index, for which at() throws std::out_of_range.
const TThirdPartyRow& ThirdPartyRow(int Kind) { return Rows.at(static_cast<std::size_t>(Kind)); }

}  // namespace skin
