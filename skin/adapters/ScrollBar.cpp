/*
 * Turns a bar's copied scroll state and rectangle into pixels, and a dragged thumb's pixels back
 * into a position. CalcThumbSizePos places the thumb, HitTestBar names the part under a point from
 * that same placement, and ThumbTrackPosition reverses it for a drag. ScrollInfo is a snapshot, so
 * ReadScrollInfo must run first for the results to match the window.
 */
#include "skin/adapters/ScrollBar.h"

#include <algorithm>

#include "platform/system/MulDiv.h"
#include "platform/window/Metrics.h"
#include "skin/data/LoadedSkin.h"

namespace skin {

namespace {

int Along(const TacScrollBar& Bar, const win::RECT& R) { return Bar.Vertical() ? R.bottom - R.top : R.right - R.left; }
int Start(const TacScrollBar& Bar, const win::RECT& R) { return Bar.Vertical() ? R.top : R.left; }

// The skin's arrow image length, when the skin asks for arrows of its own length; 0 otherwise.
int SkinnedArrowLength(const TacScrollBar& Bar, const TsLoadedSkin& Skin) {
  const TConstData& c = Skin.ConstData;
  if (!Skin.IsValidSkinIndex(c.IndexScrollLeft) ||
      !Skin.gd[static_cast<std::size_t>(c.IndexScrollLeft)].ReservedBoolean)
    return 0;
  const int mask = Bar.Vertical() ? c.MaskScrollTop : c.MaskScrollLeft;
  if (!Skin.IsValidImgIndex(mask)) return 0;
  const TsMaskData& m = Skin.ma[static_cast<std::size_t>(mask)];
  return Bar.Vertical() ? MaskImageHeight(m) : MaskImageWidth(m);
}

}  // namespace

void TacScrollBar::ReadScrollInfo(win::HWND Wnd) {
  ScrollInfo.cbSize = sizeof(win::SCROLLINFO);
  ScrollInfo.fMask = win::SIF_ALL;
  win::GetScrollInfo(Wnd, Vertical() ? win::SB_VERT : win::SB_HORZ, &ScrollInfo);
}

int ScrollArrowBase() {
  static const int base = win::GetSystemMetrics(win::SM_CXHSCROLL);
  return base;
}

int GetScrollMetric(const TacScrollBar& Bar, bool WantWidth, const TsLoadedSkin* Skin) {
  if (Bar.BarKind != BarHorz && Bar.BarKind != BarVert) return 0;
  // Zero or more is a length in pixels, a negative value a multiple: with a base of 17 and a skin
  // arrow of 20, an ArrowLength of -2 gives 2 * 20 = 40.
  if (WantWidth) {
    if (Bar.BarWidth >= 0) return Bar.BarWidth;
    return win::GetSystemMetrics(Bar.Vertical() ? win::SM_CXVSCROLL : win::SM_CYHSCROLL) * -Bar.BarWidth;
  }
  if (Bar.ArrowLength >= 0) return Bar.ArrowLength;
  const int skinned = Skin ? SkinnedArrowLength(Bar, *Skin) : 0;
  return std::max(ScrollArrowBase(), skinned) * -Bar.ArrowLength;
}

// With arrows of 17, a bar from 0 to 134, range 0 to 99 and page 20, the track is 100 and the
// thumb 20. Position 40 then starts it at 17 + 40 = 57, and the last position, 80, ends it at 117,
// where the far arrow begins.
void CalcThumbSizePos(const TacScrollBar& Bar, const win::RECT& R, int& ThumbSize, int& ThumbPos) {
  const win::SCROLLINFO& si = Bar.ScrollInfo;
  const int a = GetScrollMetric(Bar, false, nullptr);
  const int range = si.nMax - si.nMin + 1;
  const int work = Along(Bar, R) - 2 * a;
  const int page = static_cast<int>(si.nPage);
  if (page == 0)
    ThumbSize = a;
  else
    ThumbSize = range > 0 ? std::max(win::MulDiv(page, work, range), Bar.MinThumbSize) : 0;
  int pos = 0;
  if (range > 0) {
    // When one page covers the range the divisor is 0 and MulDiv answers -1; the clamp below turns
    // that into 0, as it does when the thumb is longer than the track.
    pos = win::MulDiv(si.nPos - si.nMin, work - ThumbSize, range - std::max(page, 1));
    pos = std::max(0, std::min(pos, work - ThumbSize));
  }
  ThumbPos = Start(Bar, R) + a + pos;
}

int HitTestBar(const TacScrollBar& Bar, const win::RECT& R, int Y, int X) {
  // Along is the bar's axis, across the other one.
  const bool v = Bar.Vertical();
  const int along = v ? Y : X, across = v ? X : Y;
  const int lo = v ? R.top : R.left, hi = v ? R.bottom : R.right;
  const int side0 = v ? R.left : R.top, side1 = v ? R.right : R.bottom;
  if (across < side0 || across >= side1) return PartNone;
  const int a = GetScrollMetric(Bar, false, nullptr);
  const int len = hi - lo;
  int thumbSize = 0, thumbPos = 0;
  CalcThumbSizePos(Bar, R, thumbSize, thumbPos);
  // A bar too short for both arrows is split between them: at length 20 with arrows of 17, each
  // gets 10 pixels.
  const int arrow = len <= 2 * a ? len / 2 : a;
  if (along >= lo && along < lo + arrow) return PartLineUp;
  if (along >= hi - arrow && along < hi) return PartLineDown;
  if (thumbSize >= len - 2 * a) return PartNone;
  if (along >= thumbPos && along < thumbPos + thumbSize) return PartThumb;
  if (along >= lo + arrow && along < thumbPos) return PartPageUp;
  if (along < thumbPos + thumbSize) return PartNone;
  if (along < hi - arrow) return PartPageDown;
  return PartNone;
}

int ThumbTrackPosition(const TacScrollBar& Bar, int Offset, int TrackLength) {
  const win::SCROLLINFO& si = Bar.ScrollInfo;
  const int page = std::max(static_cast<int>(si.nPage), 1);
  const int last = std::max(si.nMin, si.nMax - page + 1);
  // A track without free pixels makes MulDiv answer -1, which the clamp lifts to nMin.
  const int pos = si.nMin + win::MulDiv(Offset, si.nMax - si.nMin - page + 1, TrackLength);
  return std::clamp(pos, si.nMin, last);
}

}  // namespace skin
