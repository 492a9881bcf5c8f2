#pragma once
// The classic look of buttons: a raised face that sinks while pushed (a black frame around the
// default button), check boxes and radio buttons beside their text, group boxes as an etched frame
// with the caption in its top edge. Reads the look it is given, never the button's state.
#include <string>

#include "platform/Types.h"

namespace win::controls {

struct ButtonLook {
  DWORD style = 0;
  UINT state = 0;  // BST_* bits
  bool enabled = true;
  std::u16string text;
  RECT client;
};

// The background brush comes from the parent's WM_CTLCOLOR* answer.
void PaintPushButton(HDC dc, const ButtonLook& look, HBRUSH background);
void PaintCheckButton(HDC dc, const ButtonLook& look, HBRUSH background);
void PaintGroupBox(HDC dc, const ButtonLook& look, HBRUSH background);

}  // namespace win::controls
