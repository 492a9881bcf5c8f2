/*
 * Hands the text of each notice on unchanged, with a different box for warnings and for plain
 * messages.
 */
#include "skin/data/SkinNotices.h"

#include "classlib/dialogs/Dialogs.h"
#include "skin/data/SkinMessageBoxes.h"

namespace skin {

void TsMessageBoxNotices::Warning(const std::string& Text) { ShowWarning(Text); }

void TsMessageBoxNotices::Message(const std::string& Text) { cl::ShowMessage(Text); }

}  // namespace skin
