/*
 * Paints a caption from back to front: gradient, icon, buttons, then the title in the room that is
 * left. LayoutCaption supplies the rectangles, and an empty one means that the part is absent, so
 * each painter skips it. Colours follow the window's own captionActive flag, not the activation
 * record.
 */
#include "platform/window/ClassicCaption.h"

#include <algorithm>

#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/NonClient.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowState.h"

namespace win::wm {
namespace {

constexpr int kTextGap = 2;  // between the title and the icon, the frame or the buttons

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

HFONT MakeCaptionFont(LONG weight) {
  LOGFONTW lf{};
  // A negative height asks for a character height of 11 units rather than a cell height.
  lf.lfHeight = -11;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  // Seven units are the six letters and the terminator.
  std::copy_n(u"Tahoma", 7, lf.lfFaceName);
  return CreateFontIndirectW(&lf);
}

// Tool windows take the small caption font.
HFONT CaptionFont(bool tool) {
  // Both fonts are made once, on first use, and shared by all captions, so callers must not delete
  // them. They differ only in weight.
  static const HFONT normal = MakeCaptionFont(FW_BOLD);
  static const HFONT small = MakeCaptionFont(FW_NORMAL);
  return tool ? small : normal;
}

void PaintBackground(HDC dc, const RECT& r, bool active) {
  const COLORREF from = GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  const COLORREF to = GetSysColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION);
  const TRIVERTEX vertices[2] = {VertexOf(r.left, r.top, from), VertexOf(r.right, r.bottom, to)};
  // The mesh names vertex 0 as the upper left corner and vertex 1 as the lower right.
  const GRADIENT_RECT mesh{0, 1};
  GradientFill(dc, vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_H);
}

// A window without an icon of its own or of its class shows the standard application icon.
HICON SmallIconOf(const Window& w) {
  // The window's own icons, even the big one, go before those of its class.
  if (w.iconSmall) return w.iconSmall;
  if (w.iconBig) return w.iconBig;
  if (w.cls->iconSmall) return w.cls->iconSmall;
  return w.cls->icon ? w.cls->icon : LoadIconA(nullptr, IDI_APPLICATION);
}

void PaintIcon(const Window& w, HDC dc, const RECT& slot) {
  const HICON icon = SmallIconOf(w);
  if (!icon || IsEmpty(slot)) return;
  const int cx = GetSystemMetrics(SM_CXSMICON), cy = GetSystemMetrics(SM_CYSMICON);
  // Centres the icon: 16 pixels in a slot of 18 start 1 pixel in.
  DrawIconEx(dc, slot.left + (slot.right - slot.left - cx) / 2, slot.top + (slot.bottom - slot.top - cy) / 2, icon, cx,
             cy, 0, nullptr, DI_NORMAL);
}

void PaintTitle(const Window& w, HDC dc, RECT r, bool active) {
  if (w.text.empty() || IsEmpty(r)) return;
  const DcStateSaver saved(dc);
  SelectObject(dc, CaptionFont((w.exStyle & WS_EX_TOOLWINDOW) != 0));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  // DT_NOPREFIX shows an ampersand in the title as it is instead of underlining the next letter.
  DrawTextW(dc, w.text.c_str(), static_cast<int>(w.text.size()), &r,
            DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void PaintButton(const Window& w, HDC dc, RECT r, LRESULT hit, UINT glyph, LRESULT pressed) {
  if (IsEmpty(r)) return;
  UINT state = glyph;
  // Disabled goes before pressed, so a disabled button is never drawn pushed in.
  if (!CaptionButtonEnabled(w, hit))
    state |= DFCS_INACTIVE;
  else if (pressed == hit)
    state |= DFCS_PUSHED;
  DrawFrameControl(dc, &r, DFC_CAPTION, state);
}

}  // namespace

void PaintClassicCaption(const Window& w, HDC dc, LRESULT pressed) {
  const CaptionLayout layout = LayoutCaption(w);
  if (IsEmpty(layout.caption)) return;
  const bool active = w.captionActive;
  PaintBackground(dc, layout.caption, active);
  // The row under the caption belongs to the frame.
  const RECT below{layout.caption.left, layout.caption.bottom, layout.caption.right, layout.caption.bottom + 1};
  FillRect(dc, &below, GetSysColorBrush(COLOR_3DFACE));

  PaintIcon(w, dc, layout.sysMenu);
  PaintButton(w, dc, layout.closeButton, HTCLOSE, DFCS_CAPTIONCLOSE, pressed);
  // A maximised window shows the restore picture, but the button keeps the code HTMAXBUTTON for
  // the enabled and pressed tests.
  PaintButton(w, dc, layout.maxButton, HTMAXBUTTON, (w.style & WS_MAXIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX,
              pressed);
  PaintButton(w, dc, layout.minButton, HTMINBUTTON, (w.style & WS_MINIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN,
              pressed);

  RECT title = layout.caption;
  // With an icon slot ending at 18 the title starts at 20; without one it starts 2 pixels inside
  // the caption. On the right, the leftmost button present sets the limit: buttons starting at
  // 150, 166 and 184 end the title at 148.
  title.left = (IsEmpty(layout.sysMenu) ? layout.caption.left : layout.sysMenu.right) + kTextGap;
  for (const RECT& button : {layout.minButton, layout.maxButton, layout.closeButton})
    if (!IsEmpty(button)) title.right = std::min(title.right, button.left - kTextGap);
  PaintTitle(w, dc, title, active);
}

}  // namespace win::wm
