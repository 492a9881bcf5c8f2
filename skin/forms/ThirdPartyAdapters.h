#pragma once
// Which window adapter a control of another library gets: its class name is looked up in the skin
// manager's class-name lists, and the first list that holds it names the adapter and its sections.
#include <string>

#include "skin/adapters/acMainWnd.h"

namespace skin {

class TsSkinManager;

// The index of the first of the manager's lists that holds ClassName (compared exactly, letter case
// included); -1 when none does.
int ThirdPartyKindOf(const TsSkinManager& Manager, const std::string& ClassName);

struct TThirdPartyRow {
  // The section the window adapter is made with.
  const char* AdapterSection;
  // The section set on the control's own skin state; nil leaves it as it is.
  const char* ItemSection;
  // Makes the window adapter.
  TacAdapterPtr<TacMainWnd> (*Create)(const TacCreateParams& Params);
};

// The row of a kind (0 .. ThirdPartyList::KindCount - 1).
const TThirdPartyRow& ThirdPartyRow(int Kind);

}  // namespace skin
