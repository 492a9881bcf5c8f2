/*
 * Places a header item's caption beside its image and sort arrow, and picks the item's state image
 * from the pressed and hot columns.
 */
#include "skin/adapters/HeaderItemLayout.h"

#include "platform/commctrl/Header.h"

namespace skin {

cl::TRect HeaderCaptionRect(cl::TRect Text, int Format, int CaptionWidth, int ArrowWidth, int ImageWidth) {
  switch (Format & win::HDF_JUSTIFYMASK) {
    case win::HDF_RIGHT:
      Text.right -= ArrowWidth;
      Text.left = Text.right - CaptionWidth;
      break;
    case win::HDF_CENTER:
      // Image, caption and arrow are centred together: in 0 to 100 with widths 16, 40 and 10, the
      // caption runs from 33 to 73.
      Text.left += (Text.right - Text.left - CaptionWidth - ArrowWidth - ImageWidth) / 2 + ImageWidth;
      Text.right = Text.left + CaptionWidth;
      break;
    default:
      Text.left += ImageWidth;
      Text.right = Text.left + CaptionWidth;
      break;
  }
  return Text;
}

int HeaderItemState(int Index, int PressedColumn, int HotColumn) {
  // While a column is pressed, the hot column is ignored and the other items show state 0.
  if (PressedColumn != NoHeaderColumn) return Index == PressedColumn ? 2 : 0;
  return Index == HotColumn ? 1 : 0;
}

}  // namespace skin
