#pragma once
// Captions in the text colours of a skin section: up to four one-pixel outline copies (shadow or
// glow) under the text, or the disabled mix of text and section colour.
#include "classlib/Types.h"

namespace cl {
class TCanvas;
}

namespace skin {

class TsSkinManager;
struct TsGeneralData;

// Manager nil = the default manager. Nothing is drawn without a default manager or a valid SkinIndex.
// Flags are DrawTextA's; the canvas brush is left clear and its font in the last colour drawn.
void DrawSkinText(cl::TCanvas* Canvas, const char* Text, bool Enabled, cl::TRect R, unsigned Flags, int SkinIndex,
                  bool Hot, TsSkinManager* Manager = nullptr);
void DoDrawSkinText(cl::TCanvas* Canvas, const char* Text, bool Enabled, cl::TRect R, unsigned Flags, int SkinIndex,
                    bool Hot, TsSkinManager* Manager = nullptr);

// The enabled look in Section's colours for the state: the outline copies left, top, right and bottom
// of R with OutlineFlags (a colour of -1 has none), then the text itself with TextFlags.
void DrawTextWithOutlines(cl::TCanvas* Canvas, const char* Text, const cl::TRect& R, unsigned OutlineFlags,
                          unsigned TextFlags, const TsGeneralData& Section, bool Hot);
// The disabled text colour: 40 percent of the text colour over 60 percent of Background.
cl::TColor DisabledTextColor(cl::TColor TextColor, cl::TColor Background);

}  // namespace skin
