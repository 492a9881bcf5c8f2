#pragma once
// The text clipboard that edits of this process share for cut, copy and paste.
#include <string>

namespace win::controls {

void SetClipboardText(std::u16string text);
const std::u16string& ClipboardText();

}  // namespace win::controls
