#pragma once
// Wide captions and hints of the class library's controls. A control without a window keeps its
// wide text in its helper, in step with its 8-bit text; a Unicode window holds the wide text itself.
#include "classlib/Types.h"

namespace cl {
class TControl;
}

namespace uni {

cl::WideString GetWideControlText(cl::TControl* control);
// Sets the 8-bit text to the wide text's code-page form as well.
void SetWideControlText(cl::TControl* control, const cl::WideString& text);
cl::WideString GetWideControlHint(cl::TControl* control);
void SetWideControlHint(cl::TControl* control, const cl::WideString& hint);

// The first non-empty wide hint of the control and its parents; empty when none has one.
cl::WideString WideControlChainHint(cl::TControl* control);
// The part of a hint before the first "|", and the part after it; all of it when there is none.
cl::WideString WideShortHint(const cl::WideString& hint);
cl::WideString WideLongHint(const cl::WideString& hint);

}  // namespace uni
