#pragma once
// Where the caption buttons of a skinned form go: from the right edge of the caption leftwards,
// system buttons first, then the application's title buttons after a wider gap.
#include <span>
#include <vector>

#include "classlib/Types.h"

namespace skin {

// What the placement reads of the form and the skin.
struct TCaptionFrame {
  int FormWidth = 0;
  int SysBorderWidth = 0;
  int SysBorderHeight = 0;
  int CaptionHeight = 0;
  int ButtonHeight = 0;
  // Single or sizeable border: the skin's gaps apply and small buttons move down a little.
  bool NormalFrame = true;
  bool Maximized = false;
  int Space = 0;   // between buttons
  int Right = 0;   // right of the last button
  int VAlign = 0;  // -1 or 0 centred, 1 at the top
};

struct TCaptionSlot {
  int Width = 0;
  bool HaveAlignment = false;
  // The button's top so far; kept when the skin's alignment is none of the known ones.
  int Top = 0;
};

// Gap between the system buttons and the title buttons.
inline constexpr int TitleButtonsGap = 8;

// The rectangles of System (placed right to left in the given order) then of Title (the same way,
// after the gap), in window coordinates.
std::vector<cl::TRect> PlaceCaptionButtons(const TCaptionFrame& Frame, std::span<const TCaptionSlot> System,
                                           std::span<const TCaptionSlot> Title);
int CaptionButtonTop(const TCaptionFrame& Frame, const TCaptionSlot& Slot);

}  // namespace skin
