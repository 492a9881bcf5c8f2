/*
 * Starts the message variable at its fixed number, so commands sent before InitSkinCommandMessage
 * already match.
 */
#include "skin/data/SkinCommands.h"

#include "platform/window/MessageQueue.h"

namespace skin {

win::UINT SM_ALPHACMD = SkinCommandMessageNumber;

void InitSkinCommandMessage() {
  SM_ALPHACMD = win::RegisterWindowMessageA(SkinCommandMessageName);
  SM_ALPHACMD = SkinCommandMessageNumber;
}

}  // namespace skin
