#pragma once
// The skin library's own message boxes: a kind and a set of buttons become a standard message box
// with a caption chosen by the kind. The box is a dialog like any other, so the skinning hook dresses
// it and moves it to MessageBoxLeft/MessageBoxTop when a position is asked for.
#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace skin {

enum class MessageKind : std::uint8_t { Warning, Error, Information, Confirmation, Custom };

// A set of buttons; bits outside these are ignored.
using MessageButtons = std::uint16_t;
namespace MessageButton {
inline constexpr MessageButtons Yes = 0x0001;
inline constexpr MessageButtons No = 0x0002;
inline constexpr MessageButtons OK = 0x0004;
inline constexpr MessageButtons Cancel = 0x0008;
inline constexpr MessageButtons Abort = 0x0010;
inline constexpr MessageButtons Retry = 0x0020;
inline constexpr MessageButtons Ignore = 0x0040;
inline constexpr MessageButtons Help = 0x0400;
}  // namespace MessageButton

// Screen position of the next box, -1 for none; set only while a box is up.
extern int MessageBoxLeft;
extern int MessageBoxTop;

// The caption a kind gives when none is passed ("Warning", ... and none for Custom).
const char* MessageKindCaption(MessageKind Kind);
// The platform's message-box flags for a kind and a set of buttons.
win::UINT MessageBoxFlags(MessageKind Kind, MessageButtons Buttons);

// Both answer what the platform answers (IDOK, IDCANCEL, ...; 0 when no box could be shown). The help
// context and help file are accepted and not used.
int ShowSkinMessageBox(const std::string& Msg, MessageKind Kind, MessageButtons Buttons, int HelpContext);
int ShowSkinMessageBoxAt(const std::string& Caption, const std::string& Msg, MessageKind Kind, MessageButtons Buttons,
                         int HelpContext, int Left, int Top, const std::string& HelpFileName);

void ShowWarning(const std::string& Msg);
void ShowError(const std::string& Msg);

}  // namespace skin
