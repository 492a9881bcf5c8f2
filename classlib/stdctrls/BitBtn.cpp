/*
 * Draws a push button with a glyph in place of the system's look. The window is owner-drawn, so
 * painting arrives as CN_DRAWITEM and runs through DrawItem, which paints face, frame and edge and
 * has DrawGlyphAndCaption place the contents. The property setters just store their value and
 * invalidate; the layout is worked out afresh at each drawing.
 */
#include "classlib/stdctrls/BitBtn.h"

#include <algorithm>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/CanvasDCScope.h"
#include "platform/Api.h"
#include "platform/controls/Button.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/gdi/text/TextConstants.h"

namespace cl {

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), m_glyph(std::make_unique<TBitmap>()) {
  // Drawing into the glyph in place repaints the button too, without a call of SetGlyph.
  m_glyph->OnChange = [this](TObject*) { Changed(); };
}

TBitBtn::~TBitBtn() = default;

void TBitBtn::SetGlyph(const TBitmap* glyph) {
  m_glyph->Assign(glyph);
  // A strip of square images tells how many it holds.
  if (glyph && glyph->Height() > 0 && glyph->Width() % glyph->Height() == 0) {
    // A 48 by 16 strip gives 3 images. A count outside 1 to 4 is ignored and the earlier number
    // stays, as for 80 by 16, which would give 5.
    const int count = glyph->Width() / glyph->Height();
    if (count >= 1 && count <= 4) m_numGlyphs = count;
  }
  Changed();
}

void TBitBtn::SetNumGlyphs(int value) {
  value = std::clamp(value, 1, 4);
  if (value == m_numGlyphs) return;
  m_numGlyphs = value;
  Changed();
}

void TBitBtn::SetLayout(TButtonLayout value) {
  if (value == m_layout) return;
  m_layout = value;
  Changed();
}

void TBitBtn::SetMargin(int value) {
  // Any negative margin becomes -1, the value for centring.
  value = std::max(value, -1);
  if (value == m_margin) return;
  m_margin = value;
  Changed();
}

void TBitBtn::SetSpacing(int value) {
  if (value == m_spacing) return;
  m_spacing = value;
  Changed();
}

void TBitBtn::Changed() { Invalidate(); }

void TBitBtn::CreateParams(TCreateParams& params) {
  TButton::CreateParams(params);
  // The button types are values of one field, not separate flags, so the type set by the base has
  // to be cleared before the new one goes in.
  params.Style = (params.Style & ~win::BS_TYPEMASK) | win::BS_OWNERDRAW;
}

// Replaces the base's version, whose BM_SETSTYLE would put a push button type in place of the
// owner-drawn one.
void TBitBtn::SetButtonStyle(bool isDefault) {
  // The window stays owner-drawn; the default look is ours to draw.
  if (isDefault == m_isDefault) return;
  m_isDefault = isDefault;
  Invalidate();
}

void TBitBtn::WndProc(TMessage& message) {
  if (message.Msg == CN_DRAWITEM) {
    DrawItem(*reinterpret_cast<const win::DRAWITEMSTRUCT*>(message.LParam));
    message.Result = 1;
    return;
  }
  TButton::WndProc(message);
}

// Copies one image out of the strip first, so that transparency applies to that image alone. In a
// 48 pixel strip of 3, index 2 is the part from x = 32 to 48.
void TBitBtn::DrawGlyph(TCanvas& canvas, int x, int y, int index) {
  const int width = m_glyph->Width() / m_numGlyphs;
  const int height = m_glyph->Height();
  TBitmap image;
  image.SetSize(width, height);
  image.Canvas()->CopyRect({0, 0, width, height}, m_glyph->Canvas(), {index * width, 0, (index + 1) * width, height});
  image.SetTransparent(true);
  canvas.Draw(x, y, &image);
}

