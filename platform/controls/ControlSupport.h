#pragma once
// What the standard controls share: notifying the parent, asking it for colours, the control's
// font and measuring text in it.
#include <optional>
#include <string_view>

#include "platform/Types.h"

namespace win::controls {

// WM_COMMAND with the control's id and `code` to `target` (the parent when null).
void NotifyParent(HWND hwnd, WORD code, HWND target = nullptr);

// Sends WM_CTLCOLOR* to `target` (the parent when null) and returns its brush. Without an answer
// the DC gets the system colours and the brush of `backgroundIndex`.
HBRUSH AskColours(HWND hwnd, HDC dc, UINT message, int backgroundIndex, HWND target = nullptr);

// An owner-drawn control: the parent is asked for its colours with `colourMessage`, then gets
// WM_DRAWITEM to draw the whole client area (ODA_DRAWENTIRE) in `type` with `state`.
void DrawByOwner(HWND hwnd, HDC dc, UINT type, UINT colourMessage, UINT state);

// The font a control draws with: the one given by WM_SETFONT, else the default GUI font.
HFONT ControlFont(HFONT chosen);

// Invalidates the whole control without erasing: the control paints every pixel itself.
void Repaint(HWND hwnd);
// WM_SETTEXT and WM_SETFONT of a control whose look follows its text and font with no layout to
// redo: the change is taken and shown (the font only when lp asks for a repaint).
LRESULT SetTextAndRepaint(HWND hwnd, WPARAM wp, LPARAM lp);
LRESULT SetFontAndRepaint(HWND hwnd, HFONT& font, WPARAM wp, LPARAM lp);

// A memory DC with a font selected, for measuring without a window DC.
class TextMeasure {
 public:
  explicit TextMeasure(HFONT font);
  ~TextMeasure();
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  int Width(std::u16string_view text) const;
  int Height() const { return m_height; }
  int AverageWidth() const { return m_average; }

 private:
  HDC m_dc = nullptr;
  void* m_old = nullptr;
  int m_height = 0;
  int m_average = 0;
};

// The window's style bits and its client rectangle, which every control reads to lay out and paint.
DWORD Style(HWND hwnd);
RECT Client(HWND hwnd);

// The first line to show after a WM_VSCROLL/WM_HSCROLL code; nothing for codes that do not scroll.
// `bottom` is the line SB_BOTTOM goes to, `thumb` where the thumb was dragged; callers clamp.
std::optional<int> TopAfterScroll(WORD code, int top, int page, int bottom, int thumb);
// The thumb's drag position as the bar keeps it: the full range, which the message's 16 bits cannot carry.
int ThumbTrackPosition(HWND hwnd, int bar);

bool PointIn(const RECT& r, POINT p);
POINT PointFromLParam(LPARAM lp);
LPARAM LParamFromPoint(POINT p);
bool KeyIsDown(int virtualKey);

}  // namespace win::controls
