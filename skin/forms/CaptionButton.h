#pragma once
// One button of a skinned caption: where the caption painting put it and how it looks now.
#include "platform/Types.h"
#include "skin/paint/GlowHandle.h"

namespace skin {

struct TsCaptionButton {
  // -1 no button, 0 normal, 1 hot, 2 pressed.
  int State = -1;
  // The button's mask in the skin, -1 = none.
  int ImageIndex = -1;
  // Window coordinates.
  win::RECT Rect{};
  // The large caption images; False for the small ones of tool windows.
  bool HaveAlignment = false;
  // The glow around the hot button, empty without one.
  TGlowHandle GlowID;
};

// Hit-test codes of the skinned caption beside the system's.
inline constexpr int HTCHILDCLOSE = 101;
inline constexpr int HTCHILDRESTORE = 102;
inline constexpr int HTCHILDMIN = 103;
// User title button i answers HTTITLEBUTTON + i.
inline constexpr int HTTITLEBUTTON = 1000;

}  // namespace skin
