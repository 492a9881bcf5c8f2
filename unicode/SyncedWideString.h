#pragma once
// A wide value kept beside an 8-bit property of the class library, which may change the 8-bit one
// on its own; the rules below keep the two in step.
#include <functional>

#include "classlib/Types.h"

namespace uni {

// When the 8-bit property no longer equals the stored wide value's 8-bit form, someone changed it
// behind our back: the stored value becomes the 8-bit one widened. Answers the stored value.
const cl::WideString& SyncWideString(cl::WideString& stored, const cl::String& current);

// Stores value and sets the 8-bit property to its 8-bit form. When that form equals the current
// one although the wide texts differ (characters the code page lacks), the property first passes
// through "" so that its owner sees a change and repaints.
void SetSyncedWideString(const cl::WideString& value, cl::WideString& stored, const cl::String& current,
                         const std::function<void(const cl::String&)>& setAnsi);

}  // namespace uni
