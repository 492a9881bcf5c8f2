/*
 * Computes button rectangles from plain measures, without touching a window. PlaceCaptionButtons
 * moves a right edge leftwards past each button and takes the top of each from CaptionButtonTop.
 */
#include "skin/forms/CaptionLayout.h"

namespace skin {

int CaptionButtonTop(const TCaptionFrame& Frame, const TCaptionSlot& Slot) {
  // With a caption of 30, a border of 4 and buttons of 14 this gives (30 - 14 + 4) / 2 = 10; such
  // small buttons may then go down 2, to 12.
  const int centred = (Frame.CaptionHeight - Frame.ButtonHeight + Frame.SysBorderHeight) / 2;
  const bool small = Frame.ButtonHeight < 16;
  if (!Slot.HaveAlignment) return centred + (Frame.NormalFrame && small ? 2 : 0);
  switch (Frame.VAlign) {
    case -1:
    case 0: return centred + (small ? 2 : 0);
    case 1: return Frame.Maximized ? Frame.SysBorderHeight - 1 : 0;
    default: return Slot.Top;
  }
}

std::vector<cl::TRect> PlaceCaptionButtons(const TCaptionFrame& Frame, std::span<const TCaptionSlot> System,
                                           std::span<const TCaptionSlot> Title) {
  const int space = Frame.NormalFrame ? Frame.Space : 0;
  int x = Frame.FormWidth - Frame.SysBorderWidth - space - Frame.Right;
  std::vector<cl::TRect> out;
  out.reserve(System.size() + Title.size());
  auto place = [&](const TCaptionSlot& s) {
    const int top = CaptionButtonTop(Frame, s);
    out.push_back({x - s.Width, top, x, top + Frame.ButtonHeight});
    // If x is 389, a width of 20 and a space of 2 give a button from 369 to 389 and 367 as the
    // next right edge.
    x = x - s.Width - space;
  };
  for (const auto& s : System) place(s);
  if (!Title.empty()) x -= TitleButtonsGap;
  for (const auto& s : Title) place(s);
  return out;
}

}  // namespace skin
