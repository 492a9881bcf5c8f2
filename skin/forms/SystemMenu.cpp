#include "skin/forms/SystemMenu.h"

#include "classlib/forms/Form.h"
#include "platform/Api.h"
#include "skin/forms/sSkinProvider.h"

namespace skin {

namespace {

struct StandardCommand {
  win::UINT Command;
  bool (*Enabled)(const TsSystemMenu& Menu, const cl::TCustomForm& Form);
};

// The real system menu's items, enabled by the same rules as the skinned caption.
const StandardCommand StandardCommands[] = {
    {win::SC_RESTORE,
     [](const TsSystemMenu& m, const cl::TCustomForm&) { return m.VisibleRestore() && m.EnabledRestore(); }},
    {win::SC_MOVE, [](const TsSystemMenu& m,
                      const cl::TCustomForm& f) { return m.EnabledMove() && f.WindowState() != cl::wsMinimized; }},
    {win::SC_SIZE,
     [](const TsSystemMenu& m, const cl::TCustomForm& f) {
       return m.VisibleSize() && m.EnabledSize() && f.WindowState() == cl::wsNormal;
     }},
    {win::SC_MINIMIZE, [](const TsSystemMenu& m, const cl::TCustomForm&) { return m.VisibleMin() && m.EnabledMin(); }},
    {win::SC_MAXIMIZE, [](const TsSystemMenu& m, const cl::TCustomForm&) { return m.VisibleMax() && m.EnabledMax(); }},
    {win::SC_CLOSE, [](const TsSystemMenu& m, const cl::TCustomForm&) { return m.VisibleClose(); }},
};

}  // namespace

TsSystemMenu::TsSystemMenu(cl::TComponent* Owner, TsSkinProvider* Provider)
    : TPopupMenu(Owner), m_provider(Provider), m_form(Provider->Form()) {
  SetName("SysMenu");
}

void TsSystemMenu::UpdateSystemMenuItems(bool) {}

void TsSystemMenu::DropSystemMenu(int X, int Y) {
  if (!m_form) return;
  const win::HWND wnd = m_form->Handle();
  const win::HMENU menu = win::GetSystemMenu(wnd, win::FALSE);
  if (!menu) return;
  {
    // Changing the real menu must not let the system repaint the caption over the skinned one.
    const win::LONG_PTR style = win::GetWindowLongPtrA(wnd, win::GWL_STYLE);
    win::SetWindowLongPtrA(wnd, win::GWL_STYLE, style & ~static_cast<win::LONG_PTR>(win::WS_VISIBLE));
    for (const StandardCommand& c : StandardCommands)
      win::EnableMenuItem(
          menu, c.Command,
          win::MF_BYCOMMAND | (c.Enabled(*this, *m_form) ? win::MF_ENABLED : win::MF_GRAYED | win::MF_DISABLED));
    win::SetWindowLongPtrA(wnd, win::GWL_STYLE, style);
  }
  const win::BOOL chosen = win::TrackPopupMenu(menu, win::TPM_RIGHTBUTTON | win::TPM_RETURNCMD, X, Y, 0, wnd, nullptr);
  if (chosen > 0) win::PostMessageA(wnd, win::WM_SYSCOMMAND, static_cast<win::WPARAM>(chosen), 0);
}

bool TsSystemMenu::IsIconic() const { return m_form && win::IsIconic(m_form->Handle()); }

bool TsSystemMenu::IsMDIChild() const { return m_form && m_form->FormStyle() == cl::fsMDIChild; }

bool TsSystemMenu::HasNormalBorder() const {
  return m_form && (m_form->BorderStyle() == cl::bsSingle || m_form->BorderStyle() == cl::bsSizeable);
}

bool TsSystemMenu::VisibleClose() const { return m_provider->HaveSysMenu(); }

bool TsSystemMenu::VisibleMax() const {
  return m_provider->HaveSysMenu() &&
         (IsIconic() || IsMDIChild() || (HasNormalBorder() && (m_form->BorderIcons() & cl::biMaximize)));
}

bool TsSystemMenu::VisibleMin() const {
  return m_provider->HaveSysMenu() &&
         (IsIconic() || IsMDIChild() || (HasNormalBorder() && (m_form->BorderIcons() & cl::biMinimize)));
}

bool TsSystemMenu::VisibleRestore() const { return m_provider->HaveSysMenu() && (IsMDIChild() || HasNormalBorder()); }

bool TsSystemMenu::VisibleSize() const {
  return m_form && (IsMDIChild() || m_form->BorderStyle() == cl::bsSingle || m_form->BorderStyle() == cl::bsSizeable ||
                    m_form->BorderStyle() == cl::bsSizeToolWin);
}

bool TsSystemMenu::EnabledMax() const {
  return m_form && (m_form->BorderIcons() & cl::biMaximize) &&
         (IsMDIChild() || (m_form->WindowState() != cl::wsMaximized && HasNormalBorder()));
}

bool TsSystemMenu::EnabledMin() const {
  return m_form && (m_form->BorderIcons() & cl::biMinimize) && m_form->WindowState() != cl::wsMinimized;
}

bool TsSystemMenu::EnabledMove() const { return m_form && m_form->WindowState() != cl::wsMaximized; }

bool TsSystemMenu::EnabledRestore() const {
  return m_form && (((m_form->BorderIcons() & cl::biMaximize) && m_form->WindowState() != cl::wsNormal) ||
                    m_form->WindowState() == cl::wsMinimized);
}

bool TsSystemMenu::EnabledSize() const { return m_form && m_form->BorderStyle() != cl::bsSingle && !IsIconic(); }

}  // namespace skin
