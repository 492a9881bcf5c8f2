/*
 * Draws the skin's pictures by style name, one state at a time. DrawPicture finds the painter in
 * the table of Styles and runs it on a new layer of the wanted size. Painters share no state: they
 * take their colours from the palette and their measures from the layer. Most borders come from
 * filling a shape and then a smaller one on top, so the order of the calls decides what stays
 * visible. Turned, Arrow, Box, CaptionButton and Glow make painters from parameters, which lets
 * one drawing serve several styles.
 */
#include "tools/skinforge/Pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace {

using Draw = std::function<void(Layer&, int state, const Palette&)>;

// The layer's area moved in by inset on all sides; two calls with insets 0 and 1 leave a border
// one pixel wide.
FRect Whole(const Layer& l, double inset = 0) { return {inset, inset, l.Width() - inset, l.Height() - inset}; }

// State 0 is normal, 1 hot, and any other counts as pressed, so a picture with more than three
// images repeats the pressed colours.
Rgb Pick(int state, Rgb normal, Rgb hot, Rgb pressed) { return state == 0 ? normal : state == 1 ? hot : pressed; }

void Button(Layer& l, int s, const Palette& P) {
  const FRect r = Whole(l);
  l.RoundRect(r, 5, Pick(s, P["line"], P["accent-hot"], P["accent-dark"]));
  l.RoundRect(Whole(l, 1), 4, Pick(s, P["surface"], P["accent-tint"], P["accent-press"]));
  // Only the normal state is shaded; hot and pressed keep the flat fill from the line above.
  if (s == 0) l.VerticalGradient(1, l.Height() - 1, P["surface"], P["surface-low"]);
}

void Field(Layer& l, int s, const Palette& P) {
  l.RoundRect(Whole(l), 4, Pick(s, P["line"], P["accent-hot"], P["accent"]));
  // The last state has a border of 2 pixels instead of 1. The inner radius shrinks along with it,
  // from 3 to 2, so that both curves keep the same centre.
  const double inner = s == 2 ? 2 : 1;
  l.RoundRect(Whole(l, inner), 4 - inner, P["surface"]);
}

// From the outside in: one pixel of edge, three of band, then the window colour. State 0 is the
// inactive window, other states the active one.
void Frame(Layer& l, int s, const Palette& P) {
  const Rgb edge = s == 0 ? P["title-inactive-edge"] : P["title-edge"];
  const Rgb band = s == 0 ? P["title-inactive-bottom"] : P["title-bottom"];
  l.RoundRect(Whole(l), 6, edge);
  l.RoundRect(Whole(l, 1), 5, band);
  l.RoundRect(Whole(l, 4), 1, P["window"]);
}

void Title(Layer& l, int s, const Palette& P) {
  const Rgb top = s == 0 ? P["title-inactive-top"] : P["title-top"];
  const Rgb bottom = s == 0 ? P["title-inactive-bottom"] : P["title-bottom"];
  l.RoundTopRect(Whole(l), 8, s == 0 ? P["title-inactive-edge"] : P["title-edge"]);
  l.RoundTopRect(Whole(l, 1), 7, top);
  l.VerticalGradient(1, l.Height(), top, bottom);
  // Half coordinates are pixel centres: 1.5 is the middle of the second row, so a line of width 1
  // fills that row rather than blurring over two. The ends stay 8 pixels clear of the rounded
  // corners.
  l.Line(8, 1.5, l.Width() - 8, 1.5, 1, s == 0 ? P["title-inactive-top"] : P["title-shine"]);
}

// A wide frame with well-rounded outer corners: an edge, a broad band and an inner rim.
void WideFrame(Layer& l, int s, const Palette& P) {
  // The insets 0, 1, 9 and 10 make an edge of 1 pixel, a band of 8 and a rim of 1. Keep the
  // largest one last, as later fills cover earlier ones.
  const Rgb edge = s == 0 ? P["title-inactive-edge"] : P["title-edge"];
  l.RoundRect(Whole(l), 10, edge);
  l.RoundRect(Whole(l, 1), 9, s == 0 ? P["title-inactive-bottom"] : P["title-bottom"]);
  l.RoundRect(Whole(l, 9), 1, edge);
  l.RoundRect(Whole(l, 10), 0, P["window"]);
}

