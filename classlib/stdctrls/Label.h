#pragma once
// TCustomLabel (published as TLabel): text painted on the parent, without a window. With AutoSize the label takes the
// size of its text (the width too unless WordWrap); a transparent label shows the parent behind the text. Its
// accelerator (the letter after "&") focuses FocusControl.
#include <functional>

#include "classlib/controls/GraphicControl.h"

namespace cl {

class TWinControl;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

class TCustomLabel : public TGraphicControl {
  CL_CLASS(TCustomLabel, TGraphicControl)
 public:
  explicit TCustomLabel(TComponent* owner);

  bool Transparent() const { return m_transparent; }
  void SetTransparent(bool value);
  bool AutoSize() const { return m_autoSize; }
  void SetAutoSize(bool value);
  bool WordWrap() const { return m_wordWrap; }
  void SetWordWrap(bool value);
  TAlignment Alignment() const { return m_alignment; }
  void SetAlignment(TAlignment value);
  TTextLayout Layout() const { return m_layout; }
  void SetLayout(TTextLayout value);
  bool ShowAccelChar() const { return m_showAccelChar; }
  void SetShowAccelChar(bool value);
  TWinControl* FocusControl() const { return m_focusControl; }
  void SetFocusControl(TWinControl* control);

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void Paint() override;
  void WndProc(TMessage& message) override;
  // Draws the text, or with DT_CALCRECT only measures it into r.
  virtual void DoDrawText(win::HDC dc, win::RECT& r, win::UINT flags);
  // Runs draw (which draws or measures the text at the rectangle it is given) in the label's font
  // and colours: a disabled label is drawn twice, engraved.
  void DrawLabelText(win::HDC dc, win::RECT& r, win::UINT flags, const std::function<void(win::RECT&)>& draw);

 private:
  win::UINT TextFormat() const;
  void AdjustBounds();

  bool m_transparent = false;
  bool m_autoSize = true;
  bool m_wordWrap = false;
  TAlignment m_alignment = taLeftJustify;
  TTextLayout m_layout = tlTop;
  bool m_showAccelChar = true;
  TWinControl* m_focusControl = nullptr;
};

class TLabel : public TCustomLabel {
  CL_CLASS(TLabel, TCustomLabel)
 public:
  using TCustomLabel::TCustomLabel;
};

}  // namespace cl
