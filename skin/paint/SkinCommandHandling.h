#pragma once
// The first stage of a skinned control's window procedure: its answers to the skin commands and its
// reactions to focus, mouse, move, size, visibility and parent notifications. A handled message is
// not passed on; every other one goes on to the control's own procedure.
namespace cl {
struct TMessage;
}

namespace skin {

class TsCommonData;

bool HandleControlMessage(cl::TMessage& Message, TsCommonData* SkinData);
// Also called directly by window adapters and the form skin provider.
bool HandleSkinCommand(cl::TMessage& Message, TsCommonData* SkinData);

}  // namespace skin
