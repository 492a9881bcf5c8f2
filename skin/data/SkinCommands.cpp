#include "skin/data/SkinCommands.h"

win::UINT SM_ALPHACMD = SkinCommandMessageNumber;
