#pragma once
// TScrollingWinControl: the kind of windowed control whose client area may be larger than its
// window (forms are of this kind). With AutoScroll its window's own scroll bars appear when the
// contents reach beyond the client area, and scrolling moves the child controls.
#include "classlib/controls/ControlScrollBar.h"
#include "classlib/controls/WinControl.h"

namespace cl {

class TScrollingWinControl : public TWinControl {
  CL_CLASS(TScrollingWinControl, TWinControl)
 public:
  using TWinControl::TWinControl;

  bool AutoScroll() const { return m_autoScroll; }
  void SetAutoScroll(bool Value);
  TControlScrollBar* HorzScrollBar() { return &m_horz; }
  TControlScrollBar* VertScrollBar() { return &m_vert; }

  // The window's bars made to show the ranges and positions again.
  void UpdateScrollBars();

 protected:
  void WndProc(TMessage& message) override;
  void AlignControls(TControl* control, TRect& rect) override;

 private:
  friend class TControlScrollBar;
  // The extent of the visible unaligned children along a bar, scrolled back to position 0.
  int ContentExtent(TScrollBarKind Kind) const;
  int ClientExtent(TScrollBarKind Kind);
  // Moves the unaligned children by the change of position.
  void ScrollBy(int DeltaX, int DeltaY);
  void SetBarPosition(TControlScrollBar& Bar, int Value);
  void OnScroll(TControlScrollBar& Bar, win::WORD Code, int TrackPos);

  TControlScrollBar m_horz{*this, sbHorizontal};
  TControlScrollBar m_vert{*this, sbVertical};
  bool m_autoScroll = false;
  bool m_updating = false;
};

}  // namespace cl
