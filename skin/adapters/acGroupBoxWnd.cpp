/*
 * Composes the box in the cache bitmap and copies it to a DC in one step, whichever message asked
 * for it. The painting messages lead to PaintGroupBox, which takes the geometry, lets PrepareCache
 * build background, frame and caption, and then blits around the child windows. The order inside
 * PrepareCache matters: CaptionRect measures with the cache canvas's font, and the frame's top
 * edge depends on the caption's height. ForeignDialog decides which messages paint and whether the
 * inside of the frame is clipped away.
 */
#include "skin/adapters/acGroupBoxWnd.h"

#include <algorithm>

#include "classlib/controls/Control.h"
#include "classlib/controls/WinControl.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/Text.h"
#include "platform/system/CodePage.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/WindowCaption.h"
#include "skin/adapters/WindowFont.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/CacheBlits.h"
#include "skin/paint/ChildBroadcasts.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/ControlText.h"
#include "skin/paint/GraphicChildren.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/sCommonData.h"

namespace skin {

void TacGroupBoxWnd::AdapterWndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_NCPAINT:
      // Outside a foreign dialog the base handles the non-client area, and the box is drawn in
      // WM_PAINT.
      if (!ForeignDialog) break;
      PaintForeignFrame();
      Message.Result = 1;
      return;
    case win::WM_PAINT:
      // In a foreign dialog the platform's box would draw its caption over the skinned one, on the
      // plain face its dialog gives it.
      if (ForeignDialog)
        PaintForeignFrame();
      else
        PaintGroupBox(Message);
      Message.Result = 0;
      return;
    case win::WM_ERASEBKGND:
      if (ForeignDialog) break;
      // Claims the erasing as done, because the blit in WM_PAINT covers the background too and an
      // erase before it would flicker.
      Message.Result = 1;
      return;
    case win::WM_PRINT:
      if (ForeignDialog) break;
      SkinData->BGChanged = true;
      // This value, together with the DC in WParam, is how PaintGroupBox recognises printing; it
      // replaces the print flags the message came with.
      Message.LParam = 1;
      PaintGroupBox(Message);
      return;
    case win::WM_SETTEXT: OnSetText(Message); return;
    case win::WM_PARENTNOTIFY:
      TacMainWnd::AdapterWndProc(Message);
      // The low word tells which event the parent is notified of. A child created later is given
      // its adapter here, after the base has seen the message.
      if (win::LOWORD(Message.WParam) == win::WM_CREATE) AddToAdapter(SkinData->OwnerControl);
      return;
    default:
      if (IsSkinCommand(Message.Msg)) return OnSkinCommand(Message);
  }
  TacMainWnd::AdapterWndProc(Message);
}

void TacGroupBoxWnd::OnSkinCommand(cl::TMessage& Message) {
  switch (SkinCommandCode(Message.WParam)) {
    // A container query is answered with the height the caption takes at the top.
    case CmdQueryContainer: Message.Result = RectHeight(CaptionRect()); return;
    case CmdRemoveSkin:
      // Without the skin the control no longer covers its whole area itself, so the opaque style
      // is taken off before the base removes the skin.
      if (cl::TControl* owner = SkinData->OwnerControl) owner->SetControlStyle(owner->ControlStyle() & ~cl::csOpaque);
      break;
  }
  TacMainWnd::AdapterWndProc(Message);
}

void TacGroupBoxWnd::OnSetText(cl::TMessage& Message) {
  // The base hands the text to the box once; the new caption is then drawn.
  TacMainWnd::AdapterWndProc(Message);
  // The cache still holds the old caption; marking it changed has it built anew. RDW_FRAME also
  // brings a WM_NCPAINT, which is where a foreign dialog's box draws.
  SkinData->BGChanged = true;
  win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME);
}

cl::TRect TacGroupBoxWnd::CaptionRect() {
  const std::string text = win::WideToAnsi(WndText);
  win::RECT measured{};
  win::DrawTextA(Cache().Canvas()->Handle(), text.c_str(), static_cast<int>(text.size()), &measured,
                 win::DT_CALCRECT | win::DT_CENTER);
  // 8 pixels are added to the width and 2 to the height, which is at least 4 before that. A text
  // of 40 by 13 gives {6, 0, 54, 15}. A caption too wide for the box ends one pixel inside its
  // right edge.
  cl::TRect r{6, 0, 6 + RectWidth(measured) + 8, std::max(4, RectHeight(measured)) + 2};
  if (r.right > WndSize.x) r.right = WndSize.x - 1;
  return r;
}

