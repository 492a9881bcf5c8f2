#pragma once
// The skin engine's private window message and its command codes. The command travels in the high
// word of WParam and a small argument in the low word; LParam carries a pointer or a number.
#include <cstdint>

#include "platform/Types.h"

namespace skin {

// Registered at start-up and then pinned to $A100, so that every module agrees on one number
// whatever the registration returned. Senders and receivers always read this variable.
extern win::UINT SM_ALPHACMD;
inline constexpr win::UINT SkinCommandMessageNumber = 0xA100;
inline constexpr const char* SkinCommandMessageName = "SM_ALPHACMD";
void InitSkinCommandMessage();

inline constexpr win::WORD CmdSetNewSkin = 1;
inline constexpr win::WORD CmdRemoveSkin = 2;
inline constexpr win::WORD CmdRefresh = 3;
inline constexpr win::WORD CmdGetProvider = 4;
inline constexpr win::WORD CmdChildPaint = 5;
inline constexpr win::WORD CmdUpdateFinished = 6;
inline constexpr win::WORD CmdIsHandled = 7;
inline constexpr win::WORD CmdSetUpdating = 8;
inline constexpr win::WORD CmdSetUseParentBg = 9;
inline constexpr win::WORD CmdGetUpdating = 10;
inline constexpr win::WORD CmdGetChildPaintPending = 11;
inline constexpr win::WORD CmdParentBgChanged = 12;
inline constexpr win::WORD CmdInvalidateSection = 13;
inline constexpr win::WORD CmdSetAnimated = 14;
inline constexpr win::WORD CmdBeforeRefresh = 16;
inline constexpr win::WORD CmdSetBGChanged = 17;
inline constexpr win::WORD CmdMDIGraphicChild = 18;
inline constexpr win::WORD CmdHasComplexBg = 19;
inline constexpr win::WORD CmdRecheckParentBg = 20;
inline constexpr win::WORD CmdGetBgColor = 21;
inline constexpr win::WORD CmdSetChildPaintPending = 22;
inline constexpr win::WORD CmdPrepareCache = 23;
inline constexpr win::WORD CmdAddControl = 25;
inline constexpr win::WORD CmdGetSkinIndex = 26;
inline constexpr win::WORD CmdQueryContainer = 27;
inline constexpr win::WORD CmdReinitChildren = 28;
inline constexpr win::WORD CmdMouseEnter = 29;
inline constexpr win::WORD CmdMouseLeave = 30;
inline constexpr win::WORD CmdBeginUpdate = 31;
inline constexpr win::WORD CmdEndUpdate = 32;
inline constexpr win::WORD CmdGetBackground = 34;
inline constexpr win::WORD CmdPaintDisabled = 35;
inline constexpr win::WORD CmdGetBgFlags = 36;
inline constexpr win::WORD CmdBeforeScroll = 51;
inline constexpr win::WORD CmdAfterScroll = 52;
inline constexpr win::WORD CmdGetApplication = 60;
inline constexpr win::WORD CmdGetClientOffset = 61;

// WParam of a skin command: MakeLong(argument, code).
constexpr win::WPARAM SkinCommandWParam(win::WORD Code, win::WORD Arg = 0) { return win::MAKEWPARAM(Arg, Code); }
constexpr win::WORD SkinCommandCode(win::WPARAM WParam) { return win::HIWORD(WParam); }
constexpr win::WORD SkinCommandArg(win::WPARAM WParam) { return win::LOWORD(WParam); }

// True for a message that carries a skin command (compares with the variable, never the literal).
inline bool IsSkinCommand(win::UINT Msg) { return Msg == SM_ALPHACMD; }

}  // namespace skin
