/*
 * Supplies the plain records and numeric codes that drawing calls exchange with their callers.
 * Bitmap records describe pixel storage, the LOG records are turned into pens and brushes by the
 * Create...Indirect calls, and gradient meshes refer to a separate vertex array by index. The
 * codes either select one case, such as a brush style or stock index, or are single bits meant to
 * be combined. Member order, widths and packing are part of the contract, so a field cannot be
 * moved or resized without breaking callers.
 */
#pragma once
// Records and constants of the drawing interface. Values are the platform's well-known ones; the
// layouts are those that callers fill in and read back (GetObject sizes depend on them).
#include "platform/Types.h"
#include "platform/region/RegionApi.h"

namespace win {

using COLOR16 = USHORT;

// Blue comes first in memory, whereas a COLORREF keeps red in its lowest byte, so the two cannot
// be copied onto each other without swapping red and blue.
struct RGBQUAD {
  BYTE rgbBlue = 0;
  BYTE rgbGreen = 0;
  BYTE rgbRed = 0;
  BYTE rgbReserved = 0;
};

struct BITMAPINFOHEADER {
  // The byte size of this header: nine 4-byte fields and two 2-byte fields make 36 + 4 = 40.
  DWORD biSize = 40;
  LONG biWidth = 0;
  LONG biHeight = 0;  // positive: bottom-up rows; negative: top-down
  WORD biPlanes = 1;
  WORD biBitCount = 0;
  DWORD biCompression = 0;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  // Only the first entry of a table whose real length depends on the bitmap; the caller allocates
  // the rest behind it. A full 256-colour table needs 40 + 256 * 4 = 1064 bytes, so
  // sizeof(BITMAPINFO) is not enough.
  RGBQUAD bmiColors[1];
};

#pragma pack(push, 2)
// Two-byte packing keeps this at the 14 bytes used in bitmap files, with bfSize at offset 2.
// Natural alignment would move bfSize to offset 4 and grow the record to 16.
struct BITMAPFILEHEADER {
  WORD bfType = 0;
  DWORD bfSize = 0;
  WORD bfReserved1 = 0;
  WORD bfReserved2 = 0;
  DWORD bfOffBits = 0;
};
#pragma pack(pop)

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  // Bytes from one row to the next, padding included, so it can exceed the width times the bytes
  // per pixel.
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 0;
  WORD bmBitsPixel = 0;
  LPVOID bmBits = nullptr;
};

struct DIBSECTION {
  // Must stay first: the leading sizeof(BITMAP) bytes can then be read as a plain BITMAP.
  BITMAP dsBm;
  BITMAPINFOHEADER dsBmih;
  // Red, green and blue masks, meaningful with BI_BITFIELDS.
  DWORD dsBitfields[3] = {0, 0, 0};
  HANDLE dshSection = nullptr;
  DWORD dsOffset = 0;
};

struct LOGPEN {
  UINT lopnStyle = 0;
  POINT lopnWidth;
  COLORREF lopnColor = 0;
};
struct LOGBRUSH {
  UINT lbStyle = 0;
  COLORREF lbColor = 0;
  // Pointer-sized because it can hold a handle: with BS_PATTERN, CreateBrushIndirect casts it to
  // the pattern's HBITMAP.
  ULONG_PTR lbHatch = 0;
};

struct BLENDFUNCTION {
  BYTE BlendOp = 0;
  BYTE BlendFlags = 0;
  // 255 leaves the source at full strength, so the defaults describe an opaque copy.
  BYTE SourceConstantAlpha = 255;
  BYTE AlphaFormat = 0;
};

// GradientFill uses the top byte of each 16-bit channel for the pixel; the low byte adds precision
// between vertices.
struct TRIVERTEX {
  LONG x = 0;
  LONG y = 0;
  COLOR16 Red = 0;
  COLOR16 Green = 0;
  COLOR16 Blue = 0;
  COLOR16 Alpha = 0;
};
// A gradient corner of an opaque colour (channels widened to 16 bits, alpha 0).
constexpr TRIVERTEX VertexOf(LONG x, LONG y, COLORREF c) {
  // Shifting by 8 puts the colour byte where GradientFill reads it back: 0x80 becomes 0x8000, and
  // its top byte is 0x80 again. The zero alpha is also written on 32-bit surfaces.
  return {x,
          y,
          static_cast<COLOR16>(GetRValue(c) << 8),
          static_cast<COLOR16>(GetGValue(c) << 8),
          static_cast<COLOR16>(GetBValue(c) << 8),
          0};
}
// Both members are indices into the vertex array, not coordinates. GradientFill rejects the whole
// call if one is out of range, and the two corners may come in either order.
struct GRADIENT_RECT {
  ULONG UpperLeft = 0;
  ULONG LowerRight = 0;
};
// Three vertex indices in either turning direction; corners on one line enclose no area and draw
// nothing.
struct GRADIENT_TRIANGLE {
  ULONG Vertex1 = 0;
  ULONG Vertex2 = 0;
  ULONG Vertex3 = 0;
};

