#pragma once
// Small questions about controls, their owners and their windows that the skinned controls ask.
#include "classlib/Types.h"
#include "classlib/controls/Control.h"
#include "classlib/stdctrls/Label.h"
#include "platform/Types.h"

namespace cl {
class TComponent;
class TCustomForm;
class TWinControl;
}  // namespace cl

namespace skin {

// Assigned, with its window when windowed, on a parent, and neither being made, read, loaded nor
// destroyed.
bool ControlIsReady(const cl::TControl* Control);
// The first form in the owner chain, the component itself first; nil when there is none.
cl::TCustomForm* GetOwnerForm(cl::TComponent* Component);
// The client area in window coordinates.
cl::TRect GetClientRectInWindow(win::HWND Wnd);
// The heights (alTop, alBottom) or widths (alLeft, alRight) of Parent's visible children aligned so;
// windowless children count only WithGraphic.
int SumAlignedSizes(const cl::TWinControl* Parent, cl::TAlign Align, bool WithGraphic);
// DrawText flags for a text aligned so, centred vertically and with tabs expanded.
win::UINT AlignToTextFlags(const cl::TControl* Control, cl::TAlignment Alignment);
// The outermost window up the GetParent chain; Wnd itself without a parent.
win::HWND GetTopParentWindow(win::HWND Wnd);

}  // namespace skin
