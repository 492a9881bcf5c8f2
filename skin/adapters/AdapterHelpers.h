#pragma once
// Small routines the window adapters share: passing a skin command on to the children, whether a
// section has a hot look, a colour property by name, and the control behind a window handle.
#include <string>

#include "classlib/Types.h"
#include "platform/window/WindowTypes.h"

namespace cl {
class TComponent;
class TControl;
class TObject;
class TWinControl;
struct TMessage;
}  // namespace cl

namespace skin {

class TsCommonData;

// To the owner control's children, or without one to the window's child windows.
void BroadcastSkinChange(cl::TControl* Control, win::HWND Wnd, const cl::TMessage& Message);
// The section's border mask has more than one image; a manager, a section and a border are needed.
bool SectionHasHotState(const TsCommonData& SkinData);
// An ordinal published property; a class without it is left alone.
void SetColorPropByName(cl::TObject* Obj, const std::string& Name, cl::TColor Value);
// The property's colour as RGB; callers read only properties that exist.
cl::TColor GetColorPropByName(const cl::TObject* Obj, const std::string& Name);
// Depth first through Owner's components and theirs: the first windowed control with that window.
cl::TWinControl* FindWinControlByHandle(win::HWND Handle, const cl::TComponent* Owner);

}  // namespace skin
