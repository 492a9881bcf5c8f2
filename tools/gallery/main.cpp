// control-gallery: every control that a skinned form hooks, shown on the X display with the skin named
// on the command line: the stored one or one of the program's skin folder (the stored one without).
#include <cstdio>
#include <string>

#include "classlib/forms/Application.h"
#include "classlib/forms/FormsUnit.h"
#include "platform/display/x11/X11Display.h"
#include "platform/gdi/text/FontLibrary.h"
#include "skin/forms/SkinUnit.h"
#include "tools/gallery/GalleryForm.h"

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
  cl::Application->CreateForm(form);
  if (argc > 1) form->ShowSkin(argv[1]);
  cl::Application->Run();
  return 0;
}
