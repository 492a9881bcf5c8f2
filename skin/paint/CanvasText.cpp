/*
 * Measures and draws 8-bit text, and shortens a caption by dropping characters from its end until
 * it fits together with its dots.
 */
#include "skin/paint/CanvasText.h"

#include "classlib/graphics/Canvas.h"
#include "platform/gdi/text/Text.h"

namespace skin {

int DrawTextOnDC(win::HDC DC, std::string_view Text, cl::TRect R, unsigned Flags) {
  // DrawTextA may write to the rectangle, which here is the by-value copy; the length is passed,
  // so Text needs no terminating zero.
  return win::DrawTextA(DC, Text.data(), static_cast<int>(Text.size()), &R, Flags);
}

int CanvasTextWidth(cl::TCanvas* Canvas, const cl::String& Text) { return Canvas->TextExtent(Text).cx; }

win::SIZE CanvasTextExtent(cl::TCanvas* Canvas, const cl::String& Text) { return Canvas->TextExtent(Text); }

cl::String FitTextWithEllipsis(cl::TCanvas* Canvas, const cl::String& Text, int MaxWidth) {
  static constexpr std::string_view kEllipsis = "...";
  cl::String result = MaxWidth >= 1 ? Text : cl::String();
  if (result.empty() || CanvasTextWidth(Canvas, result) <= MaxWidth) return result;
  while (!result.empty() && CanvasTextWidth(Canvas, result + cl::String(kEllipsis)) > MaxWidth) result.pop_back();
  if (!result.empty()) result += kEllipsis;
  return result;
}

}  // namespace skin
