/*
 * Answers an MDI client window's messages, painting it from the form's cached image while the skin
 * is on. AdapterWndProc sends paint and arrange messages to their handlers, which finish them
 * there; what is left goes to the base class and then to AfterDefault for follow-up work. The
 * paint methods measure the client anew each time and share the image in ProviderSkinData.
 * PaintMDIBackground has that image built when it is missing or outdated, while PaintMDIEdge uses
 * what is already there.
 */
#include "skin/adapters/acMDIWnd.h"

#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/mdi/Mdi.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/MDIFrameLink.h"
#include "skin/adapters/ScrollBarInput.h"
#include "skin/adapters/ScrollBarPainting.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/ControlTree.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {
constexpr int ClientEdgeWidth = 2;
}

// Both rectangles are window rectangles in screen coordinates, so the size includes the client's
// edge and scroll bars. A form at (100, 100) and a client from (108, 150) to (508, 450) give X 8,
// Y 50, W 400, H 300. Without a form handle the position is the screen position.
TacMDIWnd::Geometry TacMDIWnd::ClientGeometry() const {
  win::RECT form{0, 0, 0, 0}, client{0, 0, 0, 0};
  if (Form && Form->HandleAllocated()) win::GetWindowRect(Form->Handle(), &form);
  win::GetWindowRect(Handle, &client);
  const bool edge = (win::GetWindowLongA(Handle, win::GWL_EXSTYLE) & win::WS_EX_CLIENTEDGE) != 0;
  return {client.left - form.left, client.top - form.top, client.right - client.left, client.bottom - client.top,
          edge ? ClientEdgeWidth : 0};
}

bool TacMDIWnd::MaximizedChild() const {
  cl::TCustomForm* child = Form ? Form->ActiveMDIChild() : nullptr;
  return child && child->WindowState() == cl::wsMaximized;
}

bool TacMDIWnd::Skinned() const { return ProviderSkinData && IsSkinned(ProviderSkinData, false); }

void TacMDIWnd::AdjustBackgroundOffset(BackgroundQuery& Query) const {
  const Geometry g = ClientGeometry();
  Query.OffsetX = g.X;
  Query.OffsetY = g.Y;
}

void TacMDIWnd::PaintMDIBackground(win::HDC DC, bool InFormCoords) {
  if (!SkinProvider || !Form || SkinProvider->FrameInAnimation()) return;
  const Geometry g = ClientGeometry();
  const cl::TPoint scrolled = SkinProvider->FrameScrollPos();
  // The client starts after the form's aligned controls, moved back by the scroll position: 40
  // pixels of top-aligned controls scrolled by 10 give a top of 30.
  const int top = SumAlignedSizes(Form, cl::alTop, true) - scrolled.y;
  const int left = SumAlignedSizes(Form, cl::alLeft, true) - scrolled.x;
  if (!NeedsSkinPaint(ProviderSkinData)) {
    FillRectColor(DC, {0, 0, g.W, g.H}, SkinProvider->FrameColor());
    return;
  }
  // Building the image can still leave no bitmap, so it is tested again before its canvas is used.
  if (!ProviderSkinData->CacheBitmap || ProviderSkinData->BGChanged) SkinProvider->PaintFrameImage();
  if (!ProviderSkinData->CacheBitmap) return;
  const win::HDC image = ProviderSkinData->CacheBitmap->Canvas()->Handle();
  // A client DC starts inside the edge, while g.X and g.Y name the window's outer corner in the
  // image. Drawing at -Edge makes up for that: with an edge of 2, image pixel (X + 2, Y + 2) lands
  // on client pixel (0, 0).
  if (InFormCoords)
    win::BitBlt(DC, left + g.Edge, top + g.Edge, g.W, g.H, image, g.X, g.Y, win::SRCCOPY);
  else
    win::BitBlt(DC, -g.Edge, -g.Edge, g.W, g.H, image, g.X, g.Y, win::SRCCOPY);
}

// The window DC starts at the window's outer corner, so the strips need no shift against the
// image. When no skin painting is needed, a plain frame as thick as the form's border is filled
// instead.
void TacMDIWnd::PaintMDIEdge(win::HDC DC) {
  if (!SkinProvider || !ProviderSkinData || !ProviderSkinData->CacheBitmap) return;
  const Geometry g = ClientGeometry();
  if (NeedsSkinPaint(ProviderSkinData)) {
    BlitFrameStrips(DC, 0, 0, g.W, g.H, ProviderSkinData->CacheBitmap->Canvas()->Handle(), g.X, g.Y, ClientEdgeWidth);
  } else {
    const int b = SkinProvider->FrameBorderHeight();
    FillFrameColor(DC, {0, 0, g.W, g.H}, b, b, b, b, SkinProvider->FrameColor());
  }
}

// The edge goes first and the scroll bars over it. With a maximized child or during a skin change
// the message is answered without any drawing.
void TacMDIWnd::OnNcPaint(cl::TMessage& Message) {
  if (MaximizedChild() || SkinChangeAnimating()) {
    Message.Result = 1;
    return;
  }
  const win::HDC dc = win::GetWindowDC(Handle);
  PaintMDIEdge(dc);
  PaintScrollBars(*this, Handle, dc, -1);
  Message.Result = 0;
  win::ReleaseDC(Handle, dc);
}

void TacMDIWnd::OnEraseBkgnd(cl::TMessage& Message) {
  if (SkinChangeAnimating()) {
    // Zero tells Windows the background is still unerased, so the next paint asks for it again.
    // The maximized case below answers 1, which ends the matter.
    Message.Result = 0;
    return;
  }
  Message.Result = 1;
  if (MaximizedChild()) return;
  const auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  // The DC belongs to the sender, so its state is put back on return.
  const win::DcStateSaver saved(dc);
  PaintMDIBackground(dc, false);
}

