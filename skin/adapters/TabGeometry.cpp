/*
 * Turns tab control styles and item rectangles into the places the skin paints at. The style gives
 * side and kind, and these steer the enlarged tab rectangle, the row number and the split between
 * body and strip. All functions are pure calculations on their arguments.
 */
#include "skin/adapters/TabGeometry.h"

#include "platform/commctrl/TabControl.h"

namespace skin {
namespace {

void Inflate(cl::TRect& R, int Dx, int Dy) { R = {R.left - Dx, R.top - Dy, R.right + Dx, R.bottom + Dy}; }

}  // namespace

TabSide TabSideOfStyle(unsigned long Style) {
  // TCS_RIGHT and TCS_BOTTOM are the same bit, so TCS_VERTICAL must be tested first to tell which
  // one is meant.
  if (Style & win::TCS_VERTICAL) return (Style & win::TCS_RIGHT) ? TabSide::Right : TabSide::Left;
  return (Style & win::TCS_BOTTOM) ? TabSide::Bottom : TabSide::Top;
}

TabKind TabKindOfStyle(unsigned long Style) {
  // Tested before TCS_BUTTONS, as flat buttons usually carry both styles.
  if (Style & win::TCS_FLATBUTTONS) return TabKind::FlatButtons;
  return (Style & win::TCS_BUTTONS) ? TabKind::Buttons : TabKind::Tabs;
}

cl::TRect TabPaintRect(cl::TRect R, TabSide Side, TabKind Kind, bool Active) {
  // For a top tab with item 0, 0, 60, 20, the normal tab becomes 0, 0, 59, 24 and the active one
  // -2, -2, 62, 22.
  if (Kind != TabKind::Tabs || R.right <= R.left || R.bottom <= R.top) return R;
  const int a = Active ? 1 : 0;
  if (Active)
    R.bottom -= 1;
  else {
    R.bottom += 3;
    R.right -= 1;
  }
  switch (Side) {
    case TabSide::Top:
      Inflate(R, 2 * a, 2 * a);
      R.bottom += 1;
      break;
    case TabSide::Bottom:
      Inflate(R, 2 * a, a);
      R.top -= 2;
      R.bottom += Active ? 1 : -3;
      break;
    case TabSide::Left:
      Inflate(R, 0, 1);
      R.right += 2;
      if (Active)
        Inflate(R, 1, 1);
      else {
        R.bottom -= 4;
        R.right += 2;
      }
      break;
    case TabSide::Right:
      Inflate(R, 1, 0);
      R = {R.left - 1, R.top - 1, R.right - 1, R.bottom - 1};
      if (Active) {
        Inflate(R, 1, 1);
        R.bottom += 3;
      } else
        R.bottom -= 2;
      break;
  }
  return R;
}

int TabRowOf(const cl::TRect& Item, const cl::TRect& Strip, TabSide Side, int Rows) {
  // A single row needs no measuring, so even an empty item gets row 1; with more rows an empty
  // item gets 0 and is not drawn.
  if (Rows < 2) return 1;
  const int w = Item.right - Item.left, h = Item.bottom - Item.top;
  if (w <= 0 || h <= 0) return 0;
  // Rows counted from the strip's own edge; every row the control lays out lands in 1 .. Rows.
  switch (Side) {
    // Adding half the height rounds to the nearest row: with height 20 and three rows, an item 22
    // below the strip's top is in row 2.
    case TabSide::Top: return (Item.top - Strip.top + h / 2) / h + 1;
    case TabSide::Left: return (Item.left - Strip.left + w / 2) / w + 1;
    case TabSide::Right: return Rows - (Item.left - Strip.left + w / 2) / w;
    case TabSide::Bottom: break;
  }
  return Rows - (Item.top - Strip.top + h / 2) / h;
}

// Frame and strip share one edge, so they neither overlap nor leave a gap: with tabs on top and a
// page starting at 25, both meet at 21.
TabAreas SplitAtPage(int W, int H, const cl::TRect& Page, TabSide Side) {
  TabAreas out{{0, 0, W, H}, {0, 0, W, H}};
  switch (Side) {
    case TabSide::Top:
      out.Frame.top = Page.top - 4;
      out.Tabs.bottom = Page.top - 4;
      break;
    case TabSide::Bottom:
      out.Frame.bottom = Page.bottom + 1;
      out.Tabs.top = Page.bottom + 1;
      break;
    case TabSide::Left:
      out.Frame.left = Page.left - 1;
      out.Tabs.right = Page.left - 1;
      break;
    case TabSide::Right:
      out.Frame.right = Page.right + 1;
      out.Tabs.left = Page.right + 1;
      break;
  }
  return out;
}

}  // namespace skin
