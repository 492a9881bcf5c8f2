#pragma once
// What an edit control keeps between messages. The line layout is a cache of the text, the font
// and the format rectangle: Relayout (EditView.h) is its one writer.
#include <vector>

#include "platform/Types.h"
#include "platform/controls/EditLayout.h"
#include "platform/controls/EditText.h"

namespace win::controls {

struct EditState {
  EditText text;
  HFONT font = nullptr;
  bool focused = false;
  bool dragging = false;      // the left button went down in the control and has not come up
  bool customFormat = false;  // EM_SETRECT chose the format rectangle
  RECT format;                // client coordinates
  int leftMargin = 1;
  int rightMargin = 1;
  int xOffset = 0;          // pixels scrolled to the left
  std::size_t topLine = 0;  // first visible line of a multi-line edit
  char16_t passwordChar = u'*';
  std::vector<EditLine> lines;
  int lineHeight = 0;
  bool verticalBar = false;  // created with WS_VSCROLL / WS_HSCROLL: the bars it keeps in step
  bool horizontalBar = false;
};

}  // namespace win::controls
