#pragma once
// The MDI demo's forms: a skinned frame (File and Window menus, the Window menu listing the
// documents) and its documents, each skinned by a provider of its own. One document carries an Edit
// menu that shows on the frame's menu line, between File and Window, while that document is active.
#include <string>
#include <vector>

#include "classlib/forms/Form.h"

namespace cl {
class TMainMenu;
class TMenuItem;
}  // namespace cl

namespace skin {
class TsSkinManager;
class TsSkinProvider;
}  // namespace skin

namespace mdidemo {

// What a document is made with: its caption, its place in the frame's client window and whether it
// has the Edit menu.
struct TDocumentLayout {
  std::string Caption;
  cl::TRect Bounds;
  bool WithMenu = false;
};

class TDocumentForm : public cl::TForm {
  CL_CLASS(TDocumentForm, cl::TForm)
 public:
  TDocumentForm(cl::TComponent* owner, const TDocumentLayout& layout);

  skin::TsSkinProvider* Provider = nullptr;
  cl::TMainMenu* Menu = nullptr;  // only the document made WithMenu has one
  cl::TMenuItem* EditMenu = nullptr;

 private:
  void BuildMenu();
};

class TMdiFrameForm : public cl::TForm {
  CL_CLASS(TMdiFrameForm, cl::TForm)
 public:
  explicit TMdiFrameForm(cl::TComponent* owner);

  // The skins the demo can show, by the names its manager knows them; the first is the stored one.
  static std::vector<std::string> SkinNames();
  void ShowSkin(const std::string& Name);
  // Every form and menu of the demo back in the platform's own look.
  void TakeSkinOff();

  // The three documents of the demo, the one with the menu made last so that it starts active.
  static const std::vector<TDocumentLayout>& StartLayouts();
  void OpenStartDocuments();
  TDocumentForm* OpenDocument(const TDocumentLayout& layout);

  skin::TsSkinManager* Manager = nullptr;
  skin::TsSkinProvider* Provider = nullptr;
  cl::TMainMenu* MainMenu = nullptr;
  cl::TMenuItem* FileMenu = nullptr;
  cl::TMenuItem* WindowMenuItem = nullptr;

 private:
  void BuildMenu();
  int m_untitled = 0;
};

}  // namespace mdidemo
