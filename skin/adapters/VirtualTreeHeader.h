#pragma once
// What the skin knows of a virtual tree's header painting: the record the tree hands to its header
// draw events and the events' shapes. The tree asks which parts of a header item the handler paints
// (the query event) and then has it paint them (the draw event).
#include "classlib/Types.h"

namespace cl {
class TCanvas;
class TObject;
}  // namespace cl

namespace skin {

struct TVTHeaderPaintInfo {
  cl::TCanvas* TargetCanvas = nullptr;
  cl::TObject* Column = nullptr;  // nil for the area right of the last column
  cl::TRect PaintRectangle{};
  cl::TRect TextRectangle{};
  bool IsHoverIndex = false;
  bool IsDownIndex = false;
  bool ShowSortGlyph = false;
  int SortGlyphX = 0;
};

// The parts of a header item, as bits of the elements.
inline constexpr unsigned HeaderPartBackground = 1;
inline constexpr unsigned HeaderPartCentredText = 2;
inline constexpr unsigned HeaderPartGlyph = 4;
inline constexpr unsigned HeaderPartSortGlyph = 8;
inline constexpr unsigned HeaderPartText = 16;

using TVTAdvancedHeaderPaintEvent =
    cl::TEvent<void(cl::TObject* Sender, TVTHeaderPaintInfo& PaintInfo, unsigned Elements)>;
using TVTHeaderPaintQueryElementsEvent =
    cl::TEvent<void(cl::TObject* Sender, TVTHeaderPaintInfo& PaintInfo, unsigned& Elements)>;

}  // namespace skin
