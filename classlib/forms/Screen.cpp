/*
 * Keeps the program-wide record of forms, active form and control, shared fonts and cursors, and
 * measures the screen through system calls. The constructor publishes the object in the global
 * Screen and the destructor withdraws it. Form pointers are borrowed: nothing here deletes a form,
 * so a form has to be removed before it goes away. SetCursor takes its handles from the table that
 * the constructor fills and SetCursors alters.
 */
#include "classlib/forms/Screen.h"

#include <algorithm>

#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "platform/Api.h"
#include "platform/window/SystemParameters.h"

namespace cl {

TScreen* Screen = nullptr;

TScreen::TScreen(TComponent* owner)
    : TComponent(owner), m_menuFont(std::make_unique<TFont>()), m_hintFont(std::make_unique<TFont>()) {
  // The classic desktop's menu and tool-tip font.
  for (TFont* font : {m_menuFont.get(), m_hintFont.get()}) {
    font->SetName("Tahoma");
    font->SetHeight(-11);
  }
  const std::pair<TCursor, win::LPCSTR> standard[] = {{crDefault, win::IDC_ARROW},
                                                      {crArrow, win::IDC_ARROW},
                                                      {crCross, win::IDC_CROSS},
                                                      {crIBeam, win::IDC_IBEAM},
                                                      {crSizeNESW, win::IDC_SIZENESW},
                                                      {crSizeNS, win::IDC_SIZENS},
                                                      {crSizeNWSE, win::IDC_SIZENWSE},
                                                      {crSizeWE, win::IDC_SIZEWE},
                                                      {crUpArrow, win::IDC_UPARROW},
                                                      {crHourGlass, win::IDC_WAIT},
                                                      {crNo, win::IDC_NO},
                                                      {crAppStart, win::IDC_APPSTARTING},
                                                      {crHelp, win::IDC_HELP},
                                                      {crHandPoint, win::IDC_HAND},
                                                      {crSizeAll, win::IDC_SIZEALL}};
  // A null instance asks for the system's own shared cursors, which need no freeing.
  for (const auto& [index, id] : standard) m_cursors[index] = win::LoadCursorA(nullptr, id);
  // Stored as an explicit null, so that Cursors returns null, which shows no pointer, instead of
  // falling back to the arrow.
  m_cursors[crNone] = nullptr;
  Screen = this;
}

TScreen::~TScreen() {
  // If a later screen has taken over the global, destroying this one must leave that pointer
  // alone.
  if (Screen == this) Screen = nullptr;
}

TCustomForm* TScreen::Forms(int index) const {
  if (index < 0 || index >= FormCount()) throw EListError(Format(SListIndexError, {index}));
  return m_forms[static_cast<std::size_t>(index)];
}

int TScreen::Width() const { return win::GetSystemMetrics(win::SM_CXSCREEN); }
int TScreen::Height() const { return win::GetSystemMetrics(win::SM_CYSCREEN); }
// What the desktop's panels leave of the screen.
TRect TScreen::WorkAreaRect() const {
  win::RECT area{};
  win::SystemParametersInfoA(win::SPI_GETWORKAREA, 0, &area, 0);
  return area;
}
// The work area is asked of the display once: it may cost a round trip to the desktop.
int TScreen::WorkAreaWidth() const {
  const TRect area = WorkAreaRect();
  return area.right - area.left;
}
int TScreen::WorkAreaHeight() const {
  const TRect area = WorkAreaRect();
  return area.bottom - area.top;
}

void TScreen::AddForm(TCustomForm* form) {
  if (std::find(m_forms.begin(), m_forms.end(), form) == m_forms.end()) m_forms.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) {
  m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), form), m_forms.end());
  // The active control goes with the active form, so neither pointer is left behind once the form
  // has gone.
  if (m_activeForm == form) {
    m_activeForm = nullptr;
    m_activeControl = nullptr;
  }
}

win::HCURSOR TScreen::Cursors(TCursor index) const {
  const auto it = m_cursors.find(index);
  // The at() finds its entry: the constructor puts crDefault in, SetCursors refuses to replace it
  // and nothing erases from the map.
  return it == m_cursors.end() ? m_cursors.at(crDefault) : it->second;
}

void TScreen::SetCursors(TCursor index, win::HCURSOR cursor) {
  // crDefault always stands for the arrow.
  if (index != crDefault) m_cursors[index] = cursor;
}

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == m_cursor) return;
  m_cursor = cursor;
  if (cursor != crDefault) {
    win::SetCursor(Cursors(cursor));
    return;
  }
  // Back to each window's own: the one under the mouse chooses again.
  win::POINT p;
  win::GetCursorPos(&p);
  const win::HWND hwnd = win::WindowFromPoint(p);
  if (!hwnd) return;
  // The casts keep the low 16 bits, so negative coordinates on a monitor left of or above the
  // primary one survive: x = -5 travels as 0xFFFB.
  const win::LPARAM at = win::MAKELPARAM(static_cast<win::WORD>(p.x), static_cast<win::WORD>(p.y));
  // The hit test comes first because WM_SETCURSOR carries its result in the low word, by which the
  // window tells its borders from its client area.
  const auto hit = static_cast<win::WORD>(win::SendMessageA(hwnd, win::WM_NCHITTEST, 0, at));
  win::SendMessageA(hwnd, win::WM_SETCURSOR, reinterpret_cast<win::WPARAM>(hwnd),
                    win::MAKELPARAM(hit, win::WM_MOUSEMOVE));
}

void TScreen::SetActiveForm(TCustomForm* form) { m_activeForm = form; }

}  // namespace cl