void TBitBtn::DrawGlyphAndCaption(TCanvas& canvas, const win::DRAWITEMSTRUCT& item) {
  using namespace win;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  const int shift = pressed ? 1 : 0;
  // Glyph and caption sizes, then their places.
  const String caption = Caption();
  // The font has to be selected before the caption is measured, since DrawTextA measures with the
  // font of the device context.
  const ObjectSelector selectedFont(item.hDC, Font()->Handle());
  RECT textSize{0, 0, 0, 0};
  // DT_CALCRECT draws nothing and only fills the rectangle. As that starts at 0, its right and
  // bottom are the text's width and height.
  if (!caption.empty()) DrawTextA(item.hDC, caption.c_str(), -1, &textSize, DT_CALCRECT | DT_SINGLELINE);
  const int glyphWidth = m_glyph->Empty() ? 0 : m_glyph->Width() / m_numGlyphs;
  const int glyphHeight = m_glyph->Empty() ? 0 : m_glyph->Height();
  // The gap counts only when both parts exist, so that a glyph or a caption alone is centred
  // exactly.
  const int spacing = glyphWidth > 0 && !caption.empty() ? m_spacing : 0;
  const bool across = m_layout == blGlyphLeft || m_layout == blGlyphRight;
  const int clientWidth = item.rcItem.right - item.rcItem.left;
  const int clientHeight = item.rcItem.bottom - item.rcItem.top;
  const int total = across ? glyphWidth + spacing + textSize.right : glyphHeight + spacing + textSize.bottom;
  const int room = across ? clientWidth : clientHeight;
  // The distance from the glyph's side of the button. With a width of 75, a 16 pixel glyph, a gap
  // of 4 and a 30 pixel text, the total is 50 and start is 12: on the left layout the glyph is at
  // 12 and the text at 32.
  const int start = m_margin < 0 ? (room - total) / 2 : m_margin;
  POINT glyphAt;
  POINT textAt;
  switch (m_layout) {
    case blGlyphLeft:
      glyphAt = {start, (clientHeight - glyphHeight) / 2};
      textAt = {start + glyphWidth + spacing, (clientHeight - textSize.bottom) / 2};
      break;
    case blGlyphRight:
      // Mirrored, counting back from the far side: the same numbers put the glyph at 75 - 12 - 16
      // = 47 and the text at 47 - 4 - 30 = 13.
      glyphAt = {room - start - glyphWidth, (clientHeight - glyphHeight) / 2};
      textAt = {room - start - glyphWidth - spacing - textSize.right, (clientHeight - textSize.bottom) / 2};
      break;
    case blGlyphTop:
      glyphAt = {(clientWidth - glyphWidth) / 2, start};
      textAt = {(clientWidth - textSize.right) / 2, start + glyphHeight + spacing};
      break;
    case blGlyphBottom:
      glyphAt = {(clientWidth - glyphWidth) / 2, room - start - glyphHeight};
      textAt = {(clientWidth - textSize.right) / 2, room - start - glyphHeight - spacing - textSize.bottom};
      break;
  }
  if (glyphWidth > 0) {
    int index = 0;
    // Disabled goes before pressed. With two images a pressed button keeps the first one, and a
    // fourth image is never chosen here.
    if (disabled && m_numGlyphs > 1)
      index = 1;
    else if (pressed && m_numGlyphs > 2)
      index = 2;
    DrawGlyph(canvas, item.rcItem.left + glyphAt.x + shift, item.rcItem.top + glyphAt.y + shift, index);
  }
  if (!caption.empty()) {
    RECT textRect{item.rcItem.left + textAt.x + shift, item.rcItem.top + textAt.y + shift, 0, 0};
    textRect.right = textRect.left + textSize.right;
    textRect.bottom = textRect.top + textSize.bottom;
    // Keeps the button face visible behind the letters.
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    DrawTextA(item.hDC, caption.c_str(), -1, &textRect, DT_SINGLELINE);
  }
}

void TBitBtn::DrawItem(const win::DRAWITEMSTRUCT& item) {
  using namespace win;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool focused = (item.itemState & ODS_FOCUS) != 0;
  TCanvas canvas;
  const TCanvasDCScope onButton(canvas, item.hDC);
  RECT r = item.rcItem;
  canvas.Brush()->SetColor(clBtnFace);
  canvas.FillRect(r);
  if (m_isDefault || focused) {
    canvas.Brush()->SetColor(clWindowFrame);
    canvas.FrameRect(r);
    // The edge and the focus rectangle move inside the frame. The contents are laid out from
    // item.rcItem instead, so they don't shift when the frame comes or goes.
    r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  DrawEdge(item.hDC, &r, pressed ? BDR_SUNKENOUTER : EDGE_RAISED, BF_RECT);
  DrawGlyphAndCaption(canvas, item);
  if (focused) {
    RECT focus{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
    DrawFocusRect(item.hDC, &focus);
  }
}

}  // namespace cl