// One square line round the window.
void ThinFrame(Layer& l, int s, const Palette& P) {
  l.RoundRect(Whole(l), 0, s == 0 ? P["title-inactive-edge"] : P["title-edge"]);
  l.RoundRect(Whole(l, 1), 0, P["window"]);
}

// A square outline whose inside the section's own background fills.
void Outline(Layer& l, int s, const Palette& P) {
  l.RoundRect(Whole(l), 0, Pick(s, P["line-strong"], P["accent-hot"], P["accent-dark"]));
  l.RoundRect(Whole(l, 1), 0, P["surface"]);
}

void TitleOutline(Layer& l, int s, const Palette& P) {
  l.RoundRect(Whole(l), 0, s == 0 ? P["title-inactive-edge"] : P["title-edge"]);
  l.RoundRect(Whole(l, 1), 0, s == 0 ? P["title-inactive-top"] : P["title-top"]);
}

// A woven tile: one diagonal thread each way, running off the edges so that tiles meet seamlessly.
void Weave(Layer& l, int, const Palette& P) {
  // The rising thread is drawn in two halves. In an 8x8 tile the first crosses the left edge at 4
  // and the top at 4, the second the bottom at 4 and the right edge at 4, so neighbouring tiles
  // join up. The 2 pixels of overshoot keep line ends out of sight.
  const double w = l.Width(), h = l.Height();
  l.RoundRect(Whole(l), 0, P["window"]);
  l.Line(-2, -2, w + 2, h + 2, 1, P["weave"]);
  l.Line(-2, h / 2 + 2, w / 2 + 2, -2, 1, P["weave"]);
  l.Line(w / 2 - 2, h + 2, w + 2, h / 2 - 2, 1, P["weave"]);
}

void TitleStrip(Layer& l, int s, const Palette& P) {
  l.RoundRect(Whole(l), 0, P["title-top"]);
  l.VerticalGradient(0, l.Height(), s == 0 ? P["title-inactive-top"] : P["title-top"],
                     s == 0 ? P["title-inactive-bottom"] : P["title-bottom"]);
}

void TabTop(Layer& l, int s, const Palette& P) {
  const FRect r{0, 0, static_cast<double>(l.Width()), static_cast<double>(l.Height())};
  l.RoundTopRect(r, 5, P["line"]);
  const Rgb fill = Pick(s, P["tab"], P["tab-hot"], P["surface"]);
  // The selected tab's fill runs to the bottom edge and covers the line there, so the tab opens
  // into the page, which has the same surface colour. Other tabs keep one pixel of line.
  l.RoundTopRect({1, 1, r.Right - 1, s == 2 ? r.Bottom : r.Bottom - 1}, 4, fill);
  // Drawn over the fill, this leaves an accent cap in rows 1 to 3.
  if (s == 2) l.RoundTopRect({1, 1, r.Right - 1, 4}, 4, P["accent"]);
  if (s == 1) l.Line(4, 1.5, r.Right - 4, 1.5, 1, P["accent-hot"]);
}

// Derives the other tab sides from the upright drawing. Flipping comes before transposing: the top
// edge goes to the bottom, and from there to the right. Transposing alone takes it to the left.
Draw Turned(std::function<void(Layer&, int, const Palette&)> top, bool flip, bool transpose) {
  return [top, flip, transpose](Layer& l, int s, const Palette& P) {
    // The sides are swapped beforehand because transposing swaps them back: a 20x60 tab is drawn
    // as 60x20 and comes out as 20x60.
    Layer t = transpose ? Layer(l.Height(), l.Width()) : Layer(l.Width(), l.Height());
    top(t, s, P);
    if (flip) t = t.FlippedVertically();
    if (transpose) t = t.Transposed();
    l = t;
  };
}

void Page(Layer& l, int, const Palette& P) {
  l.RoundRect(Whole(l), 0, P["line"]);
  l.RoundRect(Whole(l, 1), 0, P["surface"]);
}

void ScrollButton(Layer& l, int s, const Palette& P) {
  l.RoundRect(Whole(l), 0, P["track"]);
  // The normal state shows the bare track, so the button's plate appears only when it is hot or
  // pressed.
  if (s > 0) l.RoundRect(Whole(l, 2), 3, s == 1 ? P["track-hot"] : P["track-pressed"]);
}

void Track(Layer& l, int s, const Palette& P) { l.RoundRect(Whole(l), 0, s == 0 ? P["track"] : P["track-hot"]); }

