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
#include "skin/adapters/acTabControlWnd.h"
#include "skin/adapters/acTreeViewWnd.h"
#include "skin/adapters/acVirtualTreeViewWnd.h"
#include "skin/data/sSkinManager.h"

namespace skin {

namespace {

template <class T>
TacAdapterPtr<TacMainWnd> Make(const TacCreateParams& Params) {
  return CreateAdapter<T>(Params);
}

// Kinds whose window adapter is not built yet: panels, the other library's combo boxes, tool bars and
// status bars. Their lists still take part in the search, so a class name listed there stays unhooked
// rather than falling to a later list.
constexpr auto NotBuilt = nullptr;

constexpr std::array<TThirdPartyRow, ThirdPartyList::KindCount> Rows{{
    {"EDIT", nullptr, Make<TacEditWnd>},
    {"BUTTON", "BUTTON", Make<TacBtnWnd>},
    {"BUTTON", "BUTTON", Make<TacBitBtnWnd>},
    {"", "CHECKBOX", Make<TacCheckBoxWnd>},
    {"EDIT", nullptr, Make<TacComboBoxWnd>},
    {"EDIT", nullptr, Make<TacGridWnd>},
    {"", "GROUPBOX", Make<TacGroupBoxWnd>},
    {"EDIT", nullptr, Make<TacListViewWnd>},
    {"PANEL", "PANEL", NotBuilt},
    {"EDIT", nullptr, Make<TacTreeViewWnd>},
    {"EDIT", nullptr, NotBuilt},
    {"EDIT", nullptr, Make<TacGridEhWnd>},
    {"EDIT", nullptr, Make<TacVirtualTreeViewWnd>},
    {"PAGECONTROL", "PAGECONTROL", Make<TacPageControlWnd>},
    {"PAGECONTROL", "PAGECONTROL", Make<TacTabControlWnd>},
    {"TOOLBAR", "TOOLBAR", NotBuilt},
    {"STATUSBAR", "STATUSBAR", NotBuilt},
}};

}  // namespace

int ThirdPartyKindOf(const TsSkinManager& Manager, const std::string& ClassName) {
  for (int kind = 0; kind < ThirdPartyList::KindCount; ++kind) {
    const std::vector<std::string>& names = Manager.ClassList(kind);
    if (std::find(names.begin(), names.end(), ClassName) != names.end()) return kind;
  }
  return -1;
}

const TThirdPartyRow& ThirdPartyRow(int Kind) { return Rows.at(static_cast<std::size_t>(Kind)); }

}  // namespace skin
