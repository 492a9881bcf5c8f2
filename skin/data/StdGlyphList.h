#pragma once
// The standard glyph list: the program's five 48 x 16 glyph strips "SF", "SR", "SD", "SE" and "SC",
// images 0 to 4 in that order, with their alpha. Made on first use, freed when the program ends.

namespace skin {

class TsAlphaImageList;

TsAlphaImageList* StdGlyphList();

}  // namespace skin
