/*
 * Gathers lookups and forwarding that work both for class library controls and for bare window
 * handles. Colour properties go through the ordinal property calls, and the search for a control
 * walks the component ownership tree, not the window hierarchy.
 */
#include "skin/adapters/AdapterHelpers.h"

#include "classlib/Component.h"
#include "classlib/controls/WinControl.h"
#include "classlib/graphics/Colors.h"
#include "skin/data/PublishedProperties.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/ChildBroadcasts.h"
#include "skin/paint/sCommonData.h"

namespace skin {

void BroadcastSkinChange(cl::TControl* Control, win::HWND Wnd, const cl::TMessage& Message) {
  if (Control)
    ForwardToChildren(dynamic_cast<cl::TWinControl*>(Control), Message);
  else
    ForwardToChildWindows(Wnd, Message);
}

bool SectionHasHotState(const TsCommonData& SkinData) {
  // The manager and section are checked before the mask is asked for; without either the answer is
  // False, as it is for an ImageCount of 0 or 1.
  const TsMaskData* border = SkinData.SkinManager() && SkinData.Section() ? SkinData.BorderMask() : nullptr;
  return border && border->ImageCount > 1;
}

void SetColorPropByName(cl::TObject* Obj, const std::string& Name, cl::TColor Value) {
  SetOrdProperty(Obj, Name, Value);
}

cl::TColor GetColorPropByName(const cl::TObject* Obj, const std::string& Name) {
  // A system colour stored in the property comes back resolved, so writing the result back would
  // fix the colour and lose its link to the system setting.
  return cl::ColorToRGB(static_cast<cl::TColor>(GetOrdProperty(Obj, Name)));
}

cl::TWinControl* FindWinControlByHandle(win::HWND Handle, const cl::TComponent* Owner) {
  if (!Owner) return nullptr;
  for (int i = 0; i < Owner->ComponentCount(); ++i) {
    cl::TComponent* component = Owner->Components(i);
    // HandleAllocated is asked before Handle, so controls that have no window yet are passed over.
    if (auto* control = dynamic_cast<cl::TWinControl*>(component);
        control && control->HandleAllocated() && control->Handle() == Handle)
      return control;
    // Each component is tested before what it owns; one that owns nothing ends the recursion with
    // nullptr.
    if (cl::TWinControl* found = FindWinControlByHandle(Handle, component)) return found;
  }
  return nullptr;
}

}  // namespace skin