void Thumb(Layer& l, int s, const Palette& P) {
  l.RoundRect(Whole(l), 0, P["track"]);
  const bool wide = l.Width() >= l.Height();
  // The margins are 2 pixels at the ends and 4 along the sides. A 16x40 picture gives the bar 4,2
  // to 12,38; the radius, half its short side, is 4 and makes the ends round. A square picture
  // counts as wide.
  const FRect r =
      wide ? FRect{2, 4, l.Width() - 2.0, l.Height() - 4.0} : FRect{4, 2, l.Width() - 4.0, l.Height() - 2.0};
  const double radius = (wide ? r.Bottom - r.Top : r.Right - r.Left) / 2;
  l.RoundRect(r, radius, Pick(s, P["thumb"], P["thumb-hot"], P["accent"]));
}

// A chevron pointing the given way, centred.
void Chevron(Layer& l, char way, double size, double width, Rgb c) {
  // The two strokes meet at the tip. Size 8 gives h = 4 and q = 2, a chevron 8 pixels across and 4
  // deep. Any letter other than d, u or l points right.
  const double cx = l.Width() / 2.0, cy = l.Height() / 2.0, h = size / 2, q = size / 4;
  switch (way) {
    case 'd': l.Line(cx - h, cy - q, cx, cy + q, width, c), l.Line(cx, cy + q, cx + h, cy - q, width, c); break;
    case 'u': l.Line(cx - h, cy + q, cx, cy - q, width, c), l.Line(cx, cy - q, cx + h, cy + q, width, c); break;
    case 'l': l.Line(cx + q, cy - h, cx - q, cy, width, c), l.Line(cx - q, cy, cx + q, cy + h, width, c); break;
    default: l.Line(cx - q, cy - h, cx + q, cy, width, c), l.Line(cx + q, cy, cx - q, cy + h, width, c); break;
  }
}

Draw Arrow(char way) {
  return [way](Layer& l, int s, const Palette& P) {
    Chevron(l, way, 8, 1.6, Pick(s, P["text-muted"], P["text"], P["accent-dark"]));
  };
}

// The pressed colour differs from that of Arrow because ComboButton fills its pressed state with
// the accent, on which the glyph has to stand out.
void ComboGlyph(Layer& l, int s, const Palette& P) {
  Chevron(l, 'd', 8, 1.6, Pick(s, P["text-muted"], P["text"], P["on-accent"]));
}

void ComboButton(Layer& l, int s, const Palette& P) {
  l.RoundRect(Whole(l), 0, Pick(s, P["surface"], P["accent-tint"], P["accent"]));
  l.Line(0.5, 3, 0.5, l.Height() - 3, 1, P["line"]);
}

// Given as fractions of the inset area so that the tick scales with the picture. Both strokes
// share the point at 42% and 76%, which closes the corner.
void CheckStroke(Layer& l, double inset, double width, Rgb c) {
  const double w = l.Width() - 2 * inset, h = l.Height() - 2 * inset;
  l.Line(inset + w * 0.18, inset + h * 0.52, inset + w * 0.42, inset + h * 0.76, width, c);
  l.Line(inset + w * 0.42, inset + h * 0.76, inset + w * 0.84, inset + h * 0.26, width, c);
}

enum class Mark { None, Check, Dash };

Draw Box(Mark mark, bool round) {
  return [mark, round](Layer& l, int s, const Palette& P) {
    const double radius = round ? l.Width() / 2.0 : 3;
    // Lets square and round boxes share the code below; an ellipse has no use for the radius.
    auto shape = [&](FRect r, double rad, Rgb c) { round ? l.Ellipse(r, c) : l.RoundRect(r, rad, c); };
    if (mark == Mark::Check) {
      const Rgb fill = Pick(s, P["accent"], P["accent-hot"], P["accent-dark"]);
      shape(Whole(l), radius, fill);
      // The dot leaves 30% of the width free on each side: in a 13 pixel picture that is 3.9, for
      // a dot 5.2 wide.
      if (round)
        l.Ellipse(Whole(l, l.Width() * 0.3), P["on-accent"]);
      else
        CheckStroke(l, 1, 1.8, P["on-accent"]);
      return;
    }
    shape(Whole(l), radius, Pick(s, P["line-strong"], P["accent-hot"], P["accent"]));
    // One less radius for one pixel of inset keeps the border equally thick round the corners.
    shape(Whole(l, 1), radius - 1, Pick(s, P["surface"], P["surface"], P["accent-tint"]));
    if (mark == Mark::Dash) {
      const double y = l.Height() / 2.0;
      if (round)
        l.Ellipse(Whole(l, l.Width() * 0.32), P["line-strong"]);
      else
        l.Line(4, y, l.Width() - 4, y, 2, P["line-strong"]);
    }
  };
}

