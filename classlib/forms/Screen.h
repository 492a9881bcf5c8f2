#pragma once
// TScreen: the forms of the program and the screen they are on.
#include <memory>
#include <vector>

#include "classlib/Component.h"
#include "classlib/graphics/Font.h"

namespace cl {

class TCustomForm;
class TWinControl;

class TScreen : public TComponent {
  CL_CLASS(TScreen, TComponent)
 public:
  explicit TScreen(TComponent* owner);
  ~TScreen() override;

  int FormCount() const { return static_cast<int>(m_forms.size()); }
  TCustomForm* Forms(int index) const;
  TCustomForm* ActiveForm() const { return m_activeForm; }
  TWinControl* ActiveControl() const { return m_activeControl; }
  int Width() const;
  int Height() const;
  TRect WorkAreaRect() const;
  int WorkAreaWidth() const;
  int WorkAreaHeight() const;
  // The font of menu items.
  TFont* MenuFont() const { return m_menuFont.get(); }

  // Kept by the forms themselves.
  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  void SetActiveForm(TCustomForm* form);
  void SetActiveControl(TWinControl* control) { m_activeControl = control; }

 private:
  std::unique_ptr<TFont> m_menuFont;
  std::vector<TCustomForm*> m_forms;
  TCustomForm* m_activeForm = nullptr;
  TWinControl* m_activeControl = nullptr;
};

extern TScreen* Screen;

}  // namespace cl
