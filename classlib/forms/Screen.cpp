#include "classlib/forms/Screen.h"

#include <algorithm>

#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "platform/window/Metrics.h"

namespace cl {

TScreen* Screen = nullptr;

TScreen::TScreen(TComponent* owner) : TComponent(owner), m_menuFont(std::make_unique<TFont>()) {
  // The classic desktop's menu font.
  m_menuFont->SetName("Tahoma");
  m_menuFont->SetHeight(-11);
  Screen = this;
}

TScreen::~TScreen() {
  if (Screen == this) Screen = nullptr;
}

TCustomForm* TScreen::Forms(int index) const {
  if (index < 0 || index >= FormCount()) throw EListError(Format(SListIndexError, {index}));
  return m_forms[static_cast<std::size_t>(index)];
}

int TScreen::Width() const { return win::GetSystemMetrics(win::SM_CXSCREEN); }
int TScreen::Height() const { return win::GetSystemMetrics(win::SM_CYSCREEN); }
// The desktop has no task bar here: the work area is the whole screen.
TRect TScreen::WorkAreaRect() const { return {0, 0, Width(), Height()}; }
int TScreen::WorkAreaWidth() const { return WorkAreaRect().right - WorkAreaRect().left; }
int TScreen::WorkAreaHeight() const { return WorkAreaRect().bottom - WorkAreaRect().top; }

void TScreen::AddForm(TCustomForm* form) {
  if (std::find(m_forms.begin(), m_forms.end(), form) == m_forms.end()) m_forms.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) {
  m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), form), m_forms.end());
  if (m_activeForm == form) {
    m_activeForm = nullptr;
    m_activeControl = nullptr;
  }
}

void TScreen::SetActiveForm(TCustomForm* form) { m_activeForm = form; }

}  // namespace cl
