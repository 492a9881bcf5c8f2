#pragma once
// The caption of a skinned control: the owner's font in the text colours of its section, or of the
// parent section it shows through; plain text when the control is not skinned.
#include "classlib/Types.h"

namespace cl {
class TCanvas;
}

namespace skin {

class TsCommonData;

// Clipped to R; the DC state is given back. Flags are DrawTextA's; the caption itself is drawn
// without clipping unless disabled. The last argument is not used.
void DrawControlText(cl::TCanvas* Canvas, const char* Text, bool Enabled, cl::TRect R, unsigned Flags,
                     TsCommonData& SkinData, bool Hot, int Unused = 0);
void DoDrawControlText(cl::TCanvas* Canvas, const char* Text, bool Enabled, cl::TRect R, unsigned Flags,
                       TsCommonData& SkinData, bool Hot);

}  // namespace skin
