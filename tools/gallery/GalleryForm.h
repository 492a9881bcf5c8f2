#pragma once
// The control gallery: one control of every class that a skinned form hooks through the skin
// manager's class-name lists, on a form that scrolls, so that every window adapter can be seen and
// checked at once. Used by the control-gallery program, its tests and its benchmark.
#include <string>

#include "classlib/forms/Form.h"

namespace cl {
class TImageList;
class TPageControl;
class TStatusBar;
class TToolBar;
}  // namespace cl

namespace skin {
class TsSkinManager;
class TsSkinProvider;
}  // namespace skin

namespace gallery {

class TGalleryForm : public cl::TForm {
  CL_CLASS(TGalleryForm, cl::TForm)
 public:
  explicit TGalleryForm(cl::TComponent* owner);
  ~TGalleryForm() override;

  // The stored skin or one of the program's skin folder, by the name the manager knows it.
  void ShowSkin(const std::string& Name);

  skin::TsSkinManager* Manager = nullptr;
  skin::TsSkinProvider* Provider = nullptr;
  cl::TToolBar* ToolBar = nullptr;
  cl::TStatusBar* StatusBar = nullptr;
  cl::TPageControl* Pages = nullptr;

 private:
  void BuildToolBar();
  void BuildStatusBar();
  void BuildControlsPage();
  void BuildListsPage();

  cl::TImageList* m_images = nullptr;
};

}  // namespace gallery
