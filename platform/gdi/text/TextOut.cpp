// Metrics, measuring and the two text output calls.
#include <algorithm>
#include <string_view>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/text/FontObject.h"
#include "platform/gdi/text/RealizedFont.h"
#include "platform/gdi/text/Text.h"
#include "platform/gdi/text/TextPainter.h"
#include "platform/system/CodePage.h"

namespace win {
namespace {

constexpr COLORREF kColourBits = 0x00FFFFFF;  // palette flags in the high byte are not colours

// A text and its length as the 8-bit calls take them; nothing when they do not fit together.
bool ValidText(const void* text, long long count) { return count >= 0 && (text != nullptr || count == 0); }

// Copies everything except the four character fields, which are set for an 8-bit code page: the
// wide last character, 0xFFFC, would not fit in a BYTE.
void NarrowMetrics(const TEXTMETRICW& wide, TEXTMETRICA& narrow) {
  narrow.tmHeight = wide.tmHeight;
  narrow.tmAscent = wide.tmAscent;
  narrow.tmDescent = wide.tmDescent;
  narrow.tmInternalLeading = wide.tmInternalLeading;
  narrow.tmExternalLeading = wide.tmExternalLeading;
  narrow.tmAveCharWidth = wide.tmAveCharWidth;
  narrow.tmMaxCharWidth = wide.tmMaxCharWidth;
  narrow.tmWeight = wide.tmWeight;
  narrow.tmOverhang = wide.tmOverhang;
  narrow.tmDigitizedAspectX = wide.tmDigitizedAspectX;
  narrow.tmDigitizedAspectY = wide.tmDigitizedAspectY;
  narrow.tmFirstChar = 0x20;
  narrow.tmLastChar = 0xFF;
  narrow.tmDefaultChar = 0x1F;
  narrow.tmBreakChar = 0x20;
  narrow.tmItalic = wide.tmItalic;
  narrow.tmUnderlined = wide.tmUnderlined;
  narrow.tmStruckOut = wide.tmStruckOut;
  narrow.tmPitchAndFamily = wide.tmPitchAndFamily;
  narrow.tmCharSet = wide.tmCharSet;
}

// Where the current position goes after text of this width: along the baseline, as the font turns.
POINT Advanced(POINT p, int width, UINT align, int turns) {
  // Centred text leaves the position where it was. This test must come first, since TA_CENTER
  // includes the TA_RIGHT bit.
  if ((align & TA_CENTER) == TA_CENTER) return p;
  if ((align & TA_RIGHT) != 0) width = -width;
  // y grows downwards, so text that reads upwards subtracts its width. From (100, 50) with width
  // 30, turn 1 ends at (100, 20) and turn 3 at (100, 80); right-aligned text at turn 0 ends at
  // (70, 50).
  switch (turns) {
    case 1: return POINT{p.x, p.y - width};
    case 2: return POINT{p.x - width, p.y};
    case 3: return POINT{p.x, p.y + width};
    default: return POINT{p.x + width, p.y};
  }
}

// The common path of all four output calls. It works in a fixed order: fill the rectangle, narrow
// the clip, paint the text, move the current position.
BOOL Output(HDC handle, int x, int y, UINT options, const RECT* rect, std::u16string_view text, const INT* dx) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (dc == nullptr) return FALSE;
  const gdi::DcState& state = dc->state;
  const gdi::DrawTarget drawTarget = dc->Target();
  TextTarget target{drawTarget.view, drawTarget.clip};

