#pragma once
// The program file's own icons, small and large, as the shell gives them: made when the skin engine
// starts and freed when it ends. A skinned caption whose form and application have no icon shows them.
#include <string>

namespace cl {
class TIcon;
}

namespace skin {

void LoadProgramIcons(const std::string& ExeName);
void FreeProgramIcons();
// Nil while not loaded or when the shell gives none.
const cl::TIcon* ExeSmallIcon();
const cl::TIcon* ExeLargeIcon();

}  // namespace skin