struct ICONINFO {
  BOOL fIcon = TRUE;
  DWORD xHotspot = 0;
  DWORD yHotspot = 0;
  HBITMAP hbmMask = nullptr;
  HBITMAP hbmColor = nullptr;
};

// Object kinds (GetObjectType).
inline constexpr DWORD OBJ_PEN = 1, OBJ_BRUSH = 2, OBJ_DC = 3, OBJ_PAL = 5, OBJ_FONT = 6, OBJ_BITMAP = 7,
                       OBJ_REGION = 8, OBJ_MEMDC = 10;

// Stock objects.
inline constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
                     NULL_BRUSH = 5, HOLLOW_BRUSH = NULL_BRUSH, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8,
                     OEM_FIXED_FONT = 10, ANSI_FIXED_FONT = 11, ANSI_VAR_FONT = 12, SYSTEM_FONT = 13,
                     DEVICE_DEFAULT_FONT = 14, DEFAULT_PALETTE = 15, SYSTEM_FIXED_FONT = 16, DEFAULT_GUI_FONT = 17,
                     DC_BRUSH = 18, DC_PEN = 19, STOCK_LAST = 19;

// Brush and pen styles.
inline constexpr UINT BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = BS_NULL, BS_HATCHED = 2, BS_PATTERN = 3;
// PS_STYLE_MASK isolates the low four bits, where the line style sits, from other flags in the
// same value.
inline constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5,
                     PS_INSIDEFRAME = 6, PS_STYLE_MASK = 0x0F;

// Raster operations of the blits (ternary: pattern, source, destination).
inline constexpr DWORD SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046,
                       SRCERASE = 0x00440328, NOTSRCCOPY = 0x00330008, NOTSRCERASE = 0x001100A6, MERGECOPY = 0x00C000CA,
                       MERGEPAINT = 0x00BB0226, PATCOPY = 0x00F00021, PATPAINT = 0x00FB0A09, PATINVERT = 0x005A0049,
                       DSTINVERT = 0x00550009, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062;

// Binary raster operations of pens (SetROP2).
inline constexpr int R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4, R2_MASKPENNOT = 5,
                     R2_NOT = 6, R2_XORPEN = 7, R2_NOTMASKPEN = 8, R2_MASKPEN = 9, R2_NOTXORPEN = 10, R2_NOP = 11,
                     R2_MERGENOTPEN = 12, R2_COPYPEN = 13, R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16;

// Stretch modes.
inline constexpr int BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4,
                     STRETCH_ANDSCANS = BLACKONWHITE, STRETCH_ORSCANS = WHITEONBLACK,
                     STRETCH_DELETESCANS = COLORONCOLOR, STRETCH_HALFTONE = HALFTONE;

// Background modes.
inline constexpr int TRANSPARENT = 1, OPAQUE = 2;

// Bitmap compression and colour-table use.
inline constexpr DWORD BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3;
// With DIB_PAL_COLORS the colour table holds 16-bit palette indices instead of RGBQUAD entries.
inline constexpr UINT DIB_RGB_COLORS = 0, DIB_PAL_COLORS = 1;

// Alpha blending and gradients.
inline constexpr BYTE AC_SRC_OVER = 0x00, AC_SRC_ALPHA = 0x01;
// H varies the colour along x and V along y, both reading GRADIENT_RECT entries; the triangle mode
// reads the same mesh pointer as GRADIENT_TRIANGLE entries.
inline constexpr ULONG GRADIENT_FILL_RECT_H = 0, GRADIENT_FILL_RECT_V = 1, GRADIENT_FILL_TRIANGLE = 2;

// Edges.
inline constexpr UINT BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4, BDR_SUNKENINNER = 0x8,
                      BDR_OUTER = 0x3, BDR_INNER = 0xC, EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
                      EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER, EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER,
                      EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
inline constexpr UINT BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_TOPLEFT = BF_TOP | BF_LEFT,
                      BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT, BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
                      BF_MIDDLE = 0x800, BF_SOFT = 0x1000, BF_ADJUST = 0x2000, BF_FLAT = 0x4000, BF_MONO = 0x8000;

// Frame controls: the kind, then the part and state bits.
inline constexpr UINT DFC_CAPTION = 1, DFC_MENU = 2, DFC_SCROLL = 3, DFC_BUTTON = 4;
// Part codes start again at 0 for each kind, so one means nothing without its DFC_ value: 0x1 is
// minimise for a caption but down for a scroll bar.
inline constexpr UINT DFCS_CAPTIONCLOSE = 0x0, DFCS_CAPTIONMIN = 0x1, DFCS_CAPTIONMAX = 0x2, DFCS_CAPTIONRESTORE = 0x3,
                      DFCS_CAPTIONHELP = 0x4;