void MenuCheck(Layer& l, int s, const Palette& P) { CheckStroke(l, 2, 1.6, s == 0 ? P["text"] : P["accent-dark"]); }

// Caption buttons: the glyph in the title's text colour over a state backdrop. Small buttons also sit on
// a maximised MDI child's menu line, which may be light: their normal state stands on a plate of the
// title's colour so the glyph shows there too.
void CaptionBackdrop(Layer& l, int s, bool close, bool plated, const Palette& P) {
  const FRect r{1, 1, l.Width() - 1.0, l.Height() - 1.0};
  if (s == 0) {
    if (plated) l.RoundRect(r, 4, P["title-bottom"]);
    // Nothing is painted here, so an unplated button in its normal state consists of the glyph
    // alone.
    return;
  }
  if (close)
    l.RoundRect(r, 4, s == 1 ? P["close-hot"] : P["close-pressed"]);
  else
    l.RoundRect(r, 4, s == 1 ? P["title-button-hot"] : P["title-button-pressed"]);
}

enum class Caption { Close, Max, Min, Norm, Help, Plain };

Draw CaptionButton(Caption kind, bool plated = false) {
  return [kind, plated](Layer& l, int s, const Palette& P) {
    CaptionBackdrop(l, s, kind == Caption::Close, plated, P);
    const Rgb c = P["title-text"];
    // The glyph is measured by the height alone, so a wide button doesn't stretch it: at height
    // 20, g is 4 and the cross spans 8 pixels both ways.
    const double cx = l.Width() / 2.0, cy = l.Height() / 2.0, g = l.Height() * 0.2, w = 1.4;
    switch (kind) {
      case Caption::Close:
        l.Line(cx - g, cy - g, cx + g, cy + g, w, c), l.Line(cx - g, cy + g, cx + g, cy - g, w, c);
        break;
      case Caption::Max:
        l.Line(cx - g, cy - g, cx + g, cy - g, w, c), l.Line(cx + g, cy - g, cx + g, cy + g, w, c);
        l.Line(cx + g, cy + g, cx - g, cy + g, w, c), l.Line(cx - g, cy + g, cx - g, cy - g, w, c);
        break;
      case Caption::Min: l.Line(cx - g, cy + g * 0.5, cx + g, cy + g * 0.5, w, c); break;
      // Two windows shifted by 2 pixels. The rear one gets just its top and right sides, stopped 2
      // pixels short where the front one begins; the front one is a closed square.
      case Caption::Norm:
        l.Line(cx - g + 2, cy - g, cx + g, cy - g, w, c), l.Line(cx + g, cy - g, cx + g, cy + g - 2, w, c);
        l.Line(cx - g, cy - g + 2, cx + g - 2, cy - g + 2, w, c),
            l.Line(cx + g - 2, cy - g + 2, cx + g - 2, cy + g, w, c);
        l.Line(cx + g - 2, cy + g, cx - g, cy + g, w, c), l.Line(cx - g, cy + g, cx - g, cy - g + 2, w, c);
        break;
      // A question mark of short strokes: hook, stem and a separate dot of 2 pixels below.
      case Caption::Help:
        l.Line(cx - g * 0.7, cy - g * 0.5, cx - g * 0.4, cy - g, w, c);
        l.Line(cx - g * 0.4, cy - g, cx + g * 0.4, cy - g, w, c);
        l.Line(cx + g * 0.4, cy - g, cx + g * 0.7, cy - g * 0.5, w, c);
        l.Line(cx + g * 0.7, cy - g * 0.5, cx, cy + g * 0.1, w, c);
        l.Line(cx, cy + g * 0.1, cx, cy + g * 0.4, w, c);
        l.Ellipse({cx - 1, cy + g * 0.8, cx + 1, cy + g * 0.8 + 2}, c);
        break;
      case Caption::Plain: break;
    }
  };
}

