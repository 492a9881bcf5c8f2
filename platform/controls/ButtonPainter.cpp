/*
 * Draws a button from a ButtonLook alone, with one function for each of three shapes. Push and
 * check buttons fill the client area first, then draw the frame or mark, the caption and last the
 * focus rectangle. TextFormat turns the style into DrawText flags, and PlaceText uses these to
 * find the rectangle that DrawCaption receives, so both must get the same format. The group box
 * leaves its interior unpainted and fills just the strip behind its caption.
 */
#include "platform/controls/ButtonPainter.h"

#include <algorithm>

#include "platform/controls/Button.h"
#include "platform/controls/ControlCaption.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"

namespace win::controls {
namespace {

constexpr int kBoxSize = 13;

RECT Inset(const RECT& r, int d) { return RECT{r.left + d, r.top + d, r.right - d, r.bottom - d}; }

// BS_CENTER acts as the mask here. With neither bit set the caller's fallback wins, which centres
// push button captions and left-aligns check box texts.
UINT HorizontalFormat(DWORD style, UINT fallback) {
  switch (style & BS_CENTER) {
    case BS_LEFT: return DT_LEFT;
    case BS_RIGHT: return DT_RIGHT;
    case BS_CENTER: return DT_CENTER;
  }
  return fallback;
}

// Single-line texts are centred vertically by DrawText; wrapped ones by measuring them first.
RECT PlaceText(HDC dc, const std::u16string& text, RECT r, UINT format) {
  if (!(format & DT_WORDBREAK)) return r;
  RECT measured = r;
  // DT_CALCRECT draws nothing and only resizes the rectangle, hence the copy: r keeps the full
  // height needed for centring.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
  const int height = measured.bottom - measured.top;
  // A 26-pixel text in a 40-pixel area moves down by 7. A text higher than the area starts at its
  // top instead of above it, and the bottom then runs past the area.
  r.top += std::max(0, (r.bottom - r.top - height) / 2);
  r.bottom = r.top + height;
  return r;
}

UINT TextFormat(DWORD style, UINT horizontal) {
  const UINT lines = (style & BS_MULTILINE) ? DT_WORDBREAK : (DT_SINGLELINE | DT_VCENTER);
  return HorizontalFormat(style, horizontal) | lines;
}

}  // namespace

void PaintPushButton(HDC dc, const ButtonLook& look, HBRUSH background) {
  FillRect(dc, &look.client, background);
  const bool pushed = (look.state & BST_PUSHED) != 0;
  const bool isDefault = (look.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  RECT face = look.client;
  if (isDefault) {
    FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
    // Everything below is placed relative to face, so the frame of a default button moves the
    // edge, text and focus rectangle inwards by one pixel.
    face = Inset(face, 1);
  }
  RECT edge = face;
  DrawFrameControl(dc, &edge, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  const UINT format = TextFormat(look.style, DT_CENTER);
  RECT text = Inset(face, 2);
  // The caption moves one pixel right and down with the sunken face; the focus rectangle stays
  // put.
  if (pushed) text = RECT{text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
  DrawCaption(dc, look.text, PlaceText(dc, look.text, text, format), format, look.enabled);
  if (look.state & BST_FOCUS) {
    const RECT focus = Inset(face, 3);
    DrawFocusRect(dc, &focus);
  }
}

void PaintCheckButton(HDC dc, const ButtonLook& look, HBRUSH background) {
  FillRect(dc, &look.client, background);
  const RECT& c = look.client;
  const bool leftText = (look.style & BS_LEFTTEXT) != 0;
  // Centres the mark in the height: a 20-pixel client leaves 7 pixels, so the box starts 3 below
  // the top.
  const int top = c.top + (c.bottom - c.top - kBoxSize) / 2;
  const RECT box = leftText ? RECT{c.right - kBoxSize, top, c.right, top + kBoxSize}
                            : RECT{c.left, top, c.left + kBoxSize, top + kBoxSize};
  const DWORD type = look.style & BS_TYPEMASK;
  const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
  UINT state = radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
  // The indeterminate state needs the checked flag too; for check boxes the next line adds the
  // 3-state look, while a radio button just shows as checked.
  if (look.state & (BST_CHECKED | BST_INDETERMINATE)) state |= DFCS_CHECKED;
  if (!radio && (look.state & BST_INDETERMINATE)) state |= DFCS_BUTTON3STATE;
  if (look.state & BST_PUSHED) state |= DFCS_PUSHED;
  if (!look.enabled) state |= DFCS_INACTIVE;
  RECT face = box;
  DrawFrameControl(dc, &face, DFC_BUTTON, state);

  if (look.text.empty()) return;
  const RECT area =
      leftText ? RECT{c.left, c.top, box.left - 4, c.bottom} : RECT{box.right + 4, c.top, c.right, c.bottom};
  const UINT format = TextFormat(look.style, DT_LEFT);
  const RECT text = PlaceText(dc, look.text, area, format);
  DrawCaption(dc, look.text, text, format, look.enabled);
  if (!(look.state & BST_FOCUS)) return;
  RECT extent = text;
  // A single-line text still has the whole area as its rectangle, so it is measured again to fit
  // the focus rectangle to the words. The measured size is used, and the position is worked out
  // from the format.
  DrawTextW(dc, look.text.c_str(), static_cast<int>(look.text.size()), &extent, format | DT_CALCRECT);
  const int height = extent.bottom - extent.top, width = extent.right - extent.left;
  const int y = (format & DT_VCENTER) ? text.top + (text.bottom - text.top - height) / 2 : text.top;
  const int x = (format & DT_RIGHT)    ? text.right - width
                : (format & DT_CENTER) ? text.left + (text.right - text.left - width) / 2
                                       : text.left;
  // One pixel of room around the text, cut at the right edge of the area when the text is too
  // wide.
  const RECT focus{x - 1, y - 1, std::min<LONG>(x + width + 1, area.right), y + height + 1};
  DrawFocusRect(dc, &focus);
}

void PaintGroupBox(HDC dc, const ButtonLook& look, HBRUSH background) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const RECT& c = look.client;
  // The top edge runs through the middle of the caption: with a text height of 16 it lies 8 pixels
  // down.
  RECT frame{c.left, c.top + metrics.tmHeight / 2, c.right, c.bottom};
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (look.text.empty()) return;
  RECT text{c.left + 8, c.top, c.right - 8, c.top + metrics.tmHeight};
  DrawTextW(dc, look.text.c_str(), static_cast<int>(look.text.size()), &text, DT_SINGLELINE | DT_LEFT | DT_CALCRECT);
  // DT_CALCRECT widens the rectangle to the full text, so a long caption is cut back to 8 pixels
  // from the right edge.
  text.right = std::min<LONG>(text.right, c.right - 8);
  const RECT gap{text.left - 2, text.top, text.right + 2, text.bottom};
  // Must come after DrawEdge and before the caption: it wipes the etched line where the text will
  // stand.
  FillRect(dc, &gap, background);
  DrawCaption(dc, look.text, text, DT_SINGLELINE | DT_LEFT, look.enabled);
}

}  // namespace win::controls