inline constexpr UINT DFCS_SCROLLUP = 0x0, DFCS_SCROLLDOWN = 0x1, DFCS_SCROLLLEFT = 0x2, DFCS_SCROLLRIGHT = 0x3;
inline constexpr UINT DFCS_BUTTONCHECK = 0x0, DFCS_BUTTONRADIOIMAGE = 0x1, DFCS_BUTTONRADIOMASK = 0x2,
                      DFCS_BUTTONRADIO = 0x4, DFCS_BUTTON3STATE = 0x8, DFCS_BUTTONPUSH = 0x10;
// State bits begin above the part codes so both fit in one value: DFCS_CAPTIONMIN | DFCS_PUSHED is
// 0x201.
inline constexpr UINT DFCS_INACTIVE = 0x100, DFCS_PUSHED = 0x200, DFCS_CHECKED = 0x400, DFCS_TRANSPARENT = 0x800,
                      DFCS_HOT = 0x1000, DFCS_ADJUSTRECT = 0x2000, DFCS_FLAT = 0x4000, DFCS_MONO = 0x8000;

// Icons and images.
inline constexpr UINT DI_MASK = 0x1, DI_IMAGE = 0x2, DI_NORMAL = 0x3, DI_COMPAT = 0x4, DI_DEFAULTSIZE = 0x8;
inline constexpr UINT IMAGE_BITMAP = 0, IMAGE_ICON = 1, IMAGE_CURSOR = 2;
// LR_DEFAULTCOLOR is zero, so it cannot be tested with a bitwise and; it just means LR_MONOCHROME
// is absent.
inline constexpr UINT LR_DEFAULTCOLOR = 0x0, LR_MONOCHROME = 0x1, LR_COPYRETURNORG = 0x4, LR_COPYDELETEORG = 0x8,
                      LR_DEFAULTSIZE = 0x40, LR_CREATEDIBSECTION = 0x2000, LR_COPYFROMRESOURCE = 0x4000,
                      LR_SHARED = 0x8000;
inline constexpr WORD IDI_APPLICATION_ID = 32512, IDI_HAND_ID = 32513, IDI_QUESTION_ID = 32514,
                      IDI_EXCLAMATION_ID = 32515, IDI_ASTERISK_ID = 32516, IDI_WINLOGO_ID = 32517;
// A resource number carried in a pointer, not text, so it must not be dereferenced as a string.
inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCEA(IDI_APPLICATION_ID);

// System colours.
inline constexpr int COLOR_SCROLLBAR = 0, COLOR_BACKGROUND = 1, COLOR_DESKTOP = 1, COLOR_ACTIVECAPTION = 2,
                     COLOR_INACTIVECAPTION = 3, COLOR_MENU = 4, COLOR_WINDOW = 5, COLOR_WINDOWFRAME = 6,
                     COLOR_MENUTEXT = 7, COLOR_WINDOWTEXT = 8, COLOR_CAPTIONTEXT = 9, COLOR_ACTIVEBORDER = 10,
                     COLOR_INACTIVEBORDER = 11, COLOR_APPWORKSPACE = 12, COLOR_HIGHLIGHT = 13, COLOR_HIGHLIGHTTEXT = 14,
                     COLOR_BTNFACE = 15, COLOR_3DFACE = 15, COLOR_BTNSHADOW = 16, COLOR_3DSHADOW = 16,
                     COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18, COLOR_INACTIVECAPTIONTEXT = 19, COLOR_BTNHIGHLIGHT = 20,
                     COLOR_3DHILIGHT = 20, COLOR_3DHIGHLIGHT = 20, COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22,
                     COLOR_INFOTEXT = 23, COLOR_INFOBK = 24, COLOR_HOTLIGHT = 26, COLOR_GRADIENTACTIVECAPTION = 27,
                     COLOR_GRADIENTINACTIVECAPTION = 28, COLOR_MENUHILIGHT = 29, COLOR_MENUBAR = 30, COLOR_COUNT = 31;

// GetDCEx flags.
inline constexpr DWORD DCX_WINDOW = 0x1, DCX_CACHE = 0x2, DCX_NORESETATTRS = 0x4, DCX_CLIPCHILDREN = 0x8,
                       DCX_CLIPSIBLINGS = 0x10, DCX_PARENTCLIP = 0x20, DCX_EXCLUDERGN = 0x40, DCX_INTERSECTRGN = 0x80,
                       DCX_EXCLUDEUPDATE = 0x100, DCX_INTERSECTUPDATE = 0x200, DCX_LOCKWINDOWUPDATE = 0x400,
                       DCX_VALIDATE = 0x200000;

// Its top byte is set, so it differs from every plain RGB colour, white being 0x00FFFFFF. Test for
// it before making a brush or pen, since their colour mask would turn it into white.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

}  // namespace win
