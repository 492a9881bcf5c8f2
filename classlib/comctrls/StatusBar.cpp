/*
 * Holds panels and a simple text, and writes them to a status bar window. The setters for texts,
 * widths and mode store their value and then call UpdatePanels, which resends everything for the
 * current mode and does nothing without a window. CreateWnd makes the same call, so what was set
 * earlier appears as soon as a window exists.
 */
#include "classlib/comctrls/StatusBar.h"

#include <algorithm>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "platform/Api.h"
#include "platform/commctrl/StatusBar.h"

namespace cl {
void TStatusPanel::SetText(const String& text) {
  m_text = text;
  m_bar.UpdatePanels();
}

void TStatusPanel::SetWidth(int width) {
  m_width = width;
  m_bar.UpdatePanels();
}

int TStatusPanel::Index() const {
  const auto& panels = m_bar.m_panels;
  return static_cast<int>(
      std::find_if(panels.begin(), panels.end(), [this](const auto& p) { return p.get() == this; }) - panels.begin());
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 0, 19);
  SetAlign(alBottom);
  SetParentColor(true);
}

TStatusBar::~TStatusBar() = default;

TStatusPanel* TStatusBar::Panels(int index) const {
  if (index < 0 || index >= PanelCount()) throw EListError(Format(SListIndexError, {index}));
  return m_panels[static_cast<std::size_t>(index)].get();
}

TStatusPanel* TStatusBar::AddPanel() {
  m_panels.push_back(std::make_unique<TStatusPanel>(*this));
  UpdatePanels();
  return m_panels.back().get();
}

void TStatusBar::ClearPanels() {
  // Destroys the panels, so pointers obtained from Panels or AddPanel are invalid afterwards.
  m_panels.clear();
  UpdatePanels();
}

void TStatusBar::SetSimplePanel(bool value) {
  if (value == m_simplePanel) return;
  m_simplePanel = value;
  UpdatePanels();
}

void TStatusBar::SetSimpleText(const String& text) {
  m_simpleText = text;
  UpdatePanels();
}

void TStatusBar::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  CreateSubClass(params, "msctls_statusbar32");
  // The bar keeps the place the class library gives it.
  params.Style |= win::CCS_NOPARENTALIGN | win::CCS_NORESIZE;
  if (m_sizeGrip) params.Style |= win::SBARS_SIZEGRIP;
}

void TStatusBar::SetSizeGrip(bool value) {
  if (m_sizeGrip == value) return;
  m_sizeGrip = value;
  // The grip is a style applied in CreateParams, so an existing window is replaced; without one
  // the stored flag is enough.
  if (HandleAllocated()) RecreateWnd();
}

void TStatusBar::CreateWnd() {
  TWinControl::CreateWnd();
  UpdatePanels();
}

void TStatusBar::UpdatePanels() {
  if (!HandleAllocated()) return;
  const win::HWND bar = Handle();
  // The mode is set first. In simple mode the text goes to its own part, SB_SIMPLEID, and the
  // panels are left alone until the mode is turned off.
  win::SendMessageA(bar, win::SB_SIMPLE, m_simplePanel, 0);
  if (m_simplePanel) {
    win::SendMessageA(bar, win::SB_SETTEXTA, win::SB_SIMPLEID, reinterpret_cast<win::LPARAM>(m_simpleText.c_str()));
    return;
  }
  // Each part ends where the panels so far end; the last runs to the bar's end.
  std::vector<win::INT> ends;
  // The window wants right edges, not widths. Widths 50, 80 and 50 add up to 50, 130 and 180, and
  // the last becomes -1, which stands for the bar's right edge.
  int end = 0;
  for (const auto& panel : m_panels) ends.push_back(end += panel->Width());
  if (!ends.empty()) ends.back() = -1;
  // The parts must exist before the texts, which are addressed by part index.
  win::SendMessageA(bar, win::SB_SETPARTS, ends.size(), reinterpret_cast<win::LPARAM>(ends.data()));
  for (std::size_t i = 0; i < m_panels.size(); ++i)
    win::SendMessageA(bar, win::SB_SETTEXTA, i, reinterpret_cast<win::LPARAM>(m_panels[i]->Text().c_str()));
}

}  // namespace cl