void TacMDIWnd::OnPrint(cl::TMessage& Message) {
  Message.Result = 0;
  if (MaximizedChild()) return;
  const auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  const win::DcStateSaver saved(dc);
  PaintScrollBars(*this, Handle, dc, -1);
  PaintMDIBackground(dc, true);
}

void TacMDIWnd::OnArrange(cl::TMessage& Message) {
  // The children must have their new places before the provider is told of them.
  PassOn(Message);
  if (!SkinProvider) return;
  SkinProvider->ChildrenArranged();
  // The active child's caption shows no system menu of its own while the form's skin draws it.
  if (Form && Form->FormStyle() == cl::fsMDIForm)
    if (cl::TCustomForm* child = Form->ActiveMDIChild()) {
      const win::LONG style = win::GetWindowLongA(child->Handle(), win::GWL_STYLE);
      win::SetWindowLongA(child->Handle(), win::GWL_STYLE, style & ~static_cast<win::LONG>(win::WS_SYSMENU));
    }
  win::InvalidateRect(Handle, nullptr, win::TRUE);
  if (Form && Form->ClientHandle())
    win::RedrawWindow(Form->ClientHandle(), nullptr, nullptr,
                      win::RDW_INVALIDATE | win::RDW_ALLCHILDREN | win::RDW_FRAME);
  SkinProvider->UpdateFrameSystemMenu();
}

void TacMDIWnd::AdapterWndProc(cl::TMessage& Message) {
  // Handled before anything else and never passed on, even when there is no form to forward it to.
  if (IsSkinCommand(Message.Msg) && SkinCommandCode(Message.WParam) == CmdChildPaint) {
    if (Form) SendSkinCommandToControl(Form, CmdChildPaint, 0);
    return;
  }
  const bool skinned = Skinned();
  switch (Message.Msg) {
    case win::WM_NCPAINT:
      if (!skinned) break;
      return OnNcPaint(Message);
    case win::WM_PAINT:
      // Without a BeginPaint the update region stays invalid, so the paint comes back once the
      // animation is over.
      if (SkinChangeAnimating()) return;
      break;
    case win::WM_ERASEBKGND:
      if (!skinned || !Message.WParam) break;
      return OnEraseBkgnd(Message);
    case win::WM_WINDOWPOSCHANGING:
    case win::WM_WINDOWPOSCHANGED:
      // The form image depends on where the client lies only if the skin has this section. The
      // message still goes on to the base class.
      if (SkinProvider && ProviderSkinData && ProviderSkinData->SkinManager() &&
          ProviderSkinData->SkinManager()->Skin().FindSectionIndex("MDIAREA") >= 0)
        SkinProvider->FrameImageStale();
      break;
    case win::WM_STYLECHANGED:
      // The default handling runs first, so the main form is refreshed against the style already
      // in force. Returning here skips the base class and AfterDefault.
      PassOn(Message);
      if (TacMDIMainLink* main = MDIMainLink()) main->RefreshMainForm();
      return;
    case win::WM_MDITILE:
    case win::WM_MDICASCADE: return OnArrange(Message);
    case win::WM_MDISETMENU:
      PassOn(Message);
      if (TacMDIMainLink* main = MDIMainLink()) main->MainMenuChanged();
      return;
    case win::WM_PRINT:
      if (!skinned || !Message.WParam) break;
      return OnPrint(Message);
  }
  TacBaseWnd::AdapterWndProc(Message);
  AfterDefault(Message);
}

void TacMDIWnd::AfterDefault(cl::TMessage& Message) {
  // Handling the message may have ended with the adapter let go, and then the window is no longer
  // its concern.
  if (Detached) return;
  if (IsSkinCommand(Message.Msg)) {
    switch (SkinCommandCode(Message.WParam)) {
      case CmdBeforeScroll:
        win::SendMessageA(Handle, win::WM_SETREDRAW, 0, 0);
        // The client moves its children by the thumb's position minus its own: the bars must leave
        // its position alone and hand the new one over in the scroll message.
        Message.Result = 1;
        return;
      case CmdAfterScroll:
        win::SendMessageA(Handle, win::WM_SETREDRAW, 1, 0);
        // While the thumb is still being dragged, drawing is back on but the costly full redraw
        // waits for a later scroll message with another code.
        if (win::LOWORD(static_cast<win::DWORD_PTR>(Message.LParam)) == win::SB_THUMBTRACK) return;
        // Turning redraw on again paints nothing by itself, so the client, its frame and its
        // children are redrawn at once.
        win::RedrawWindow(
            Handle, nullptr, nullptr,
            win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW | win::RDW_FRAME);
        UpdateScrollBars(*this, false);
        win::ReleaseCapture();
        return;
    }
    return;
  }
  switch (Message.Msg) {
    case win::WM_MDICALCCHILDSCROLL:
    case win::WM_PARENTNOTIFY: {
      const auto style = static_cast<win::DWORD>(win::GetWindowLongA(Handle, win::GWL_STYLE));
      // Windows shows or hides the client's bars by changing these style bits, so the skinned bars
      // copy them before they are updated. Either bar may be absent.
      if (VertBar) VertBar->BarVisible = (style & win::WS_VSCROLL) != 0;
      if (HorzBar) HorzBar->BarVisible = (style & win::WS_HSCROLL) != 0;
      UpdateScrollBars(*this, true);
      return;
    }
    case win::WM_MDIREFRESHMENU:
      if (SkinProvider) SkinProvider->RepaintFrame();
      return;
  }
}

}  // namespace skin
