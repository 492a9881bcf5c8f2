#pragma once
// TScreen: the forms of the program and the screen they are on.
#include <map>
#include <memory>
#include <vector>

#include "classlib/Component.h"
#include "classlib/controls/Control.h"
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
  // The font of hint windows.
  TFont* HintFont() const { return m_hintFont.get(); }

  // A cursor other than crDefault shows everywhere in the program, over every control's own.
  TCursor Cursor() const { return m_cursor; }
  void SetCursor(TCursor cursor);
  // The cursor handle of an index; the arrow for an index without one. Handles put in are the
  // program's, the screen does not free them.
  win::HCURSOR Cursors(TCursor index) const;
  void SetCursors(TCursor index, win::HCURSOR cursor);

  // Kept by the forms themselves.
  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  void SetActiveForm(TCustomForm* form);
  void SetActiveControl(TWinControl* control) { m_activeControl = control; }

 private:
  std::unique_ptr<TFont> m_menuFont;
  std::unique_ptr<TFont> m_hintFont;
  std::map<TCursor, win::HCURSOR> m_cursors;
  TCursor m_cursor = crDefault;
  std::vector<TCustomForm*> m_forms;
  TCustomForm* m_activeForm = nullptr;
  TWinControl* m_activeControl = nullptr;
};

extern TScreen* Screen;

}  // namespace cl
