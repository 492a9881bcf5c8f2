#pragma once
// A borderless window laid over a skinned form's caption while the system would draw the caption
// itself (a new caption text): it shows the top of the form's cached window image, and when it goes
// the caption under it is exposed and painted again, with the new text.
#include <cstdint>

#include "classlib/controls/Control.h"
#include "skin/forms/AuxWindowTag.h"

namespace cl {
class TBitmap;
class TForm;
}  // namespace cl

namespace skin {

class TCaptionCover {
 public:
  TCaptionCover() = default;
  ~TCaptionCover();
  TCaptionCover(const TCaptionCover&) = delete;
  TCaptionCover& operator=(const TCaptionCover&) = delete;

  // Shows the cover at Place (screen) right after After in the z-order, without activating it, painted
  // from the top-left part of Picture; the window is made on first use.
  void Show(cl::TBitmap* Picture, const win::RECT& Place, win::HWND After);
  // Frees the cover's window; nothing without one.
  void Hide();
  cl::TForm* Window() const { return m_form; }

 private:
  void Paint();

  cl::TForm* m_form = nullptr;
  cl::TWndMethod m_savedProc;
  cl::TBitmap* m_picture = nullptr;
};

}  // namespace skin
