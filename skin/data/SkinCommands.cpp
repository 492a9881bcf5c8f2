#include "skin/data/SkinCommands.h"

namespace skin {

win::UINT SM_ALPHACMD = SkinCommandMessageNumber;

}  // namespace skin