  if (rect != nullptr && (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0) {
    const RECT r = drawTarget.ToPixel(*rect);
    // The corners are sorted, so a rectangle given with its edges swapped still fills and clips.
    const RECT box{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                   std::max(r.top, r.bottom)};
    // Filled before the clip is narrowed and before the text, which would otherwise be covered.
    // This fill does not depend on bkMode; that only sets paint.opaque.
    if ((options & ETO_OPAQUE) != 0) FillTextRect(target, box, state.bkColor & kColourBits);
    if ((options & ETO_CLIPPED) != 0) target = target.ClippedTo(box);
  }
  // Comes after the fill, so a call with ETO_OPAQUE and no text just paints a rectangle and
  // succeeds.
  if (text.empty()) return TRUE;

  RealizedFont& font = SelectedFont(*dc);
  const bool updatePosition = (state.textAlign & TA_UPDATECP) != 0;
  // With TA_UPDATECP the caller's x and y are ignored.
  const POINT origin = updatePosition ? state.currentPosition : POINT{x, y};
  const POINT pixel = drawTarget.ToPixel(origin);
  TextPaint paint;
  paint.color = state.textColor & kColourBits;
  paint.background = state.bkColor & kColourBits;
  paint.opaque = state.bkMode == OPAQUE;
  paint.align = state.textAlign;
  const int width = PaintText(target, font, pixel.x, pixel.y, text, paint, dx);
  // Starts from origin rather than pixel, because the position is stored in the coordinates that
  // ToPixel takes and is converted again on the next call.
  if (updatePosition) dc->state.currentPosition = Advanced(origin, width, state.textAlign, font.QuarterTurns());
  return TRUE;
}

}  // namespace

BOOL GetTextMetricsW(HDC handle, LPTEXTMETRICW metrics) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (dc == nullptr || metrics == nullptr) return FALSE;
  *metrics = SelectedFont(*dc).Metrics();
  return TRUE;
}

// Goes through a local wide copy, so on failure the caller's structure is left untouched.
BOOL GetTextMetricsA(HDC handle, LPTEXTMETRICA metrics) {
  TEXTMETRICW wide;
  if (metrics == nullptr || !GetTextMetricsW(handle, &wide)) return FALSE;
  NarrowMetrics(wide, *metrics);
  return TRUE;
}

BOOL GetTextExtentPoint32W(HDC handle, LPCWSTR text, int count, SIZE* size) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (dc == nullptr || size == nullptr || !ValidText(text, count)) return FALSE;
  RealizedFont& font = SelectedFont(*dc);
  // An empty text has width 0 but still the full height of the font. Other texts are shaped, and
  // the run stays in the font's cache.
  size->cx = count == 0 ? 0 : font.Width(std::u16string_view(text, static_cast<std::size_t>(count)));
  size->cy = font.Metrics().tmHeight;
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC handle, LPCSTR text, int count, SIZE* size) {
  // Checked before the conversion: a negative count cast to size_t would become a huge length.
  if (!ValidText(text, count)) return FALSE;
  const std::u16string wide = AnsiToWide(std::string_view(text, static_cast<std::size_t>(count)));
  return GetTextExtentPoint32W(handle, wide.data(), static_cast<int>(wide.size()), size);
}

// count is unsigned, so the check can fail only for a null text with a count above 0.
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT* dx) {
  if (!ValidText(text, count)) return FALSE;
  return Output(dc, x, y, options, rect, std::u16string_view(text, count), dx);
}

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* dx) {
  if (!ValidText(text, count)) return FALSE;
  // Code page 1252 gives one code unit per byte, so the advances stay in step with the text.
  const std::u16string wide = AnsiToWide(std::string_view(text, count));
  // If the lengths ever differed, the entries of dx would belong to the wrong characters, so they
  // are dropped.
  return Output(dc, x, y, options, rect, wide, wide.size() == count ? dx : nullptr);
}

// count must be the real length: -1 is refused here, unlike in DrawText, where it means up to the
// NUL.
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
  if (!ValidText(text, count)) return FALSE;
  return Output(dc, x, y, 0, nullptr, std::u16string_view(text, static_cast<std::size_t>(count)), nullptr);
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count) {
  // The sign has to be checked before the cast, because -1 would become 4294967295 and pass the
  // check in ExtTextOutA.
  if (!ValidText(text, count)) return FALSE;
  return ExtTextOutA(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

}  // namespace win
