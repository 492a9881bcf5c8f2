// control-gallery: every control that a skinned form hooks, shown on the X display with the skin named
// on the command line: the stored one or one of the program's skin folder (the stored one without).
#include <cstdio>
#include <string>

#include "classlib/forms/Application.h"
#include "classlib/forms/FormsUnit.h"
#include "platform/display/x11/X11Display.h"
#include "platform/gdi/text/FontLibrary.h"
#include "skin/data/PulsarSkin.h"
#include "skin/forms/SkinUnit.h"
#include "tools/gallery/GalleryForm.h"
#include "tools/skinload/SkinLoadReport.h"

int main(int argc, char** argv) {
  if (!win::UseX11Display()) {
    std::fprintf(stderr, "control-gallery: cannot open the X display (is DISPLAY set?)\n");
    return 1;
  }
  win::FontLibrary::Instance().UseStandIns(win::StandIns::MetricCompatible);
  cl::TFormsUnit forms;
  skin::TSkinEngineUnit skinEngine;
  cl::Application->Initialize();
  cl::Application->SetTitle("Control gallery");
  gallery::TGalleryForm* form = nullptr;
  // The gallery comes with the stored skin, then takes the one named.
  if (!tools::LoadSkinOrTell("control-gallery", skin::PulsarSkinName, [&] { cl::Application->CreateForm(form); }) ||
      (argc > 1 && !tools::LoadSkinOrTell("control-gallery", argv[1], [&] { form->ShowSkin(argv[1]); })))
    return 1;
  cl::Application->Run();
  return 0;
}
