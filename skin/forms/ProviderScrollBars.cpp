// The form's own scroll bars: skinned through a scroll adapter of the form's window while the form is
// skinned, the platform's flat bars otherwise.
#include "classlib/forms/Form.h"
#include "skin/forms/sSkinProvider.h"

namespace skin {

void TsSkinProvider::SetupFormScrollBars() {
  if (HasState(cl::csDestroying) || FormGoing() || !m_form->HandleAllocated() || !m_form->AutoScroll()) return;
  RefreshScrollBarMode(m_skinData.get(), m_scrollWnd);
}

}  // namespace skin
