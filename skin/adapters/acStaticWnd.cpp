/*
 * Paints a static text in its erase message and reduces WM_PAINT to validation, so a change of
 * look must invalidate with erasing or it will not show. Text changes and moves do so after
 * marking the cached background as changed. PaintStatic builds background and content in the cache
 * and copies it to the window in one step. Derived classes can replace the content through
 * PaintContent and still draw with PaintText.
 */
#include "skin/adapters/acStaticWnd.h"

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/system/CodePage.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/StaticLook.h"
#include "skin/adapters/WindowCaption.h"
#include "skin/adapters/WindowFont.h"
#include "skin/adapters/WindowState.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/ControlText.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/sCommonData.h"

namespace skin {

void TacStaticWnd::AdapterWndProc(cl::TMessage& Message) {
  const auto exStyle = static_cast<win::DWORD>(win::GetWindowLongA(Handle, win::GWL_EXSTYLE));
  // A static that keeps its own look still lets its adapter go when the window ends.
  const bool ending = Message.Msg == win::WM_DESTROY || Message.Msg == win::WM_NCDESTROY;
  // The styles are read again for each message, so a static whose style changes later switches
  // between its own look and the skinned one.
  if (StaticKeepsOwnLook(Style(), exStyle) && !ending) return PassOn(Message);
  switch (Message.Msg) {
    case win::WM_ERASEBKGND: OnEraseBackground(Message); return;
    case win::WM_PAINT: {
      win::PAINTSTRUCT ps;
      win::BeginPaint(Handle, &ps);
      win::EndPaint(Handle, &ps);
      return;
    }
    case win::WM_SETTEXT: OnSetText(Message); return;
    case win::WM_MOVE: OnMove(Message); return;
    default: TacMainWnd::AdapterWndProc(Message);
  }
}

void TacStaticWnd::OnEraseBackground(cl::TMessage& Message) {
  if (!win::IsWindowVisible(Handle)) return TacMainWnd::AdapterWndProc(Message);
  PaintStatic(Message);
  // A nonzero result tells the system that the background has been erased.
  Message.Result = 1;
}

void TacStaticWnd::OnSetText(cl::TMessage& Message) {
  // The window must take the new text first, because the caption is read back from it; the other
  // order would cache the old one.
  PassOn(Message);
  WndText = GetWindowCaption(Handle);
  SkinData->BGChanged = true;
  win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE);
}

void TacStaticWnd::OnMove(cl::TMessage& Message) {
  // The picture includes the parent's background, and a new position lies over another piece of
  // it.
  SkinData->BGChanged = true;
  PassOn(Message);
  win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME);
}

void TacStaticWnd::PaintStatic(cl::TMessage& Message) {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  const TAdapterDc adapterDc(Handle, reinterpret_cast<win::HDC>(Message.WParam), TAdapterDcArea::Client);
  const win::HDC dc = adapterDc.Dc();
  {
    // The inner block ends before the copy, so the DC is back in its saved state when BitBlt uses
    // it.
    const win::DcStateSaver saved(dc);
    SkinData->BGChanged = true;
    SkinData->PrepareCacheBitmap();
    Cache().SetSize(WndSize.x, WndSize.y);
    // The base answers by painting the section over the parent's background into the cache.
    SendSkinCommand(Handle, CmdPrepareCache, 0);
    // Follows the prepare command, which would otherwise paint the background over the text.
    PaintContent();
  }
  win::BitBlt(dc, 0, 0, WndSize.x, WndSize.y, Cache().Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

void TacStaticWnd::PaintContent() { PaintText(win::WideToAnsi(WndText)); }

void TacStaticWnd::PaintText(const std::string& Text) {
  cl::TCanvas& canvas = *Cache().Canvas();
  // A clear brush lets the text stand on the skinned background without a filled box behind it.
  canvas.Brush()->SetStyle(cl::bsClear);
  canvas.Font()->SetHandle(MessageFont());
  const win::DWORD style = Style();
  DrawControlText(&canvas, Text.c_str(), true, StaticTextRect(style, WndSize), StaticTextFlags(style), *SkinData,
                  false);
}

}  // namespace skin
