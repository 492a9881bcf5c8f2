// dialog-demo: dialogs on a real screen, skinned by the stored skin through the skin hook as the
// program's dialogs are. "dialog-demo message" shows the class library's warning message form,
// "dialog-demo input" its input box, "dialog-demo foreign" a dialog made from a template as another
// program's would be; the answer is printed when it closes.
#include <cstdio>
#include <string_view>

#include "classlib/dialogs/Dialogs.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/FormsUnit.h"
#include "platform/display/x11/X11Display.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/SkinHook.h"
#include "skin/forms/SkinUnit.h"
#include "tools/dialog-demo/ForeignDialog.h"
#include "tools/skinload/SkinLoadReport.h"

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "message";
  if (mode != "message" && mode != "input" && mode != "foreign") {
    std::fprintf(stderr, "usage: dialog-demo [message|input|foreign]\n");
    return 2;
  }
  if (!win::UseX11Display()) {
    std::fprintf(stderr, "dialog-demo: cannot open the X display (is DISPLAY set?)\n");
    return 1;
  }
  cl::TFormsUnit forms;
  skin::TSkinEngineUnit skinEngine;
  skin::TSkinHookUnit skinHook;
  cl::Application->SetTitle("Vesperine");
  // Set up as a form resource streams it: read while loading, then announced.
  auto manager = cl::MakeComponent<skin::TsSkinManager>();
  manager->Loading();
  manager->ThirdParty().Texts[skin::ThirdPartyList::ThirdEdits] = " \nTEdit";
  manager->ThirdParty().Texts[skin::ThirdPartyList::ThirdButtons] = " \nTButton";
  skin::AddPulsarSkin(manager->InternalSkins());
  if (!tools::LoadSkinOrTell("dialog-demo", skin::PulsarSkinName, [&] {
        manager->SetSkinName(skin::PulsarSkinName);
        manager->Loaded();
      }))
    return 1;
  if (mode == "input") {
    std::printf("%s\n", cl::InputBox("Write your own link", "Address of the page:", "http://").c_str());
  } else if (mode == "foreign") {
    std::printf("%d\n", dialogdemo::RunForeignDialog(nullptr));
  } else {
    std::printf("%d\n", cl::MessageDlg("The feed could not be read.\nTry another address?", cl::mtWarning,
                                       cl::mbYes | cl::mbNo | cl::mbCancel));
  }
  return 0;
}
