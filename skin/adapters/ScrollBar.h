#pragma once
// One skinned scroll bar of an adapted window: a copy of the window's scroll state, its metrics, and
// the geometry that painting, hit testing and dragging share. The window keeps the real scroll state.
#include <cstdint>

#include "platform/Types.h"
#include "platform/controls/ScrollInfo.h"

namespace skin {

class TacScrollBarHost;
struct TsLoadedSkin;

// The parts of a bar, equal to the scroll request codes a press on them sends.
inline constexpr int PartNone = -1;
inline constexpr int PartLineUp = 0;
inline constexpr int PartLineDown = 1;
inline constexpr int PartPageUp = 2;
inline constexpr int PartPageDown = 3;
inline constexpr int PartThumb = 5;

inline constexpr int BarHorz = 0;
inline constexpr int BarVert = 1;

// BarFlags: the window style holds this bar.
inline constexpr std::uint16_t BarInStyle = 8;

inline constexpr int DefaultMinThumbSize = 10;

struct TacScrollBar {
  std::uint16_t BarFlags = 0;
  bool BarVisible = false;
  win::SCROLLINFO ScrollInfo{};
  int ArrowLength = 0;  // -1 (or -n): n times the base size
  int BarWidth = 0;     // -1 (or -n): n times the system's bar thickness
  std::uint16_t BarKind = BarHorz;
  int MinThumbSize = 0;
  TacScrollBarHost* BarOwner = nullptr;

  bool Vertical() const { return BarKind == BarVert; }
  // Reads range, page, position and track position from the window.
  void ReadScrollInfo(win::HWND Wnd);
};

// The system's arrow size, read once.
int ScrollArrowBase();
// The bar's thickness (WantWidth) or arrow length. With a skin whose left arrow section asks for it
// (RESERVEDBOOLEAN), arrows are as long as the skin's arrow image, never shorter than the base.
int GetScrollMetric(const TacScrollBar& Bar, bool WantWidth, const TsLoadedSkin* Skin);
// Thumb length and start along R (screen or window coordinates alike): as long as an arrow without a
// page, never shorter than MinThumbSize, placed in proportion to the position.
void CalcThumbSizePos(const TacScrollBar& Bar, const win::RECT& R, int& ThumbSize, int& ThumbPos);
// The part under (X, Y), both in R's coordinates; PartNone off the bar.
int HitTestBar(const TacScrollBar& Bar, const win::RECT& R, int Y, int X);
// The position a thumb dragged Offset pixels into a track of TrackLength free pixels stands for:
// nMin at the start, the last position a full page can show at the end.
int ThumbTrackPosition(const TacScrollBar& Bar, int Offset, int TrackLength);

}  // namespace skin
