/*
 * Packs a skin command into SM_ALPHACMD and sends it to a window, or to a control through its
 * window or Perform, with the range check ahead of the send. The colour queries build on this:
 * ColorAnswer packs a colour for the reply, and ReadColorAnswer tells such a reply from a plain 0.
 * QueryControlColor and QueryWindowColor repeat the question up the parent chain until a level
 * gives a real colour or no answer.
 */
#include "skin/paint/SkinCommandSenders.h"

#include <cstdint>

#include "classlib/Exceptions.h"
#include "classlib/controls/WinControl.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Colors.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Window.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sMaskData.h"

namespace skin {

namespace {

// Bit 32 lies just above the 32 bits of a colour, so black is answered as 0x100000000 and not as
// 0.
constexpr std::uint64_t AnsweredFlag = std::uint64_t{1} << 32;

win::WPARAM CheckedWParam(int Command, win::LPARAM LParam) {
  if (Command < 0 || Command > 0xFFFF || LParam < 0) throw cl::ERangeError();
  return SkinCommandWParam(static_cast<win::WORD>(Command));
}

}  // namespace

win::LRESULT SendSkinCommand(win::HWND Wnd, int Command, win::LPARAM LParam) {
  return win::SendMessageA(Wnd, SM_ALPHACMD, CheckedWParam(Command, LParam), LParam);
}

win::LRESULT SendSkinCommandToControl(cl::TControl* Control, int Command, win::LPARAM LParam) {
  // Checked before the nil test, so a command out of range raises even when there is no control.
  const win::WPARAM wParam = CheckedWParam(Command, LParam);
  if (!Control) return 0;
  if (auto* windowed = dynamic_cast<cl::TWinControl*>(Control)) {
    if (windowed->HasState(cl::csDestroying) || !windowed->HandleAllocated()) return 0;
    return win::SendMessageA(windowed->Handle(), SM_ALPHACMD, wParam, LParam);
  }
  return Control->Perform(SM_ALPHACMD, wParam, LParam);
}

win::LRESULT AskControl(cl::TControl* Control, int Command) { return SendSkinCommandToControl(Control, Command, 0); }

bool WindowAnswersOne(win::HWND Wnd, int Command) { return SendSkinCommand(Wnd, Command, 0) == 1; }

void AddToAdapter(cl::TControl* Control) {
  if (!Control || Control->HasState(cl::csLoading | cl::csDesigning)) return;
  cl::TCustomForm* form = cl::GetParentForm(Control);
  if (!form) return;
  SendSkinCommand(form->Handle(), CmdAddControl, reinterpret_cast<win::LPARAM>(Control));
}

win::LRESULT ColorAnswer(cl::TColor Colour) {
  // The cast to 32 bits unsigned keeps a negative colour value from spreading its sign into the
  // upper half, where the flag is.
  return static_cast<win::LRESULT>(AnsweredFlag | static_cast<std::uint32_t>(Colour));
}

std::optional<cl::TColor> ReadColorAnswer(win::LRESULT Result) {
  const auto bits = static_cast<std::uint64_t>(Result);
  if (!(bits & AnsweredFlag)) return std::nullopt;
  return static_cast<cl::TColor>(static_cast<std::uint32_t>(bits));
}

cl::TColor QueryControlColor(cl::TControl* Control) {
  for (cl::TControl* c = Control; c; c = c->Parent()) {
    const std::optional<cl::TColor> answer = ReadColorAnswer(AskControl(c, CmdGetBgColor));
    if (!answer) return cl::ColorToRGB(c->Color());
    // The key colour means see-through, so the loop goes on to the parent; the first other answer
    // ends it.
    if (*answer != TransparentKeyColor) return cl::ColorToRGB(*answer);
  }
  return TransparentKeyColor;
}

cl::TColor QueryWindowColor(win::HWND Wnd) {
  for (win::HWND w = Wnd; w; w = win::GetParent(w)) {
    const std::optional<cl::TColor> answer = ReadColorAnswer(SendSkinCommand(w, CmdGetBgColor, 0));
    if (!answer) return cl::ColorToRGB(cl::clBtnFace);
    if (*answer != TransparentKeyColor) return cl::ColorToRGB(*answer);
  }
  return TransparentKeyColor;
}

}  // namespace skin
