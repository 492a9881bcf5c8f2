/*
 * Renders each bar in an off-screen bitmap and puts it on the window with a single blit. A repaint
 * starts in PaintScrollBars, which sends each visible bar through DrawScrollBar, or in
 * RepaintScrollBar for one bar. DrawScrollBar turns the shared TrackState, fresh scroll info and
 * the owner's state into a BarLook, and RenderBar paints that look without knowing where it came
 * from. PaintDraggedBar fills in a BarLook itself and goes straight to RenderBar, because
 * DrawScrollBar refuses to paint while the host tracks a thumb.
 */
#include "skin/adapters/ScrollBarPainting.h"

#include <algorithm>
#include <memory>

#include "classlib/controls/WinControl.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Colors.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/gdi/Gdi.h"
#include "platform/system/MulDiv.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/CenteredGlyph.h"
#include "skin/adapters/ScrollBarGeometry.h"
#include "skin/adapters/ScrollBarHost.h"
#include "skin/adapters/ScrollTrackState.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/Blends.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/SoftShadow.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// A section of the bar as the skin's constant indexes name it.
struct PieceSkin {
  int Index = -1;
  int Mask = -1;
  int Pattern = -1;
  int HotPattern = -1;
  // Tracks leave this at -1, since DrawTrack draws no glyph.
  int Glyph = -1;
};

struct BarSkin {
  // SkinOfBar fills these by position, so the order here and in PieceSkin must match the lists
  // there.
  PieceSkin Track1, Track2, Arrow1, Arrow2, Thumb;
};

BarSkin SkinOfBar(const TConstData& c, bool Vertical) {
  if (Vertical)
    return {
        {c.IndexScrollBar1V, c.MaskScrollBar1V, c.PatternScrollBar1V, c.HotPatternScrollBar1V, -1},
        {c.IndexScrollBar2V, c.MaskScrollBar2V, c.PatternScrollBar2V, c.HotPatternScrollBar2V, -1},
        {c.IndexScrollTop, c.MaskScrollTop, c.PatternScrollTop, c.HotPatternScrollTop, c.GlyphScrollTop},
        {c.IndexScrollBottom, c.MaskScrollBottom, c.PatternScrollBottom, c.HotPatternScrollBottom, c.GlyphScrollBottom},
        {c.IndexSliderVert, c.MaskSliderVert, c.PatternSliderVert, c.HotPatternSliderVert, c.GlyphSliderVert}};
  return {{c.IndexScrollBar1H, c.MaskScrollBar1H, c.PatternScrollBar1H, c.HotPatternScrollBar1H, -1},
          {c.IndexScrollBar2H, c.MaskScrollBar2H, c.PatternScrollBar2H, c.HotPatternScrollBar2H, -1},
          {c.IndexScrollLeft, c.MaskScrollLeft, c.PatternScrollLeft, c.HotPatternScrollLeft, c.GlyphScrollLeft},
          {c.IndexScrollRight, c.MaskScrollRight, c.PatternScrollRight, c.HotPatternScrollRight, c.GlyphScrollRight},
          {c.IndexSliderHorz, c.MaskSliderHorz, c.PatternSliderHorz, c.HotPatternSliderHorz, c.GlyphSliderHorz}};
}

// How one rendering of a bar looks; positions along the bar in bar coordinates.
struct BarLook {
  // Paint states are 0 normal, 1 hot and 2 pressed; the tracks get just 0 or 2.
  int Arrow1 = 0, Arrow2 = 0;
  int Track1 = 0, Track2 = 0;
  int Thumb = 0;
  // Measured from the bar's own start, so callers subtract R.top or R.left from window coordinates
  // first.
  int ThumbPos = 0;
  int ThumbSize = 0;
  bool ShowThumb = false;
};

// The part [Start, End) of the bar along its axis, the whole of it across.
cl::TRect Span(bool Vertical, const cl::TBitmap& Bmp, int Start, int End) {
  return Vertical ? cl::TRect{0, Start, Bmp.Width(), End} : cl::TRect{Start, 0, End, Bmp.Height()};
}

// Where a piece's glyph is centred: an arrow's base-sized square at the bar's end, a thumb's whole.
enum class GlyphPlace { Start, End, Whole };

