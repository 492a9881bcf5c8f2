// The title buttons' hot and pressed states and their repaint on the screen.
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Metrics.h"
#include "platform/window/Painting.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/TitleButtonGlow.h"
#include "skin/forms/acDialogWnd.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/sCommonData.h"

namespace skin {

// Keeps track of which title button is hot or pressed: m_hotButton holds its hit code, and the
// button's State is 0 for plain, 1 for hot and 2 for pressed. A change first returns the previous
// button to 0 and repaints it, then marks and repaints the new one. RepaintTitleButton works in
// the cache and copies the result to the window. A code without a button gives null here, so
// HTSYSMENU or 0 can be held as hot with nothing to draw.
DialogTitleButton* TacDialogWnd::ButtonOfCode(int Code) {
  switch (Code) {
    case win::HTMINBUTTON: return &m_minButton;
    case win::HTMAXBUTTON: return &m_maxButton;
    case win::HTCLOSE: return &m_closeButton;
    case win::HTHELP: return &m_helpButton;
  }
  return nullptr;
}

void TacDialogWnd::SetHotButton(int Code) {
  if (Code == m_hotButton) return;
  if (DialogTitleButton* previous = ButtonOfCode(m_hotButton)) {
    previous->State = 0;
    RepaintTitleButton(m_hotButton);
  }
  m_hotButton = Code;
  // Moving to another code ends a press: pressed on close and released over minimize, the button
  // gives no command, because OnButtonUp finds this flag false.
  DialogButtonDown = false;
  if (DialogTitleButton* hot = ButtonOfCode(Code)) {
    hot->State = 1;
    RepaintTitleButton(Code);
  }
}

void TacDialogWnd::PressButton(int Code) {
  if (Code != m_hotButton)
    if (DialogTitleButton* previous = ButtonOfCode(m_hotButton)) {
      previous->State = 0;
      RepaintTitleButton(m_hotButton);
    }
  m_hotButton = Code;
  DialogTitleButton* button = ButtonOfCode(Code);
  if (!button) return;
  // A zoomed window has MaximizeEnabled() false, so there the button is shown pressed on the
  // strength of RestoreEnabled().
  if (Code != win::HTMAXBUTTON || MaximizeEnabled() || (win::IsZoomed(Handle) && RestoreEnabled())) button->State = 2;
  DialogButtonDown = true;
  RepaintTitleButton(Code);
}

void TacDialogWnd::RepaintTitleButton(int Code) {
  DialogTitleButton* button = ButtonOfCode(Code);
  const TsLoadedSkin* skin = LoadedSkin();
  if (!button || !skin || !SkinData->CacheBitmap) return;
  // On a narrow bar a button that reaches the icon's place is left alone: with a 16 pixel icon and
  // a frame of 4, one starting at 20 or less.
  if (button->Rect.left <= win::GetSystemMetrics(win::SM_CXSMICON) + FrameHeight()) return;
  cl::TBitmap& cache = Cache();
  const win::HDC cacheDc = cache.Canvas()->Handle();
  const cl::TRect& r = button->Rect;
  // The bare caption is put back first, since the new glyph would otherwise blend with the old
  // one. Strip and cache are matched at their right edges: with a cache of 400 and a strip of 100,
  // a button at 340 is read from 100 - (400 - 340) = 40.
  win::BitBlt(cacheDc, r.left, r.top, r.right - r.left, r.bottom - r.top, m_buttonStrip->Canvas()->Handle(),
              m_buttonStrip->Width() - (cache.Width() - r.left), r.top, win::SRCCOPY);
  int mask = button->MaskIndex;
  bool enabled = true;
  if ((Code == win::HTMAXBUTTON && win::IsZoomed(Handle)) || (Code == win::HTMINBUTTON && win::IsIconic(Handle))) {
    mask = RestoreGlyph();
    enabled = RestoreEnabled();
  } else if (Code == win::HTMAXBUTTON) {
    enabled = MaximizeEnabled();
  } else if (Code == win::HTMINBUTTON) {
    enabled = MinimizeEnabled();
  } else if (Code == win::HTCLOSE) {
    enabled = CloseEnabled();
  }
  // On an inactive window a plain button is faded, but a hot or pressed one is drawn in full; a
  // disabled one is faded in any case.
  const bool faded = !enabled || (!m_isActive && button->State == 0);
  if (const TsMaskData* m = skin->MaskAt(mask))
    DrawMaskImage(&cache, {r.left, r.top}, button->State, faded ? 2 : 1, *m, MakeCacheRef(&cache, 0, 0));
  win::BitBlt(TAdapterDc(Handle).Dc(), r.left, r.top, r.right - r.left, r.bottom - r.top, cacheDc, r.left, r.top,
              win::SRCCOPY);
  win::RECT window{};
  win::GetWindowRect(Handle, &window);
  // The glow takes screen coordinates, while Rect counts from the window's corner: a window at
  // 100, 50 puts a button at 340, 4 on 440, 54.
  UpdateTitleButtonGlow(button->Glow, Code, button->State == 1, *skin, skin->MaskAt(mask),
                        {window.left + r.left, window.top + r.top, window.left + r.right, window.top + r.bottom},
                        SkinData->SkinManager(), Handle);
}

}  // namespace skin
