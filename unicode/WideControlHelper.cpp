/*
 * Finds or makes the wide-text helpers of controls, all kept in one list for the whole program.
 */
#include "unicode/WideControlHelper.h"

#include "classlib/controls/Control.h"

namespace uni {

// The unchecked cast holds because FindWideControlHelper makes these helpers for controls.
cl::TControl* TWideControlHelper::Control() const { return static_cast<cl::TControl*>(Component()); }

TWideComponentHelperList& WideControlHelpers() {
  static TWideComponentHelperList list;
  return list;
}

TWideControlHelper* FindWideControlHelper(cl::TControl* control, bool create) {
  auto* helper = static_cast<TWideControlHelper*>(WideControlHelpers().Find(control));
  if (!helper && create) helper = MakeWideComponentHelper<TWideControlHelper>(control, WideControlHelpers());
  return helper;
}

}  // namespace uni
