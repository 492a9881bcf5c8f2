#pragma once
// A child asks its parent for the background behind it with the skin command CmdGetBackground,
// handing over this record. The parent answers with its cache bitmap and the child's offset in it,
// or with a colour, or paints into the record's DC. A fully transparent parent passes the query on
// and adds its own position to the offset.
#include <cstdint>

#include "classlib/Types.h"
#include "platform/gdi/GdiTypes.h"
#include "skin/paint/CacheRef.h"

namespace cl {
class TBitmap;
class TControl;
}  // namespace cl

namespace skin {

struct BackgroundQuery {
  cl::TBitmap* Bitmap = nullptr;  // answer: the bitmap that holds the background
  cl::TColor Color = 0;           // answer: the background colour (Kind 1)
  int OffsetX = 0;                // answer: the asker's left edge in Bitmap
  int OffsetY = 0;
  cl::TRect R{};          // the asker's area in its own coordinates (with DrawFlag)
  std::uint8_t Kind = 0;  // 0 not answered, 1 colour, 2 bitmap
  bool DrawFlag = false;  // the answerer paints the background into DC (area R)
  win::HDC DC = nullptr;
};

inline constexpr std::uint8_t BackgroundNotAnswered = 0;
inline constexpr std::uint8_t BackgroundColor = 1;
inline constexpr std::uint8_t BackgroundBitmap = 2;

// Asks Control (through its window when it has one). Unanswered: with Query.DrawFlag set on entry the
// control paints its background into Query.DC shifted by the offset (Query.R is left moved by it) and
// the result is True; otherwise Query becomes a colour answer (the control's CmdGetBgColor answer or
// its colour) and the result is False. DrawFlag is what the answerer sees.
bool QueryParentBackground(BackgroundQuery& Query, cl::TControl* Control, bool DrawFlag);
// The same for a window; an unanswered query without paint request gets the default manager's global
// colour, clBtnFace without a manager.
bool QueryParentBackgroundWnd(BackgroundQuery& Query, win::HWND Wnd, bool DrawFlag);
// A bitmap answer gives a ready reference; any other leaves Ref not ready with the colour as RGB and
// keeps its X and Y.
void BackgroundToCacheRef(const BackgroundQuery& Query, CacheRef& Ref);
// Where Wnd lies in the pictures its parent window answers background queries with: its place in the
// parent's window rectangle, less the parent's client offset when the parent answers
// CmdGetClientOffset (a skinned form or dialog); its place on the screen without a parent.
cl::TPoint PlaceInParentBackground(win::HWND Wnd);
// The background that ParentWnd gives behind the area R of a window lying at Offset in it, into
// Target at R: a copy of the parent's bitmap, or its colour.
void CopyParentBackground(cl::TBitmap& Target, win::HWND ParentWnd, cl::TPoint Offset, const cl::TRect& R);

}  // namespace skin
