#pragma once
// A borderless window laid over a skinned form's caption while the system would draw the caption
// itself (a new caption text): it shows the top of the form's cached window image, and when it goes
// the caption under it is exposed and painted again, with the new text.
#include <cstdint>
#include <string>
#include <utility>

#include "classlib/controls/Control.h"
#include "skin/forms/AuxWindowTag.h"

namespace cl {
class TBitmap;
class TForm;
}  // namespace cl

namespace skin {

class TCaptionCover {
 public:
  // Name: the component name of the cover's window, for the windows that look for it.
  explicit TCaptionCover(std::string Name = {}) : m_name(std::move(Name)) {}
  ~TCaptionCover();
  TCaptionCover(const TCaptionCover&) = delete;
  TCaptionCover& operator=(const TCaptionCover&) = delete;

  // Shows the cover at Place (screen) right after After in the z-order, without activating it, painted
  // from the part of Picture whose top-left corner is Source; the window is made on first use.
  void Show(cl::TBitmap* Picture, const win::RECT& Place, win::HWND After, win::POINT Source = {});
  // Frees the cover's window; nothing without one.
  void Hide();
  cl::TForm* Window() const { return m_form; }

 private:
  void Paint();

  cl::TForm* m_form = nullptr;
  cl::TWndMethod m_savedProc;
  cl::TBitmap* m_picture = nullptr;
  win::POINT m_source{};
  std::string m_name;
};

}  // namespace skin
