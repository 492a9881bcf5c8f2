#include "skin/paint/SkinCommandSenders.h"

#include "classlib/Exceptions.h"
#include "classlib/controls/WinControl.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Colors.h"
#include "platform/window/MessageQueue.h"
#include "skin/data/SkinCommands.h"

namespace skin {

namespace {

constexpr cl::TColor NoColour = 0xFF00FF;

win::WPARAM CheckedWParam(int Command, win::LPARAM LParam) {
  if (Command < 0 || Command > 0xFFFF || LParam < 0) throw cl::ERangeError();
  return SkinCommandWParam(static_cast<win::WORD>(Command));
}

}  // namespace

win::LRESULT SendSkinCommand(win::HWND Wnd, int Command, win::LPARAM LParam) {
  return win::SendMessageA(Wnd, SM_ALPHACMD, CheckedWParam(Command, LParam), LParam);
}

win::LRESULT SendSkinCommandToControl(cl::TControl* Control, int Command, win::LPARAM LParam) {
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

cl::TColor QueryControlColor(cl::TControl* Control) {
  if (!Control) return NoColour;
  if (AskControl(Control, CmdIsHandled) == 1)
    return cl::ColorToRGB(
        static_cast<cl::TColor>(Control->Perform(SM_ALPHACMD, SkinCommandWParam(CmdGetBgColor), NoColour)));
  return cl::ColorToRGB(Control->Color());
}

cl::TColor QueryWindowColor(win::HWND Wnd) {
  if (!Wnd) return NoColour;
  return cl::ColorToRGB(static_cast<cl::TColor>(SendSkinCommand(Wnd, CmdGetBgColor, NoColour)));
}

}  // namespace skin
