/*
 * Draws captions in the colours of a skin section. DrawSkinText passes straight to DoDrawSkinText,
 * which finds the skin and section and then chooses between the outlined look and a single copy in
 * the disabled colour. The steps change the canvas font and brush without putting them back.
 */
#include "skin/paint/SkinText.h"

#include "classlib/graphics/Canvas.h"
#include "skin/data/LoadedSkin.h"
#include "skin/paint/CanvasText.h"
#include "skin/paint/ColorMath.h"
#include "skin/paint/ManagerLink.h"

namespace skin {

namespace {

void DrawInColor(cl::TCanvas* Canvas, const char* Text, const cl::TRect& R, unsigned Flags, cl::TColor Color) {
  Canvas->Font()->SetColor(Color);
  DrawTextOnDC(Canvas->Handle(), Text, R, Flags);
}

cl::TRect Moved(cl::TRect R, int dx, int dy) { return {R.left + dx, R.top + dy, R.right + dx, R.bottom + dy}; }

}  // namespace

void DrawSkinText(cl::TCanvas* Canvas, const char* Text, bool Enabled, cl::TRect R, unsigned Flags, int SkinIndex,
                  bool Hot, TsSkinManager* Manager) {
  DoDrawSkinText(Canvas, Text, Enabled, R, Flags, SkinIndex, Hot, Manager);
}

void DoDrawSkinText(cl::TCanvas* Canvas, const char* Text, bool Enabled, cl::TRect R, unsigned Flags, int SkinIndex,
                    bool Hot, TsSkinManager* Manager) {
  if (!Manager) Manager = DefaultSkinManager();
  const TsLoadedSkin* skin = LoadedSkinOf(Manager);
  // A default manager has to exist even when the caller names another one.
  if (!DefaultSkinManager() || !skin || !skin->IsValidSkinIndex(SkinIndex)) return;
  const TsGeneralData& section = skin->gd[SkinIndex];
  // A clear brush lets the background show between the letters and lets the outline copies lie
  // under the text.
  Canvas->Brush()->SetStyle(cl::bsClear);
  if (Enabled) {
    DrawTextWithOutlines(Canvas, Text, R, Flags, Flags, section, Hot);
  } else {
    DrawInColor(Canvas, Text, R, Flags, DisabledTextColor(section.FontColor[0], section.Color));
  }
}

void DrawTextWithOutlines(cl::TCanvas* Canvas, const char* Text, const cl::TRect& R, unsigned OutlineFlags,
                          unsigned TextFlags, const TsGeneralData& Section, bool Hot) {
  // Entry 0 is the text colour and entries 1 to 4 are the outlines, in the order of kOutlines:
  // colors[1] goes with the copy one pixel to the left.
  const cl::TColor* colors = Hot ? Section.HotFontColor : Section.FontColor;
  static constexpr struct { int dx, dy; } kOutlines[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  for (int side = 0; side < 4; ++side) {
    const cl::TColor outline = colors[side + 1];
    if (outline == -1) continue;
    DrawInColor(Canvas, Text, Moved(R, kOutlines[side].dx, kOutlines[side].dy), OutlineFlags, outline);
  }
  // Drawn last, so that the text covers the outline copies where they overlap.
  DrawInColor(Canvas, Text, R, TextFlags, colors[0]);
}

cl::TColor DisabledTextColor(cl::TColor TextColor, cl::TColor Background) {
  return MixColorsByFactor(TextColor, Background, 0.4);
}

}  // namespace skin
