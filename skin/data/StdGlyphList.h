#pragma once
// The standard glyph list: the program's five 48 x 16 glyph strips "SF", "SR", "SD", "SE" and "SC",
// images 0 to 4 in that order, with their alpha. Filled at start-up, freed when the program ends.

namespace skin {

class TsAlphaImageList;

// Nil before InitStdGlyphList and after DoneStdGlyphList.
TsAlphaImageList* StdGlyphList();
void InitStdGlyphList();
void DoneStdGlyphList();

}  // namespace skin
