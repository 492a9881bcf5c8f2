/*
 * Applies one colour function to a whole loaded skin. The two entry points wrap a hue or
 * saturation shift in a ColourChange, and Recolour passes it over the bitmaps, section colours,
 * gradients and the skin's own border and shadow colours. Changes are made in place, so a second
 * call works on already changed colours.
 */
#include "skin/data/Recolour.h"

#include <functional>

#include "classlib/Exceptions.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/data/LoadedSkin.h"
#include "skin/paint/ColorMath.h"

namespace skin {

namespace {

using ColourChange = std::function<cl::TColor(cl::TColor)>;

// Rows are reached as arrays of at most this many pixels.
constexpr int MaxRowPixels = 100001;

void RecolourPixels(cl::TBitmap& bmp, const ColourChange& change) {
  if (bmp.Empty()) return;
  // A 32-bit bitmap keeps its format and its fourth byte is never written; any other becomes
  // 24-bit, so the loop meets only steps of 4 or 3.
  if (bmp.PixelFormat() != cl::pf32bit) bmp.SetPixelFormat(cl::pf24bit);
  if (bmp.Width() > MaxRowPixels) throw cl::ERangeError();
  const int step = bmp.PixelFormat() == cl::pf32bit ? 4 : 3;
  for (int y = 0; y < bmp.Height(); ++y) {
    auto* p = static_cast<std::uint8_t*>(bmp.ScanLine(y));
    for (int x = 0; x < bmp.Width(); ++x, p += step) {
      // Bytes $10 $20 $30 become $102030, with red in the low byte.
      const cl::TColor c = p[2] | (p[1] << 8) | (p[0] << 16);  // bytes blue, green, red
      // A key pixel that changed would no longer match TransparentKeyColor.
      if (c == TransparentKeyColor || (p[0] == p[1] && p[1] == p[2])) continue;
      const cl::TColor n = change(c);
      p[2] = n & 0xFF, p[1] = (n >> 8) & 0xFF, p[0] = (n >> 16) & 0xFF;
    }
  }
}

void RecolourGradient(TsGradArray& points, const ColourChange& change) {
  for (auto& point : points) {
    point.Color1 = change(point.Color1);
    point.Color2 = change(point.Color2);
  }
}

void Recolour(TsLoadedSkin& skin, const ColourChange& change) {
  if (skin.MasterBitmap) RecolourPixels(*skin.MasterBitmap, change);
  for (auto& mask : skin.ma)
    if (mask.Bmp) RecolourPixels(*mask.Bmp, change);
  for (auto& section : skin.gd) {
    section.Color = change(section.Color);
    section.HotColor = change(section.HotColor);
    // clNone is a marker, not a colour, and must stay unchanged in the font colours.
    for (auto* colours : {section.FontColor, section.HotFontColor})
      for (int i = 0; i < 5; ++i)
        if (colours[i] != clNone) colours[i] = change(colours[i]);
    RecolourGradient(section.GradientArray, change);
    RecolourGradient(section.HotGradientArray, change);
  }
  skin.SkinData.Shadow1Color = change(skin.SkinData.Shadow1Color);
  skin.SkinData.BorderColor = change(skin.SkinData.BorderColor);
}

}  // namespace

void RecolourByHue(TsLoadedSkin& Skin, int HueOffset) {
  if (HueOffset == 0) return;
  Recolour(Skin, [HueOffset](cl::TColor c) { return ShiftColorHue(HueOffset, c); });
}

void RecolourBySaturation(TsLoadedSkin& Skin, int Saturation) {
  if (Saturation == 0) return;
  // A Saturation of 30 gives -30, and -150 gives 150 mod 101 = 49.
  const int percent = (-Saturation) % 101;  // the remainder takes the dividend's sign
  Recolour(Skin, [percent](cl::TColor c) { return AdjustColorSaturation(c, percent); });
}

}  // namespace skin
