// DrawText: the layout of DrawTextLayout drawn with the DC's font and colours.
#include <cstring>
#include <string_view>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/text/DrawTextLayout.h"
#include "platform/gdi/text/FontObject.h"
#include "platform/gdi/text/RealizedFont.h"
#include "platform/gdi/text/Text.h"
#include "platform/gdi/text/TextPainter.h"
#include "platform/system/CodePage.h"

namespace win {
namespace {

// The high byte of a COLORREF is not part of the colour, so only the red, green and blue bytes go
// to the painter.
constexpr COLORREF kColourBits = 0x00FFFFFF;

void Draw(gdi::DeviceContext& dc, RealizedFont& font, const DrawTextResult& layout, const RECT& rect, UINT format) {
  const gdi::DrawTarget drawTarget = dc.Target();
  TextTarget target{drawTarget.view, drawTarget.clip};
  // Without DT_NOCLIP, text reaching past rect is cut off; with it, only the DC's own clip limits
  // the drawing.
  if ((format & DT_NOCLIP) == 0) target = target.ClippedTo(drawTarget.ToPixel(rect));

  const gdi::DcState& state = dc.state;
  TextPaint paint;
  paint.color = state.textColor & kColourBits;
  paint.background = state.bkColor & kColourBits;
  paint.opaque = state.bkMode == OPAQUE;
  paint.align = TA_LEFT | TA_TOP;  // the lines are placed already; the DC's alignment does not apply
  const FaceMetrics& face = font.Face();
  for (const DrawTextLine& line : layout.lines) {
    const POINT topLeft = drawTarget.ToPixel(POINT{line.x, line.y});
    // DT_PREFIXONLY leaves out the text, yet the underline below is still drawn.
    if ((format & DT_PREFIXONLY) == 0) {
      for (const DrawTextPiece& piece : line.pieces) {
        PaintText(target, font, topLeft.x + piece.x, topLeft.y, piece.text, paint);
      }
    }
    if (line.underlined) {
      // Lines are placed by their top edge, so the ascent leads down to the baseline first: top
      // 10, ascent 12 and offset 2 put the underline at row 24.
      const int top = topLeft.y + font.Metrics().tmAscent + face.underlineOffset;
      const int left = topLeft.x + line.underlineX;
      FillTextRect(target, RECT{left, top, left + line.underlineWidth, top + face.underlineThickness}, paint.color);
    }
  }
}

}  // namespace

int DrawTextW(HDC handle, LPCWSTR text, int count, LPRECT rect, UINT format) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  // A count of -1 means the text ends at its NUL; 0 is accepted and leads to an empty layout with
  // height 0.
  if (dc == nullptr || rect == nullptr || text == nullptr || count < -1) return 0;
  std::size_t length = 0;
  if (count == -1) {
    while (text[length] != 0) ++length;
  } else {
    length = static_cast<std::size_t>(count);
  }

  RealizedFont& font = SelectedFont(*dc);
  const TEXTMETRICW& tm = font.Metrics();
  DrawTextMetrics metrics;
  metrics.lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) != 0 ? tm.tmExternalLeading : 0);
  metrics.aveCharWidth = tm.tmAveCharWidth;
  const DrawTextResult layout = LayoutDrawText(std::u16string_view(text, length), *rect, format, metrics,
                                               [&font](std::u16string_view piece) { return font.Width(piece); });
  // Measuring only: the caller's rectangle is overwritten and nothing is painted.
  if ((format & DT_CALCRECT) != 0) {
    *rect = layout.bounds;
  } else {
    Draw(*dc, font, layout, *rect, format);
  }
  return layout.height;
}

int DrawTextA(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format) {
  if (text == nullptr || count < -1) return 0;
  const std::size_t length = count == -1 ? std::strlen(text) : static_cast<std::size_t>(count);
  // The byte count need not equal the number of UTF-16 units, so the converted length is passed on
  // instead of count. A null rect or an unknown DC is refused later, by DrawTextW.
  const std::u16string wide = AnsiToWide(std::string_view(text, length));
  return DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), rect, format);
}

}  // namespace win
