/*
 * Shows the parent's skinned background in the panel when the window is asked to erase itself and
 * swallows non-client painting; other messages go on to the base adapter.
 */
#include "skin/adapters/acTransPanelWnd.h"

#include "platform/Api.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/CacheBlits.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/sCommonData.h"

namespace skin {

void TacTransPanelWnd::AdapterWndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_ERASEBKGND:
      PaintParentBg();
      Message.Result = 1;
      return;
    case win::WM_NCPAINT: Message.Result = 0; return;
    default: TacMainWnd::AdapterWndProc(Message);
  }
}

void TacTransPanelWnd::PaintParentBg() {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  win::PAINTSTRUCT ps;
  win::BeginPaint(Handle, &ps);
  {
    const TAdapterDc dc(Handle);
    // Marking the cache stale on each erase makes the command below rebuild it, so a change in the
    // parent's background is picked up.
    SkinData->BGChanged = true;
    // The base procedure paints the section over the parent's background into the cache.
    SendSkinCommand(Handle, CmdPrepareCache, 0);
    // The whole window is copied, child windows excluded.
    const cl::TRect all{0, 0, WndSize.x, WndSize.y};
    BlitCacheExcludingWindows(Handle, *SkinData, all, all, dc.Dc(), false, 0, 0);
  }
  win::EndPaint(Handle, &ps);
}

}  // namespace skin
