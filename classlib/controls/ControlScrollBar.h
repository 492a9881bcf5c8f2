#pragma once
// TControlScrollBar: one of the two scroll bars of a scrolling container (HorzScrollBar,
// VertScrollBar): the extent of the contents along its axis (Range), how far they are scrolled
// (Position) and the step of a line. The bar shows only while the range exceeds the client area.
namespace cl {

class TScrollingWinControl;

enum TScrollBarKind { sbHorizontal, sbVertical };

class TControlScrollBar {
 public:
  TControlScrollBar(TScrollingWinControl& Control, TScrollBarKind Kind) : m_control(Control), m_kind(Kind) {}

  TScrollBarKind Kind() const { return m_kind; }
  // With AutoScroll the range follows the contents.
  int Range() const { return m_range; }
  void SetRange(int Value);
  int Position() const { return m_position; }
  // Clamped to 0 .. Range - client extent; the contents move with it.
  void SetPosition(int Value);
  int Increment() const { return m_increment; }
  void SetIncrement(int Value) { m_increment = Value > 0 ? Value : 1; }
  bool Visible() const { return m_visible; }
  void SetVisible(bool Value);
  // The bar shows now: visible and the range exceeds the client area.
  bool IsScrollBarVisible() const;

 private:
  friend class TScrollingWinControl;
  int m_range = 0;
  int m_position = 0;
  int m_increment = 8;
  bool m_visible = true;
  TScrollingWinControl& m_control;
  TScrollBarKind m_kind;
};

}  // namespace cl
