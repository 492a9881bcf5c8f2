#pragma once
// The decorative line that the Unicode label shows and can send as status.
#include <string>

namespace vesp {

const std::u16string& UniLabelCaption();

}  // namespace vesp
