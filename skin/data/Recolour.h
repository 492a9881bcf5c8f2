#pragma once
// Tinting a loaded skin: the hue turned by HueOffset degrees, the colours strengthened or weakened by
// Saturation. Both change the pictures (master bitmap and the masks' own bitmaps; key-colour and grey
// pixels stay) and every colour of the records, once, right after a load.

namespace skin {

struct TsLoadedSkin;

// Nothing for 0.
void RecolourByHue(TsLoadedSkin& Skin, int HueOffset);
// Nothing for 0; otherwise the colours move (-Saturation) mod 101 percent towards grey (a negative
// share strengthens them).
void RecolourBySaturation(TsLoadedSkin& Skin, int Saturation);

}  // namespace skin
