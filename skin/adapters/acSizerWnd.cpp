/*
 * Draws a size grip from the skin and makes it act as the sizing corner of its dialog. WM_PAINT is
 * handled completely by PaintSizer, while erasing and frame painting are swallowed so that nothing
 * else draws. Mouse messages go through the base class first, except a press the grip itself
 * takes.
 */
#include "skin/adapters/acSizerWnd.h"

#include <algorithm>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Activation.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/SizeGrip.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/sCommonData.h"

namespace skin {
namespace {

constexpr int kNormalMode = 1;

}  // namespace

void TacSizerWnd::AdapterWndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_PAINT: PaintSizer(); return;
    case win::WM_ERASEBKGND:
    case win::WM_NCPAINT: return;
    case win::WM_NCLBUTTONDOWN:
      if (win::SizeFromGrip(Handle, Message.WParam, Message.LParam)) return;
      break;
  }
  TacMainWnd::AdapterWndProc(Message);
  if (Message.Msg == win::WM_NCHITTEST && win::IsWindowEnabled(Handle)) {
    // The grip is for sizing: it is never the hot window of a skinned control.
    if (TsSkinManager* manager = TsSkinManager::DefaultManager()) manager->SetHotWindow(nullptr);
    // Replaces the base's answer, so it has to follow that call; a disabled window keeps what the
    // base said.
    Message.Result = win::SizeGripHitTest(Handle);
  }
}

void TacSizerWnd::PaintSizer() {
  // Refreshes WndSize and ParentPos first, since the bitmap's size and the background's offset
  // below are taken from them.
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  win::PAINTSTRUCT ps;
  win::BeginPaint(Handle, &ps);
  const TAdapterDc dc(Handle, nullptr, TAdapterDcArea::Client);
  const auto picture = NewBitmap24(WndSize.x, WndSize.y);
  const TsLoadedSkin* skin = SkinData->Skin();
  const int grip = skin ? skin->FindGlobalMaskIndex("GRIPIMAGE") : -1;
  // Without a skin or a grip image nothing is drawn, but BeginPaint and EndPaint still validate
  // the window.
  if (skin && skin->IsValidImgIndex(grip)) {
    BackgroundQuery query;
    query.R = {0, 0, WndSize.x, WndSize.y};
    query.OffsetX = ParentPos.x;
    query.OffsetY = ParentPos.y;
    query.DrawFlag = true;
    query.DC = picture->Canvas()->Handle();
    QueryParentBackgroundWnd(query, ParentWnd, true);
    const TsMaskData& mask = skin->ma[static_cast<std::size_t>(grip)];
    // A 20 by 20 window with a 14 by 14 image puts it at (6, 6). In a window 10 wide, x is held at
    // 0 instead of -4.
    const cl::TPoint at{std::max(WndSize.x - MaskImageWidth(mask), 0), std::max(WndSize.y - MaskImageHeight(mask), 0)};
    DrawMaskImage(picture.get(), at, 0, kNormalMode, mask, MakeCacheRef(picture.get(), 0, 0));
    win::BitBlt(dc.Dc(), 0, 0, WndSize.x, WndSize.y, picture->Canvas()->Handle(), 0, 0, win::SRCCOPY);
  }
  win::EndPaint(Handle, &ps);
}

}  // namespace skin
