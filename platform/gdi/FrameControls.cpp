// The classic faces of caption buttons, scroll arrows, push buttons, check boxes and radio buttons.
#include <algorithm>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/SysColors.h"

namespace win {
namespace {

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
RECT Inset(const RECT& r, int d) { return RECT{r.left + d, r.top + d, r.right - d, r.bottom - d}; }

void Fill(HDC dc, int left, int top, int right, int bottom, int colour) {
  const RECT r{left, top, right, bottom};
  FillRect(dc, &r, GetSysColorBrush(colour));
}

// A raised face, or a flat one in a shadow frame while pushed.
void PushFace(HDC dc, const RECT& r, bool pushed) {
  RECT face = r;
  if (pushed) {
    FrameRect(dc, &face, GetSysColorBrush(COLOR_3DSHADOW));
    const RECT inner = Inset(r, 1);
    FillRect(dc, &inner, GetSysColorBrush(COLOR_3DFACE));
  } else {
    DrawEdge(dc, &face, EDGE_RAISED, BF_RECT | BF_MIDDLE);
  }
}

// Scroll arrows: a filled triangle of `rows` lines, its point towards the arrow, centred in `r`.
void DrawTriangle(HDC dc, const RECT& r, UINT part, int dx, int dy, int colour) {
  const int size = std::min(r.right - r.left, r.bottom - r.top);
  const int rows = std::max(1, size / 4);
  const bool vertical = part == DFCS_SCROLLUP || part == DFCS_SCROLLDOWN;
  const int cx = (r.left + r.right) / 2 + dx, cy = (r.top + r.bottom) / 2 + dy;
  const bool pointFirst = part == DFCS_SCROLLUP || part == DFCS_SCROLLLEFT;
  const int start = (vertical ? cy : cx) - rows / 2;
  for (int i = 0; i < rows; ++i) {  // row i lies i lines behind the point and is 2i + 1 long
    const int along = pointFirst ? start + i : start + rows - 1 - i;
    if (vertical)
      Fill(dc, cx - i, along, cx + i + 1, along + 1, colour);
    else
      Fill(dc, along, cy - i, along + 1, cy + i + 1, colour);
  }
}

BOOL DrawScrollArrow(HDC dc, const RECT& r, UINT state) {
  const UINT part = state & 0xF;
  if (part > DFCS_SCROLLRIGHT) return FALSE;
  const bool pushed = (state & DFCS_PUSHED) != 0;
  PushFace(dc, r, pushed);
  if (state & DFCS_INACTIVE) {
    DrawTriangle(dc, r, part, 1, 1, COLOR_3DHILIGHT);
    DrawTriangle(dc, r, part, 0, 0, COLOR_3DSHADOW);
  } else {
    const int shift = pushed ? 1 : 0;
    DrawTriangle(dc, r, part, shift, shift, COLOR_BTNTEXT);
  }
  return TRUE;
}

// Caption glyphs are drawn in a box of `g` pixels (about half the button's smaller side), with the
// top-left corner at (x, y).
struct GlyphBox {
  int x, y, g;
};

void DrawCross(HDC dc, const GlyphBox& b, int colour) {
  for (int i = 0; i + 1 < b.g; ++i) {  // two pixels wide each way, one row shorter than wide
    Fill(dc, b.x + i, b.y + i, b.x + i + 2, b.y + i + 1, colour);
    Fill(dc, b.x + b.g - 2 - i, b.y + i, b.x + b.g - i, b.y + i + 1, colour);
  }
}

void DrawBar(HDC dc, const GlyphBox& b, int colour) { Fill(dc, b.x, b.y + b.g - 2, b.x + b.g - 2, b.y + b.g, colour); }

// A window outline with a two-pixel title edge.
void DrawWindowShape(HDC dc, int left, int top, int right, int bottom, int colour) {
  Fill(dc, left, top, right, top + 2, colour);
  Fill(dc, left, top, left + 1, bottom, colour);
  Fill(dc, right - 1, top, right, bottom, colour);
  Fill(dc, left, bottom - 1, right, bottom, colour);
}

void DrawMaximize(HDC dc, const GlyphBox& b, int colour) {
  DrawWindowShape(dc, b.x, b.y - 1, b.x + b.g + 1, b.y + b.g, colour);
}

// Two windows, the front one hiding what lies behind it.
void DrawRestore(HDC dc, const GlyphBox& b, int colour) {
  const int side = b.g - 2, offset = 3;
  DrawWindowShape(dc, b.x + offset, b.y - 1, b.x + offset + side, b.y - 1 + side, colour);
  const int top = b.y - 1 + offset;
  Fill(dc, b.x + 1, top + 2, b.x + side - 1, top + side - 1, COLOR_3DFACE);
  DrawWindowShape(dc, b.x, top, b.x + side, top + side, colour);
}

void DrawCaptionGlyph(HDC dc, UINT part, const GlyphBox& b, int colour) {
  switch (part) {
    case DFCS_CAPTIONCLOSE: DrawCross(dc, b, colour); break;
    case DFCS_CAPTIONMIN: DrawBar(dc, b, colour); break;
    case DFCS_CAPTIONMAX: DrawMaximize(dc, b, colour); break;
    case DFCS_CAPTIONRESTORE: DrawRestore(dc, b, colour); break;
  }
}

BOOL DrawCaptionButton(HDC dc, const RECT& r, UINT state) {
  const UINT part = state & 0xF;
  if (part > DFCS_CAPTIONRESTORE) return FALSE;
  const bool pushed = (state & DFCS_PUSHED) != 0;
  RECT face = r;
  DrawEdge(dc, &face, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
  const int side = std::min(r.right - r.left, r.bottom - r.top);
  const int g = std::max(3, std::min(side / 2 + 1, side - 5));  // small buttons keep a margin inside their edge
  const int shift = pushed ? 1 : 0;
  const GlyphBox box{(r.left + r.right - g) / 2 + shift, (r.top + r.bottom - g) / 2 + shift, g};
  if (state & DFCS_INACTIVE) {  // embossed: a light copy below right of a grey one
    DrawCaptionGlyph(dc, part, GlyphBox{box.x + 1, box.y + 1, g}, COLOR_3DHILIGHT);
    DrawCaptionGlyph(dc, part, box, COLOR_3DSHADOW);
  } else {
    DrawCaptionGlyph(dc, part, box, COLOR_BTNTEXT);
  }
  return TRUE;
}

// The tick: seven columns three pixels high, falling then rising, inside the box's 9x9 well.
void DrawTick(HDC dc, int x, int y, int colour) {
  static constexpr int kColumnTop[] = {3, 4, 5, 4, 3, 2, 1};
  for (int i = 0; i < 7; ++i) Fill(dc, x + 1 + i, y + kColumnTop[i], x + 2 + i, y + kColumnTop[i] + 3, colour);
}

// DFCS_BUTTON3STATE with DFCS_CHECKED is the indeterminate state: a grey tick in a grey well.
void DrawCheckBox(HDC dc, const RECT& box, UINT state) {
  RECT edge = box;
  DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
  const RECT well = Inset(box, 2);
  const bool enabled = !(state & DFCS_INACTIVE), checked = (state & DFCS_CHECKED) != 0;
  const bool indeterminate = checked && (state & DFCS_BUTTON3STATE);
  const bool grey = (state & DFCS_PUSHED) || !enabled || indeterminate;
  FillRect(dc, &well, GetSysColorBrush(grey ? COLOR_3DFACE : COLOR_WINDOW));
  if (indeterminate)
    DrawTick(dc, well.left, well.top, COLOR_3DSHADOW);
  else if (checked)
    DrawTick(dc, well.left, well.top, enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
}

void DrawRadio(HDC dc, const RECT& box, UINT state) {
  const bool enabled = !(state & DFCS_INACTIVE);
  const ObjectSelector selectedPen(dc, GetStockObject(DC_PEN));
  const ObjectSelector selectedBrush(dc, GetStockObject(DC_BRUSH));
  SetDCPenColor(dc, GetSysColor(COLOR_3DSHADOW));
  SetDCBrushColor(dc, GetSysColor((state & DFCS_PUSHED) || !enabled ? COLOR_3DFACE : COLOR_WINDOW));
  Ellipse(dc, box.left, box.top, box.right - 1, box.bottom - 1);
  if (state & DFCS_CHECKED) {
    const COLORREF dot = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    SetDCPenColor(dc, dot);
    SetDCBrushColor(dc, dot);
    const int cx = (box.left + box.right - 1) / 2, cy = (box.top + box.bottom - 1) / 2;
    Ellipse(dc, cx - 2, cy - 2, cx + 2, cy + 2);
  }
}

BOOL DrawButton(HDC dc, const RECT& r, UINT state) {
  if (state & DFCS_BUTTONPUSH) {
    PushFace(dc, r, (state & DFCS_PUSHED) != 0);
    return TRUE;
  }
  if (state & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE)) {
    DrawRadio(dc, r, state);
    return TRUE;
  }
  if (state & DFCS_BUTTONRADIOMASK) return FALSE;
  DrawCheckBox(dc, r, state);
  return TRUE;
}

}  // namespace

BOOL DrawFrameControl(HDC dc, RECT* r, UINT kind, UINT state) {
  if (!r || !gdi::FindDC(dc)) return FALSE;
  if (IsEmpty(*r)) return TRUE;
  BOOL done = FALSE;
  switch (kind) {
    case DFC_CAPTION: done = DrawCaptionButton(dc, *r, state); break;
    case DFC_SCROLL: done = DrawScrollArrow(dc, *r, state); break;
    case DFC_BUTTON: done = DrawButton(dc, *r, state); break;
  }
  if (done && (state & DFCS_ADJUSTRECT) && kind != DFC_BUTTON) *r = Inset(*r, 2);
  return done;
}

}  // namespace win