// Three rows of dots stepping down to the picture's bottom-right corner, which is the window's
// corner whatever size the skin gives the picture; the last dot is whole and touches both edges.
void Grip(Layer& l, int, const Palette& P) {
  constexpr double dot = 2.5, step = 4;
  const double right = l.Width() - 0.5, bottom = l.Height() - 0.5;
  for (int row = 0; row < 3; ++row)
    for (int col = 2 - row; col < 3; ++col) {
      // Columns start at 2 - row, so the rows have 1, 2 and 3 dots. In a picture 16 wide the dots
      // begin at 5, 9 and 13, the last ending at 15.5. The pattern needs 11 pixels each way before
      // dots are cut off.
      const double x = right - dot - (2 - col) * step, y = bottom - dot - (2 - row) * step;
      l.Ellipse({x, y, x + dot, y + dot}, P["line-strong"]);
    }
}

void MenuFrame(Layer& l, int, const Palette& P) {
  l.RoundRect(Whole(l), 0, P["line"]);
  l.RoundRect(Whole(l, 1), 0, P["surface"]);
}

void MenuItem(Layer& l, int s, const Palette& P) {
  // The same surface colour as inside MenuFrame, so a normal item merges with the menu around it.
  l.RoundRect(Whole(l), 0, P["surface"]);
  if (s > 0) l.RoundRect(Whole(l, 1), 4, s == 1 ? P["accent-tint"] : P["accent"]);
}

void MenuBarItem(Layer& l, int s, const Palette& P) {
  l.RoundRect(Whole(l), 0, P["menubar"]);
  if (s > 0) l.RoundRect(Whole(l, 2), 4, s == 1 ? P["accent-tint"] : P["accent"]);
}

void GroupBox(Layer& l, int, const Palette& P) {
  l.RoundRect(Whole(l), 5, P["line"]);
  l.RoundRect(Whole(l, 1), 4, P["window"]);
}

void Sunken(Layer& l, int, const Palette& P) {
  l.RoundRect(Whole(l), 3, P["line"]);
  l.RoundRect(Whole(l, 1), 2, P["window-low"]);
}

void StatusBar(Layer& l, int, const Palette& P) {
  l.RoundRect(Whole(l), 0, P["window-low"]);
  l.Line(0, 0.5, l.Width(), 0.5, 1, P["line"]);
}

void StatusPanel(Layer& l, int, const Palette& P) {
  l.RoundRect(Whole(l), 0, P["window-low"]);
  // The separator stands in the last column but one and stops 3 pixels short of top and bottom.
  l.Line(l.Width() - 1.5, 3, l.Width() - 1.5, l.Height() - 3, 1, P["line"]);
}

void Divider(Layer& l, int, const Palette& P) {
  l.RoundRect(Whole(l), 0, P["window"]);
  l.Line(l.Width() / 2.0, 2, l.Width() / 2.0, l.Height() - 2, 1, P["line"]);
}

void ToolButton(Layer& l, int s, const Palette& P) {
  // In the normal state border and fill both take the window colour, so the button is invisible on
  // a window until it is hot.
  l.RoundRect(Whole(l), 4, s == 0 ? P["window"] : Pick(s, P["window"], P["accent-hot"], P["accent-dark"]));
  l.RoundRect(Whole(l, 1), 3, Pick(s, P["window"], P["accent-tint"], P["accent"]));
}

void Header(Layer& l, int s, const Palette& P) {
  l.RoundRect(Whole(l), 0, Pick(s, P["surface-low"], P["accent-tint"], P["tab"]));
  l.Line(0, l.Height() - 0.5, l.Width(), l.Height() - 0.5, 1, P["line"]);
  l.Line(l.Width() - 0.5, 3, l.Width() - 0.5, l.Height() - 3, 1, P["line"]);
}

void Gauge(Layer& l, int, const Palette& P) {
  l.RoundRect(Whole(l), 3, P["accent"]);
  l.VerticalGradient(0, l.Height(), P["accent-hot"], P["accent"]);
}