void TacGroupBoxWnd::PaintForeignFrame() {
  // WParam 0 makes PaintGroupBox draw to the window's own DC.
  cl::TMessage frame{win::WM_NCPAINT, 0, 0, 0};
  PaintGroupBox(frame);
}

void TacGroupBoxWnd::PaintGroupBox(cl::TMessage& Message) {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  win::PAINTSTRUCT ps;
  // Called even when nothing is drawn, because it validates the update region; otherwise the
  // platform would keep sending WM_PAINT.
  win::BeginPaint(Handle, &ps);
  if (!RefreshUpdating()) {
    const bool printing = Message.WParam != 0 && Message.LParam == 1;
    const TAdapterDc adapterDc(Handle, printing ? reinterpret_cast<win::HDC>(Message.WParam) : nullptr);
    const win::HDC dc = adapterDc.Dc();
    // Has to run before the clipping below, whose CaptionRect call measures with the font set
    // here.
    PrepareCache();
    const TsSkinManager* manager = TsSkinManager::DefaultManager();
    const int border = SkinData->BorderIndex;
    if (ForeignDialog && manager && manager->Skin().IsValidImgIndex(border)) {
      // The inside of the frame is the dialog's to paint.
      const TsLoadedSkin& skin = manager->Skin();
      win::ExcludeClipRect(dc, skin.GetMaskMarginLeft(border), RectHeight(CaptionRect()),
                           WndSize.x - skin.GetMaskMarginRight(border), WndSize.y - skin.GetMaskMarginBottom(border));
    }
    const cl::TRect all{0, 0, WndSize.x, WndSize.y};
    BlitCacheExcludingWindows(Handle, *SkinData, all, all, dc, false, 0, 0);
    // Graphic children have no window of their own, so the box must draw them. The cast gives nil
    // for a box without a windowed owner control, and the step is skipped.
    if (auto* owner = dynamic_cast<cl::TWinControl*>(SkinData->OwnerControl)) PaintGraphicChildren(dc, owner, {0, 0});
    RefreshChildWindows(Handle);
  }
  win::EndPaint(Handle, &ps);
}

void TacGroupBoxWnd::PrepareCache() {
  SkinData->PrepareCacheBitmap();
  Cache().SetSize(WndSize.x, WndSize.y);
  TakeAdapterFont(*Cache().Canvas()->Font(), *SkinData, Handle);
  const cl::TRect c = CaptionRect();
  // The frame begins halfway down the caption, so the strip above it has to show the parent. The
  // copy spans the full width down to the caption's bottom.
  CopyParentBackground(Cache(), ParentWnd, ParentPos, {0, 0, WndSize.x, c.bottom});
  BackgroundQuery query;
  QueryParentBackgroundWnd(query, ParentWnd, false);
  CacheRef parent;
  BackgroundToCacheRef(query, parent);
  // The frame starts at the middle of the caption.
  const int top = RectHeight(c) / 2;
  PaintControlItem(*SkinData, parent, true, 0, {0, top, WndSize.x, WndSize.y}, {ParentPos.x, ParentPos.y + top},
                   &Cache(), false);
  if (!WndText.empty()) DrawCaption(c);
  SkinData->BGChanged = false;
}

void TacGroupBoxWnd::DrawCaption(const cl::TRect& C) {
  // The frame line does not run through the text.
  CopyParentBackground(Cache(), ParentWnd, ParentPos, C);
  cl::TCanvas& canvas = *Cache().Canvas();
  // The text is drawn without a filled background, which would cover the parent's picture just
  // copied.
  canvas.Brush()->SetStyle(cl::bsClear);
  DrawControlText(&canvas, win::WideToAnsi(WndText).c_str(), true, C,
                  win::DT_SINGLELINE | win::DT_VCENTER | win::DT_CENTER, *SkinData, false);
}

}  // namespace skin
