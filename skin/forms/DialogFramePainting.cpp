// The dialog on the screen: its frame and background copied from the cache.
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/WindowCaption.h"
#include "skin/forms/DialogChildren.h"
#include "skin/forms/acDialogWnd.h"
#include "skin/paint/ChildBroadcasts.h"
#include "skin/paint/sCommonData.h"

namespace skin {

// Copies the cached image to the screen in two parts: PaintNonClient draws the edges through the
// window's DC, PaintBackground the inside through the client's. Both refresh the measures and then
// have the cache prepared, so the first to run after a change does the drawing and the next one
// only copies. The frame paint also rereads the caption and applies a changed region.
void TacDialogWnd::PaintNonClient() {
  RefreshGeometry();
  WndText = GetWindowCaption(Handle);
  if (Provider) InitDialogChildren(*Provider, Handle);
  if (m_regionChanged && !(m_borderKind == bkPopup && (m_wndStyle & win::WS_THICKFRAME))) {
    // Cleared before the call, because setting a region can bring another WM_NCPAINT back here
    // while ApplyRegion is still running.
    m_regionChanged = false;
    ApplyRegion();
  }
  {
    const TAdapterDc windowDc(Handle);
    const win::HDC dc = windowDc.Dc();
    const win::DcStateSaver saved(dc);
    PrepareNonClientCache();
    const win::HDC cache = Cache().Canvas()->Handle();
    const int cacheWidth = Cache().Width(), cacheHeight = Cache().Height();
    if (m_borderKind == bkPopup && (m_wndStyle & win::WS_THICKFRAME)) {
      // A popup with a thick frame gets a border of three pixels, copied as four strips so that
      // the client area between them is not touched.
      win::BitBlt(dc, 0, 0, m_dlgWidth, 3, cache, 0, 0, win::SRCCOPY);
      win::BitBlt(dc, 0, 3, 3, cacheHeight, cache, 0, 3, win::SRCCOPY);
      win::BitBlt(dc, 3, m_dlgHeight - 3, m_dlgWidth - 3, 3, cache, 3, m_dlgHeight - 3, win::SRCCOPY);
      win::BitBlt(dc, cacheWidth - 3, 3, 3, cacheHeight, cache, cacheWidth - 3, 3, win::SRCCOPY);
    } else {
      const int frameW = FrameWidth(), frameH = FrameHeight(), top = TopStripHeight();
      // The sides begin under the caption: a frame of 4 and a caption of 22 give 26. Their height
      // runs past the window's bottom, where the DC clips it.
      const int sideTop = frameH + CaptionHeight() + (win::IsIconic(Handle) ? 1 : 0);
      win::BitBlt(dc, 0, 0, m_dlgWidth, top, cache, 0, 0, win::SRCCOPY);
      win::BitBlt(dc, 0, sideTop, frameW, cacheHeight, cache, 0, sideTop, win::SRCCOPY);
      win::BitBlt(dc, frameW, m_dlgHeight - frameH, m_dlgWidth - frameW, frameH, cache, frameW, m_dlgHeight - frameH,
                  win::SRCCOPY);
      win::BitBlt(dc, cacheWidth - frameW, sideTop, frameW, cacheHeight, cache, cacheWidth - frameW, sideTop,
                  win::SRCCOPY);
    }
  }
  SkinData->SetUpdating(false);
}

void TacDialogWnd::PaintBackground(cl::TMessage& Message) {
  RefreshGeometry();
  // The background is erased often, so the children are set up here only once.
  if (!m_childrenAdapted) {
    if (Provider) InitDialogChildren(*Provider, Handle);
    m_childrenAdapted = true;
  }
  {
    const TAdapterDc target(Handle, reinterpret_cast<win::HDC>(Message.WParam), TAdapterDcArea::Client);
    const win::HDC dc = target.Dc();
    const win::DcStateSaver saved(dc);
    SkinData->SetUpdating(false);
    PrepareNonClientCache();
    // The cache holds the whole window, so the client's 0, 0 is read from inside it, for example
    // from 4, 26.
    win::BitBlt(dc, 0, 0, m_dlgWidth, m_dlgHeight, Cache().Canvas()->Handle(), FrameWidth(), TopStripHeight(),
                win::SRCCOPY);
  }
  RefreshChildWindows(Handle);
  // A result other than zero tells the system that the background is done, which keeps its brush
  // off the skinned image.
  Message.Result = 1;
}

}  // namespace skin
