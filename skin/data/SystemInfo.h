#pragma once
// What the skin asks the system: the caption font's height and the shell's icon of a file.
#include <memory>
#include <string>

namespace cl {
class TIcon;
}

namespace skin {

// The lfHeight of the system's caption font; 0 when the system does not say.
int GetCaptionFontHeight();

// The shell's icon of an existing file (Flags as the shell takes them: 1 for the small icon, 0 for
// the large one); nullptr when the file does not exist or the shell gives no icon.
std::unique_ptr<cl::TIcon> GetFileIcon(const std::string& FileName, unsigned Flags);

}  // namespace skin
