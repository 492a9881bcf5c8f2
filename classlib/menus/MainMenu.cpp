#include "classlib/menus/MainMenu.h"

#include "classlib/forms/Form.h"
#include "platform/menus/MenuBar.h"
#include "platform/menus/Menus.h"

namespace cl {

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

TMainMenu::~TMainMenu() { Detach(); }

win::HMENU TMainMenu::CreateMenuHandle() { return win::CreateMenu(); }

void TMainMenu::AttachTo(TCustomForm* form) {
  if (form == m_form) return;
  Detach();
  if (!form) return;
  m_form = form;
  form->FreeNotification(this);
  m_formWindowProc = form->WindowProc();
  form->SetWindowProc([this](TMessage& message) {
    if (!DispatchMenuMessage(message)) m_formWindowProc(message);
  });
  form->SetMenuHandle(Handle());
}

void TMainMenu::Detach() {
  if (!m_form) return;
  TCustomForm* form = m_form;
  m_form = nullptr;
  form->SetWindowProc(m_formWindowProc);
  if (!form->HasState(csDestroying)) form->SetMenuHandle(nullptr);
  form->RemoveFreeNotification(this);
}

void TMainMenu::MenuChanged() {
  if (HasState(csDestroying)) return;
  TMenu::MenuChanged();
  if (m_form) m_form->SetMenuHandle(Handle());
}

void TMainMenu::Notification(TComponent* component, TOperation operation) {
  TMenu::Notification(component, operation);
  if (operation == opRemove && component == m_form) {
    m_form = nullptr;  // its window method goes with it
  }
}

}  // namespace cl