// The box is in the coordinates of the piece's own bitmap. With a base of 17, a vertical end arrow
// 20 high gets the box from 3 to 20, which keeps the glyph at the bar's end when the button is
// longer than the base.
cl::TRect GlyphBox(GlyphPlace Place, bool Vertical, int W, int H) {
  const int base = ScrollArrowBase();
  switch (Place) {
    case GlyphPlace::Start: return Vertical ? cl::TRect{0, 0, W, base} : cl::TRect{0, 0, base, H};
    case GlyphPlace::End: return Vertical ? cl::TRect{0, H - base, W, H} : cl::TRect{W - base, 0, W, H};
    case GlyphPlace::Whole: break;
  }
  return {0, 0, W, H};
}

// An arrow button or a thumb: painted in a bitmap of its own over what the bar shows there.
void DrawPiece(cl::TBitmap& Bar, TsSkinManager* Manager, const TsLoadedSkin& Skin, const PieceSkin& Piece, int State,
               const cl::TRect& R, GlyphPlace Place, bool Vertical) {
  const int w = R.right - R.left, h = R.bottom - R.top;
  // An empty rectangle or a section the skin lacks leaves the bar as it is, so the track stays
  // visible there.
  if (w <= 0 || h <= 0 || !Skin.IsValidSkinIndex(Piece.Index)) return;
  auto piece = NewBitmap24(w, h);
  // The piece starts as a copy of what is already on the bar, so whatever its skin lets through
  // shows the track behind it.
  win::BitBlt(piece->Canvas()->Handle(), 0, 0, w, h, Bar.Canvas()->Handle(), R.left, R.top, win::SRCCOPY);
  CacheRef ci = MakeCacheRef(piece.get(), 0, 0);
  PaintSkinItemQuick(Piece.Index, Piece.Mask, Piece.Pattern, Piece.HotPattern, 0, ci, true, State, {0, 0, w, h}, {0, 0},
                     piece.get(), Manager);
  DrawCenteredGlyph(*piece, Skin, Piece.Glyph, State, GlyphBox(Place, Vertical, w, h));
  win::BitBlt(Bar.Canvas()->Handle(), R.left, R.top, w, h, piece->Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

// Tracks go straight into the bar's bitmap, over the background that FillBackground has put there.
void DrawTrack(cl::TBitmap& Bar, TsSkinManager* Manager, const PieceSkin& Piece, int State, const cl::TRect& R) {
  if (R.right <= R.left || R.bottom <= R.top) return;
  CacheRef ci = MakeCacheRef(&Bar, 0, 0);
  PaintSkinItemQuick(Piece.Index, Piece.Mask, Piece.Pattern, Piece.HotPattern, 0, ci, true, State, R, {0, 0}, &Bar,
                     Manager);
}

// Bmp must already hold the background. The order is tracks, arrows, thumb, because DrawPiece
// copies the pixels under it; a track painted later would cover the pieces.
void RenderBar(cl::TBitmap& Bmp, TsSkinManager* Manager, const TsLoadedSkin& Skin, bool Vertical, int ArrowLen,
               const BarLook& Look) {
  const BarSkin s = SkinOfBar(Skin.ConstData, Vertical);
  const int len = Vertical ? Bmp.Height() : Bmp.Width();
  // With arrows of 17 and a bar of 31 the arrows would need 34, so the halves run from 0 to 15 and
  // from 15 to 31, the second taking the odd pixel. No thumb is drawn in this case, even when
  // ShowThumb is set.
  if (2 * ArrowLen >= len) {
    // No room for a track: each half is an arrow over its half of the track.
    const int half = len / 2;
    DrawTrack(Bmp, Manager, s.Track1, 0, Span(Vertical, Bmp, 0, half));
    DrawTrack(Bmp, Manager, s.Track2, 0, Span(Vertical, Bmp, half, len));
    DrawPiece(Bmp, Manager, Skin, s.Arrow1, Look.Arrow1, Span(Vertical, Bmp, 0, half), GlyphPlace::Start, Vertical);
    DrawPiece(Bmp, Manager, Skin, s.Arrow2, Look.Arrow2, Span(Vertical, Bmp, half, len), GlyphPlace::End, Vertical);
    return;
  }
  // The tracks meet under the thumb's middle: a thumb at 40 with size 31 splits them at 55. The
  // same split is used when the thumb is hidden, and then the seam is in view.
  const int split = Look.ThumbSize / 2 + Look.ThumbPos;
  DrawTrack(Bmp, Manager, s.Track1, Look.Track1, Span(Vertical, Bmp, 0, split));
  DrawTrack(Bmp, Manager, s.Track2, Look.Track2, Span(Vertical, Bmp, split, len));
  DrawPiece(Bmp, Manager, Skin, s.Arrow1, Look.Arrow1, Span(Vertical, Bmp, 0, ArrowLen), GlyphPlace::Start, Vertical);
  DrawPiece(Bmp, Manager, Skin, s.Arrow2, Look.Arrow2, Span(Vertical, Bmp, len - ArrowLen, len), GlyphPlace::End,
            Vertical);
  if (Look.ShowThumb)
    DrawPiece(Bmp, Manager, Skin, s.Thumb, Look.Thumb,
              Span(Vertical, Bmp, Look.ThumbPos, Look.ThumbPos + Look.ThumbSize), GlyphPlace::Whole, Vertical);
}

// The window's own background answer, placed so that its offset is the window's top-left corner.
BackgroundQuery WindowBackground(const TacScrollBarHost& Host, win::HWND Wnd) {
  BackgroundQuery q;
  QueryParentBackgroundWnd(q, Wnd, false);
  Host.AdjustBackgroundOffset(q);
  return q;
}

bool IsBitmapAnswer(const BackgroundQuery& Q) { return Q.Kind == BackgroundBitmap && Q.Bitmap; }

// The background behind R (window coordinates) into the whole of Bmp.
void FillBackground(cl::TBitmap& Bmp, const BackgroundQuery& Q, const cl::TRect& R) {
  // The offset leads to the window's corner within the answer's bitmap, and R adds the place of
  // the area within the window.
  if (IsBitmapAnswer(Q))
    win::BitBlt(Bmp.Canvas()->Handle(), 0, 0, Bmp.Width(), Bmp.Height(), Q.Bitmap->Canvas()->Handle(),
                Q.OffsetX + R.left, Q.OffsetY + R.top, win::SRCCOPY);
  else
    FillRectColor(Bmp.Canvas()->Handle(), {0, 0, Bmp.Width(), Bmp.Height()}, cl::ColorToRGB(Q.Color));
}

// A greyed bar shows mostly the background through it.
void FadeInactive(cl::TBitmap& Bmp, const BackgroundQuery& Q, const cl::TRect& R) {
  // Works on the finished bar: the background is laid over it, from the same place FillBackground
  // took it, or as a plain colour when the answer holds no bitmap.
  if (IsBitmapAnswer(Q)) {
    const cl::TRect src{Q.OffsetX + R.left, Q.OffsetY + R.top, Q.OffsetX + R.right - 1, Q.OffsetY + R.bottom - 1};
    BlendBitmapByFactor(&Bmp, 0, 0, Q.Bitmap, src, 0.4, clNone);
  } else {
    PaintSoftShadow(&Bmp, {0, 0, Bmp.Width(), Bmp.Height()}, 60, cl::ColorToRGB(Q.Color), 0, 0);
  }
}

// Without skin data or an owner control there is nothing to ask, and the bar counts as enabled.
bool OwnerEnabled(const TacScrollBarHost& Host) {
  const TsCommonData* data = Host.BarSkinData();
  return !data || !data->OwnerControl || data->OwnerControl->Enabled();
}

// Window coordinates start at the window's outer top-left corner, so only the size of the screen
// rectangle is kept. If the call fails, the area is empty.
cl::TRect WindowArea(win::HWND Wnd) {
  win::RECT w{};
  win::GetWindowRect(Wnd, &w);
  return {0, 0, w.right - w.left, w.bottom - w.top};
}

// The pressed part shown on Bar: the engine's, when its press is on this bar.
int ShownPressedPartOf(const TacScrollBar& Bar) {
  // Only the bar kind is compared here; DrawScrollBar drops the part when its window is not the
  // hovered one.
  const ScrollTrackState& t = TrackState();
  return t.TrackedBar == Bar.BarKind ? t.ShownPressedPart : PartNone;
}

void PaintCornerBox(TacScrollBarHost& Host, win::HWND Wnd, win::HDC DC) {
  const cl::TRect area = WindowArea(Wnd);
  const cl::TRect box = CornerBoxIn(Host, area);
  const int w = box.right - box.left, h = box.bottom - box.top;
  if (w <= 0 || h <= 0) return;
  auto bmp = NewBitmap24(w, h);
  FillBackground(*bmp, WindowBackground(Host, Wnd), box);
  win::RECT screen{};
  win::GetWindowRect(Wnd, &screen);
  // IsGripVisible gets the box in screen coordinates, while the painting around it uses window
  // coordinates.
  const win::RECT corner{screen.left + box.left, screen.top + box.top, screen.left + box.right,
                         screen.top + box.bottom};
  const TsLoadedSkin* skin = Host.BarSkin();
  if (skin && IsGripVisible(Host, Wnd, corner)) {
    const int grip = skin->FindGlobalMaskIndex("GRIPIMAGE");
    if (skin->IsValidImgIndex(grip)) {
      const TsMaskData& m = skin->ma[static_cast<std::size_t>(grip)];
      // The grip sits in the bottom-right corner: a 12 by 12 image in a 17 by 17 box starts at 5,
      // 5.
      DrawMaskImage(bmp.get(), {w - MaskImageWidth(m), h - MaskImageHeight(m)}, 0, 1, m, MakeCacheRef(bmp.get(), 0, 0));
    }
  }
  win::BitBlt(DC, box.left, box.top, w, h, bmp->Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

}  // namespace

// A bar without an owner, or one the system gives no information on, counts as inactive. The first
// rgstate entry describes the scroll bar as a whole, the later ones its parts.
bool IsScrollBarActive(const TacScrollBar& Bar) {
  if (!Bar.BarOwner) return false;
  win::SCROLLBARINFO info;
  if (!win::GetScrollBarInfo(Bar.BarOwner->BarWindow(), Bar.Vertical() ? win::OBJID_VSCROLL : win::OBJID_HSCROLL,
                             &info))
    return false;
  return !(info.rgstate[0] & win::STATE_SYSTEM_UNAVAILABLE);
}

bool DrawScrollBar(TacScrollBar& Bar, win::HWND Wnd, win::HDC DC, int ThumbPos, int PressedPart, win::RECT R) {
  TacScrollBarHost* host = Bar.BarOwner;
  // During a thumb drag PaintDraggedBar supplies the picture; painting here would place the thumb
  // by the scroll info instead of at the drag's ThumbStart.
  if (!host || host->ThumbTracking || !Bar.BarVisible) return false;
  if (Bar.Vertical() && host->InScrollMessageFlag()) return false;
  TsSkinManager* manager = host->BarSkinManager();
  const TsLoadedSkin* skin = LoadedSkinOf(manager);
  if (!skin) return false;
  const bool v = Bar.Vertical();
  // The first track's section stands for the whole bar: a skin without it paints nothing in this
  // direction.
  if (!skin->IsValidSkinIndex(v ? skin->ConstData.IndexScrollBar1V : skin->ConstData.IndexScrollBar1H)) return false;
  const int w = R.right - R.left, h = R.bottom - R.top;
  const int len = v ? h : w;
  if (len < 2 || (v ? w : h) <= 0) return false;

  // Must come before the thumb is worked out, as the ShowThumb test below reads Bar.ScrollInfo.
  Bar.ReadScrollInfo(host->BarWindow());
  const int aS = GetScrollMetric(Bar, false, skin);
  // Both must agree: a disabled owner fades the bar even if the system has not greyed it.
  const bool active = IsScrollBarActive(Bar) && OwnerEnabled(*host);

  const ScrollTrackState& t = TrackState();
  BarLook look;
  // A press shows only in the hovered window, as TrackState keeps the bar kind of a press but not
  // its window.
  if (Wnd != t.HoverWindow) PressedPart = PartNone;
  const bool hoverHere = Wnd == t.HoverWindow && t.HoverBar == Bar.BarKind && active;
  // Pressed wins over hot. Only the hot look depends on the bar being active.
  auto arrowState = [&](int part) { return PressedPart == part ? 2 : hoverHere && t.HoverPart == part ? 1 : 0; };
  if (Wnd == t.HoverWindow) {
    look.Arrow1 = arrowState(PartLineUp);
    look.Arrow2 = arrowState(PartLineDown);
  }
  // The thumb is at most hot here; PaintDraggedBar gives it the pressed state.
  look.Thumb = hoverHere && t.HoverPart == PartThumb ? 1 : 0;
  look.Track1 = PressedPart == PartPageUp ? 2 : 0;
  look.Track2 = PressedPart == PartPageDown ? 2 : 0;

  int thumbSize = 0, thumbPos = 0;
  CalcThumbSizePos(Bar, R, thumbSize, thumbPos);
  if (ThumbPos != -1) thumbPos = ThumbPos;
  look.ThumbSize = thumbSize;
  // From window to bar coordinates: a thumb at 52 in a bar that starts at 2 is at 50 here.
  look.ThumbPos = thumbPos - (v ? R.top : R.left);
  const win::SCROLLINFO& si = Bar.ScrollInfo;
  const int free = len - 2 * aS;
  // The thumb shows when its share of the free length, or the minimum size if that is larger, fits
  // between the arrows. A bar of 200 with arrows of 17 leaves 166: a page of 100 in a range of 100
  // needs 166 and fits, while a page of 101 needs 168 and hides the thumb.
  look.ShowThumb =
      active && std::max(win::MulDiv(static_cast<int>(si.nPage), free, si.nMax - si.nMin), Bar.MinThumbSize) <= free;

  auto bmp = NewBitmap24(w, h);
  const BackgroundQuery bg = WindowBackground(*host, Wnd);
  FillBackground(*bmp, bg, R);
  RenderBar(*bmp, manager, *skin, v, aS, look);
  if (!active) FadeInactive(*bmp, bg, R);
  win::BitBlt(DC, R.left, R.top, w, h, bmp->Canvas()->Handle(), 0, 0, win::SRCCOPY);
  return true;
}

void PaintScrollBars(TacScrollBarHost& Host, win::HWND Wnd, win::HDC DC, int ThumbPos) {
  if (!Host.HorzBar || !Host.VertBar) return;
  if (TsCommonData* data = Host.BarSkinData()) {
    if (data->Updating()) return;
    if (cl::TControl* owner = data->OwnerControl)
      if ((owner->ControlState() & cl::csCreating) || !owner->IsShowing()) return;
    // The cache is prepared before the bars are painted, because DrawScrollBar copies the
    // background into each bitmap.
    if (data->BGChanged) SendSkinCommand(Host.BarWindow(), CmdPrepareCache, 0);
  }
  const TAdapterDc dc(Wnd, DC);
  if (!dc.Dc()) return;
  const cl::TRect area = WindowArea(Wnd);
  for (TacScrollBar* bar : {Host.HorzBar.get(), Host.VertBar.get()})
    if (bar->BarVisible)
      DrawScrollBar(*bar, Wnd, dc.Dc(), ThumbPos, ShownPressedPartOf(*bar), BarRectIn(Host, bar->BarKind, area));
  // The box lies where the two bars meet, so one bar alone leaves no corner to fill.
  if (Host.HorzBar->BarVisible && Host.VertBar->BarVisible) PaintCornerBox(Host, Wnd, dc.Dc());
}

// Goes straight to DrawScrollBar, without the updating and showing checks of PaintScrollBars. The
// -1 lets the scroll info place the thumb.
void RepaintScrollBar(TacScrollBar& Bar, int PressedPart) {
  if (!Bar.BarOwner) return;
  const win::HWND wnd = Bar.BarOwner->BarWindow();
  const TAdapterDc dc(wnd);
  if (dc.Dc())
    DrawScrollBar(Bar, wnd, dc.Dc(), -1, PressedPart, BarRectIn(*Bar.BarOwner, Bar.BarKind, WindowArea(wnd)));
}

// Reads neither scroll info nor hover state, so the thumb follows the caller's values alone and
// keeps its size through the drag.
void PaintDraggedBar(TacScrollBar& Bar, int ThumbStart, int ThumbSize) {
  TacScrollBarHost* host = Bar.BarOwner;
  const TsLoadedSkin* skin = host ? host->BarSkin() : nullptr;
  if (!skin) return;
  const win::HWND wnd = host->BarWindow();
  const cl::TRect r = BarRectIn(*host, Bar.BarKind, WindowArea(wnd));
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return;
  BarLook look;
  look.Thumb = 2;
  look.ThumbPos = ThumbStart - (Bar.Vertical() ? r.top : r.left);
  look.ThumbSize = ThumbSize;
  // Set without the fit test of DrawScrollBar; RenderBar still leaves the thumb out when the
  // arrows fill the bar.
  look.ShowThumb = true;
  auto bmp = NewBitmap24(w, h);
  FillBackground(*bmp, WindowBackground(*host, wnd), r);
  RenderBar(*bmp, host->BarSkinManager(), *skin, Bar.Vertical(), GetScrollMetric(Bar, false, skin), look);
  const TAdapterDc dc(wnd);
  if (dc.Dc()) win::BitBlt(dc.Dc(), r.left, r.top, w, h, bmp->Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

}  // namespace skin