// A soft halo outside a rectangle inset by a third of the picture: strongest at the rectangle's
// edge, gone at the picture's edge, nothing inside (the control shows through). The halo rounds
// itself at the corners; the rectangle's own corners stay square, so the sides and the centre are
// the same all along and tile without seams when the picture is stretched over a control.
Draw Glow(const char* colour) {
  // The lambda keeps the pointer, not a copy of the text, so the name must outlive the painter;
  // the string literals used in Styles do.
  return [colour](Layer& l, int, const Palette& P) {
    const double inset = std::min(l.Width(), l.Height()) / 3.0;
    const FRect r{inset, inset, l.Width() - inset, l.Height() - inset};
    for (int y = 0; y < l.Height(); ++y)
      for (int x = 0; x < l.Width(); ++x) {
        const double px = x + 0.5, py = y + 0.5;
        // Clamping gives the rectangle's point nearest to the pixel centre. Inside, that is the
        // pixel itself and the distance is 0; beyond a corner it is the corner, which rounds the
        // halo.
        const double cx = std::clamp(px, r.Left, r.Right);
        const double cy = std::clamp(py, r.Top, r.Bottom);
        const double d = std::hypot(px - cx, py - cy);  // outside the rectangle
        const double t = std::clamp(1 - d / inset, 0.0, 1.0);
        // Squaring makes the halo fall off quickly at first and softly at the end, from at most
        // 150. In a 30x30 picture the inset is 10: the pixel at 7,15 is 2.5 away, t is 0.75 and
        // its coverage 84.
        l.Set(x, y, P[colour], d <= 0 ? 0 : static_cast<int>(std::lround(150 * t * t)));
      }
  };
}

// The table is built at the first call and kept for later ones. Its keys are the names that the
// style column of the geometry list may use, so renaming one breaks the lists that mention it.
const std::map<std::string, Draw>& Styles() {
  static const std::map<std::string, Draw> styles = {
      {"button", Button},
      {"field", Field},
      {"frame", Frame},
      {"title", Title},
      {"title-strip", TitleStrip},
      {"frame-wide", WideFrame},
      {"frame-thin", ThinFrame},
      {"outline", Outline},
      {"title-outline", TitleOutline},
      {"weave", Weave},
      {"tab-top", TabTop},
      {"tab-bottom", Turned(TabTop, true, false)},
      {"tab-left", Turned(TabTop, false, true)},
      {"tab-right", Turned(TabTop, true, true)},
      {"page", Page},
      {"scroll-button", ScrollButton},
      {"track", Track},
      {"thumb", Thumb},
      {"arrow-left", Arrow('l')},
      {"arrow-right", Arrow('r')},
      {"arrow-up", Arrow('u')},
      {"arrow-down", Arrow('d')},
      {"combo-glyph", ComboGlyph},
      {"combo-button", ComboButton},
      {"box-checked", Box(Mark::Check, false)},
      {"box-unchecked", Box(Mark::None, false)},
      {"box-grayed", Box(Mark::Dash, false)},
      {"radio-checked", Box(Mark::Check, true)},
      {"radio-unchecked", Box(Mark::None, true)},
      {"radio-grayed", Box(Mark::Dash, true)},
      {"menu-check", MenuCheck},
      {"caption-close", CaptionButton(Caption::Close)},
      {"caption-max", CaptionButton(Caption::Max)},
      {"caption-min", CaptionButton(Caption::Min)},
      {"caption-norm", CaptionButton(Caption::Norm)},
      {"caption-help", CaptionButton(Caption::Help)},
      {"caption-plain", CaptionButton(Caption::Plain)},
      {"small-caption-close", CaptionButton(Caption::Close, true)},
      {"small-caption-max", CaptionButton(Caption::Max, true)},
      {"small-caption-min", CaptionButton(Caption::Min, true)},
      {"small-caption-norm", CaptionButton(Caption::Norm, true)},
      {"small-caption-help", CaptionButton(Caption::Help, true)},
      {"grip", Grip},
      {"menu-frame", MenuFrame},
      {"menu-item", MenuItem},
      {"menubar-item", MenuBarItem},
      {"groupbox", GroupBox},
      {"sunken", Sunken},
      {"statusbar", StatusBar},
      {"status-panel", StatusPanel},
      {"divider", Divider},
      {"tool-button", ToolButton},
      {"header", Header},
      {"gauge", Gauge},
      {"glow", Glow("accent")},
      {"close-glow", Glow("close-hot")},
  };
  return styles;
}

}  // namespace

// Throws for an unknown style; a colour missing from the palette throws from within the painter.
// States count from 0. Painters rely on getting a new layer, since several of them leave parts
// unpainted.
Layer DrawPicture(const std::string& Style, int State, int Width, int Height, const Palette& P) {
  const auto it = Styles().find(Style);
  if (it == Styles().end()) throw std::invalid_argument("unknown picture style " + Style);
  Layer l(Width, Height);
  it->second(l, State, P);
  return l;
}
