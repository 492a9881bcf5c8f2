#pragma once
// Builds a skin from its sources: the pictures of the geometry list are drawn in their styles, laid
// out on one master bitmap, and their entries are written into the options template after the
// header of their section; "${name}" in the template becomes the palette colour as a colour value.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/skinforge/Palette.h"

inline constexpr const char* MasterBitmapName = "Master.bmp";
inline constexpr int MasterBitmapWidth = 512;

// One line of the geometry list:
// SECTION KEY FORM STYLE WIDTHxHEIGHT IMAGES MASKTYPE MARGINS DRAWMODE BEHIND
// FORM is "^" (border), "@" (glyph) or "~" (texture) on the master bitmap, or "!" for a PNG picture of
// its own (SECTION_KEY.PNG, its alpha from the drawing, DRAWMODE then holding the image type);
// MARGINS one width or four "l,t,r,b" ("-" for glyphs); BEHIND the palette colour that the edge
// pixels of a border fade into ("-" for none).
struct PictureSpec {
  std::string Section, Key;
  char Form = '^';
  std::string Style;
  int Width = 0, Height = 0, Images = 1, MaskType = 0;
  int Margins[4] = {0, 0, 0, 0};
  int DrawMode = 0;
  std::string Behind;
};

// Throws std::invalid_argument with the line number for a malformed line.
std::vector<PictureSpec> ParseGeometry(const std::string& Text);

struct ForgedFile {
  std::string Name;
  std::vector<std::uint8_t> Data;
};

struct ForgedSkin {
  std::string Options;
  std::vector<std::uint8_t> MasterBitmap;  // a 24-bit BMP file
  std::vector<ForgedFile> Pictures;        // the PNG pictures of their own
};

// Throws std::invalid_argument when a picture does not fit the master bitmap or the entry grammar, a
// section of the geometry is missing from the template, or the template names an unknown colour.
ForgedSkin ForgeSkin(const Palette& Colors, const std::vector<PictureSpec>& Pictures, const std::string& Template);
