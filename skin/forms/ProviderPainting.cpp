// Caption and border painting of a skinned form: the window image in the cache bitmap, the single
// caption-button repaint, the copy to the window and the client area.
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "platform/gdi/DcStateSaver.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinStateTests.h"

namespace skin {

void TsSkinProvider::PaintNonClient() {
  // Whatever way this paint ends, the region change it closes is over: WM_WINDOWPOSCHANGING is
  // dropped while the flag is set. The one exception: a region applied with a redraw hands the flag
  // to the paint the redraw brings.
  bool handedOver = false;
  win::ScopeGuard regionDone([&] {
    if (!handedOver) m_regionChanging = false;
  });
  if (!m_drawNonClientArea || MDIChildMaxAtCreate() || HiddenBehindMaximizedSibling()) return;
  if (!m_menuBarRefreshed) m_menuBarRefreshed = RefreshMenuBar();
  if (!m_regionChanging && m_rgnChanged && (IsBorderedForm() || IsIconic())) {
    BuildBorderRegionRects();
    m_rgnChanged = false;
    const bool showing = (m_form->FormState() & cl::fsShowing) && m_form->Position() != cl::poDefault;
    if (!(showing && !IsMaximized())) {
      ApplyFormRegion(true);
      handedOver = true;
      return;
    }
    ApplyFormRegion(false);
  }
  m_skinData->SetUpdating(false);
  PaintFormNonClientOnWindow();
}

void TsSkinProvider::PaintFormNonClientOnWindow() {
  const win::HWND wnd = m_form->Handle();
  const win::HDC dc = win::GetWindowDC(wnd);
  win::ScopeGuard release([&] { win::ReleaseDC(wnd, dc); });
  win::DcStateSaver state(dc);
  PaintFormNonClient(dc);
}

void TsSkinProvider::PaintFormNonClient(win::HDC DC) {
  if (m_skinData->BGChanged || !NeedsSkinPaint(m_skinData.get())) {
    PaintCaptionBar();
    m_skinData->BGChanged = false;
    m_skinData->SetUpdating(false);
  }
  cl::TBitmap* cache = m_skinData->CacheBitmap.get();
  if (!cache || cache->Empty()) return;
  FollowMenuLineCues(*cache);
  const win::HDC source = cache->Canvas()->Handle();
  const int width = m_form->Width(), height = m_form->Height();
  const int top = NonClientTopHeight(), side = SysBorderWidth(), bottom = FrameThickness();
  win::BitBlt(DC, 0, 0, width, top, source, 0, 0, win::SRCCOPY);
  PaintOpenedMenuItem(DC);
  // An MDI child's menu shows on its parent's menu line: its side strips start under the caption.
  const int menuLine = HasVisibleMenu() ? MenuLineCount() * MenuRowHeight() : 0;
  const int y = SysBorderHeight() + CaptionHeight() + (IsIconic() ? 1 : 0) + menuLine;
  win::BitBlt(DC, 0, y, side, height - y - bottom, source, 0, y, win::SRCCOPY);
  win::BitBlt(DC, width - side, y, side, height - y - bottom, source, width - side, y, win::SRCCOPY);
  win::BitBlt(DC, 0, height - bottom, width, bottom, source, 0, height - bottom, win::SRCCOPY);
}

}  // namespace skin
