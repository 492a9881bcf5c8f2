#pragma once
// Hints of the Unicode layer's controls: shown in the wide hint window with their wide text.
#include "classlib/Types.h"
#include "classlib/menus/ShortCuts.h"

namespace cl {
class TControl;
struct THintInfo;
}  // namespace cl

namespace uni {

// The hint data a layer control hands to the hint window: the short part of its wide hint, and
// the shortcut that the hint names after it.
struct TWideHintRecord {
  cl::WideString WideHint;
  cl::TShortCut ShortCut = cl::scNone;
};
TWideHintRecord& WideHintRecord();

// For CM_HINTSHOW of a layer control: the class library's plain hint window becomes the wide one,
// and the hint data carries the control's wide hint.
void PrepareWideHint(cl::TControl* control, cl::THintInfo& info);

}  // namespace uni
