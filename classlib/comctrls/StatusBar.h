#pragma once
// TStatusBar over the "msctls_statusbar32" window class: a row of panels (each with a width and a
// text) along the bottom of its parent, or one simple text across the whole bar.
#include <memory>
#include <vector>

#include "classlib/controls/WinControl.h"

namespace cl {

class TStatusBar;

class TStatusPanel {
 public:
  TStatusPanel(TStatusBar& bar) : m_bar(bar) {}
  const String& Text() const { return m_text; }
  void SetText(const String& text);
  int Width() const { return m_width; }
  void SetWidth(int width);
  int Index() const;

 private:
  TStatusBar& m_bar;
  String m_text;
  int m_width = 50;
};

class TStatusBar : public TWinControl {
  CL_CLASS(TStatusBar, TWinControl)
 public:
  explicit TStatusBar(TComponent* owner);
  ~TStatusBar() override;

  int PanelCount() const { return static_cast<int>(m_panels.size()); }
  // EListError outside 0..PanelCount - 1.
  TStatusPanel* Panels(int index) const;
  TStatusPanel* AddPanel();
  void ClearPanels();
  bool SimplePanel() const { return m_simplePanel; }
  void SetSimplePanel(bool value);
  const String& SimpleText() const { return m_simpleText; }
  void SetSimpleText(const String& text);
  // A grip in the bar's right corner sizes the form the bar sits in.
  bool SizeGrip() const { return m_sizeGrip; }
  void SetSizeGrip(bool value);

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  friend class TStatusPanel;
  // Hands the panels (or the simple text) to the window.
  void UpdatePanels();

  std::vector<std::unique_ptr<TStatusPanel>> m_panels;
  bool m_simplePanel = false;
  bool m_sizeGrip = true;
  String m_simpleText;
};

}  // namespace cl
