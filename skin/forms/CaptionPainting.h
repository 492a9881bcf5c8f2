#pragma once
// The pieces of a skinned caption painted into a form's window image: the strip behind the caption
// buttons, the title icon, the buttons with their glyphs and the caption text. Each reads what it is
// given and draws; the provider decides where and when.
#include "classlib/Types.h"
#include "classlib/stdctrls/Label.h"
#include "platform/gdi/GdiTypes.h"

namespace cl {
class TBitmap;
class TCanvas;
class TFont;
}  // namespace cl

namespace skin {

class TsSkinManager;
struct TsMaskData;

// Mask drawing modes of the caption buttons.
inline constexpr int ButtonModeNormal = 1;
inline constexpr int ButtonModeFaded = 2;

// The caption's text flags besides the alignment: end ellipsis, no prefix, one line, centred vertically.
inline constexpr unsigned CaptionTextFlags = 0x8824;

// One side slice of the strip's mask: a third of one image's width.
int TitleBarSideSlice(const TsMaskData& Mask);
// The strip from FormWidth - (ButtonsWidth + both side slices) to FormWidth, over rows 0 .. BandBottom.
void PaintTitleBarStrip(cl::TBitmap* Cache, const TsMaskData& Mask, int FormWidth, int BandBottom, int ButtonsWidth,
                        int State);

// A replacement glyph W x H at the icon's place: 32-bit ones blended by their alpha, others stretched
// with their key colour left out.
void DrawTitleGlyph(cl::TBitmap* Cache, const cl::TRect& IconRect, cl::TBitmap* Glyph, int W, int H);
// The icon handle at the icon's place in W x H.
void DrawTitleIconHandle(cl::TBitmap* Cache, const cl::TRect& IconRect, win::HICON Icon, int W, int H);
// The form's icon, else the application's, else the program file's own (the large one for a Size
// above 16), else the system's application icon.
win::HICON ChooseTitleIcon(win::HICON FormIcon, win::HICON ApplicationIcon, int Size);

// Image State of a caption button's mask at its rectangle's top-left corner.
void DrawCaptionButton(cl::TBitmap* Cache, const cl::TRect& Rect, const TsMaskData& Mask, int State, int Mode);
// A title button's glyph centred on it, one pixel right and down while pressed: 32-bit glyphs blended,
// others with their bottom-left pixel as key colour.
void DrawTitleButtonGlyph(cl::TBitmap* Cache, const cl::TRect& Rect, cl::TBitmap* Glyph, bool Pressed);

// The mode when the whole caption is painted.
int CaptionButtonMode(bool FormActive, bool Enabled);
// The modes when one button is repainted on its own (hover, press): a hot or pressed button of an
// inactive form keeps the normal look while it is enabled.
int RepaintedSystemButtonMode(bool FormActive, bool Enabled, int State);
int RepaintedTitleButtonMode(bool FormActive, int State);

// The form's font, bold, at the height of the system's caption font.
void SetCaptionFont(cl::TCanvas* Canvas, cl::TFont* FormFont);
// Text in the caption section's colours (hot while the form is active), narrowed to the text's height
// and centred in R; cut with an ellipsis when too wide, "&" drawn as it is. Nothing for an empty R.
void DrawCaptionText(cl::TCanvas* Canvas, const cl::String& Text, cl::TRect R, cl::TAlignment Alignment,
                     int SectionIndex, bool Active, bool Enabled, TsSkinManager* Manager);

// Copies From of Src to At of Dst.
void CopyBitmapArea(cl::TBitmap* Dst, cl::TPoint At, cl::TBitmap* Src, const cl::TRect& From);

}  // namespace skin
