// The skin commands a foreign dialog answers for itself and for its children.
#include "platform/window/Messages.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/DialogChildren.h"
#include "skin/forms/acDialogWnd.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/sCommonData.h"

namespace skin {

// Carries out the skin's own messages, with the command taken from WParam. Some change the
// dialog's skin data, others report through Message.Result or fill in a query to which LParam
// points. A few cases and unknown commands also go on to TacScrollWnd; the rest end here.
void TacDialogWnd::OnSkinCommand(cl::TMessage& Message) {
  switch (SkinCommandCode(Message.WParam)) {
    case CmdSetNewSkin:
      // The message names the manager whose skin changed; a dialog under another manager ignores
      // it, and its children are not told.
      if (Message.LParam != reinterpret_cast<win::LPARAM>(SkinData->SkinManager())) return;
      // The brush has a colour of the old skin, so it is dropped and OnColorDialog makes a new one
      // when next asked.
      DropBrush();
      SkinData->RefreshSkinIndexes();
      LoadTitleButtonMasks();
      SendToChildren(Handle, Message);
      return;
    case CmdRefresh:
      DropBrush();
      SkinData->RefreshSkinIndexes();
      SkinData->BGChanged = true;
      return;
    case CmdSetUpdating:
      SkinData->SetUpdating(win::LOWORD(Message.WParam) == 1);
      // Marked stale, so that the first paint afterwards builds the image anew.
      if (SkinData->Updating()) SkinData->BGChanged = true;
      return TacScrollWnd::AdapterWndProc(Message);
    case CmdGetUpdating: Message.Result = SkinData->Updating() ? 1 : 0; return;
    case CmdHasComplexBg: {
      const TsGeneralData* section = SkinData->Section();
      Message.Result = section && section->GradientPercent + section->ImagePercent > 0 ? 1 : 0;
      return;
    }
    case CmdGetBgColor: Message.Result = static_cast<win::LRESULT>(GetControlBgColor(*SkinData, false, Handle)); return;
    case CmdReinitChildren:
      if (Provider) InitDialogChildren(*Provider, Handle);
      return TacScrollWnd::AdapterWndProc(Message);
    case CmdGetBackground: {
      auto& query = *reinterpret_cast<BackgroundQuery*>(Message.LParam);
      AnswerBackgroundQuery(*SkinData, query, false, Handle);
      if (query.Kind == BackgroundBitmap && !query.DrawFlag) {
        // The bitmap is the image of the whole window while children count from the client area,
        // so the offsets move by the client's place, for example by 4 and 26.
        query.OffsetX += ClientLeft();
        query.OffsetY += ClientTop();
      }
      return;
    }
    case CmdGetClientOffset:
      Message.Result = win::MAKELONG(static_cast<win::WORD>(ClientLeft()), static_cast<win::WORD>(ClientTop()));
      return;
  }
  TacScrollWnd::AdapterWndProc(Message);
}

}  // namespace skin
