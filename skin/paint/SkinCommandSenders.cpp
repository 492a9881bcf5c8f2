#include "skin/paint/SkinCommandSenders.h"

#include "classlib/Exceptions.h"
#include "classlib/controls/WinControl.h"
#include "classlib/graphics/Colors.h"
#include "platform/window/MessageQueue.h"
#include "skin/data/SkinCommands.h"

namespace skin {

win::LRESULT SendSkinCommandToControl(cl::TControl* Control, int Command, win::LPARAM LParam) {
  if (Command < 0 || Command > 0xFFFF || LParam < 0) throw cl::ERangeError();
  if (!Control) return 0;
  const win::WPARAM wParam = SkinCommandWParam(static_cast<win::WORD>(Command));
  if (auto* windowed = dynamic_cast<cl::TWinControl*>(Control)) {
    if (windowed->HasState(cl::csDestroying) || !windowed->HandleAllocated()) return 0;
    return win::SendMessageA(windowed->Handle(), SM_ALPHACMD, wParam, LParam);
  }
  return Control->Perform(SM_ALPHACMD, wParam, LParam);
}

win::LRESULT AskControl(cl::TControl* Control, int Command) { return SendSkinCommandToControl(Control, Command, 0); }

cl::TColor QueryControlColor(cl::TControl* Control) {
  constexpr cl::TColor none = 0xFF00FF;
  if (!Control) return none;
  if (AskControl(Control, CmdIsHandled) == 1)
    return cl::ColorToRGB(static_cast<cl::TColor>(Control->Perform(SM_ALPHACMD, SkinCommandWParam(CmdGetBgColor), none)));
  return cl::ColorToRGB(Control->Color());
}

}  // namespace skin
