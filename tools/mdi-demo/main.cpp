// mdi-demo: the MDI demo's frame and its three documents on the X display, skinned with the skin
// named on the command line (Pulsar, Umbra or Linen; Pulsar without one), or with "Off" skinned
// first and then given back the platform's own look. Umbra and Linen are read from the program's
// skin folder "c:\Skins", as the program reads them.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "classlib/forms/Application.h"
#include "classlib/forms/FormsUnit.h"
#include "platform/display/x11/X11Display.h"
#include "platform/gdi/text/FontLibrary.h"
#include "skin/forms/SkinHook.h"
#include "skin/forms/SkinUnit.h"
#include "tools/mdi-demo/MdiDemoForms.h"
#include "tools/skinload/SkinLoadReport.h"

namespace {

bool SameWord(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// "Umbra" or "umbra" for the skin of that name; "Pulsar" for the stored one.
std::string SkinNamed(const std::string& word) {
  for (const std::string& name : mdidemo::TMdiFrameForm::SkinNames())
    if (SameWord(name.substr(0, name.find(' ')), word)) return name;
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const bool skinOff = argc > 1 && SameWord(argv[1], "off");
  const std::string skinName = argc > 1 && !skinOff ? SkinNamed(argv[1]) : mdidemo::TMdiFrameForm::SkinNames().front();
  if (argc > 2 || skinName.empty()) {
    std::fprintf(stderr, "usage: mdi-demo [Pulsar|Umbra|Linen|Off]\n");
    return 2;
  }
  if (!win::UseX11Display()) {
    std::fprintf(stderr, "mdi-demo: cannot open the X display (is DISPLAY set?)\n");
    return 1;
  }
  win::FontLibrary::Instance().UseStandIns(win::StandIns::MetricCompatible);
  cl::TFormsUnit forms;
  skin::TSkinEngineUnit skinEngine;
  skin::TSkinHookUnit skinHook;
  cl::Application->Initialize();
  cl::Application->SetTitle("MDI demo");
  mdidemo::TMdiFrameForm* frame = nullptr;
  // The frame comes with the first of its skins, then takes the one asked for.
  if (!tools::LoadSkinOrTell("mdi-demo", mdidemo::TMdiFrameForm::SkinNames().front(),
                             [&] { cl::Application->CreateForm(frame); }) ||
      !tools::LoadSkinOrTell("mdi-demo", skinName, [&] { frame->ShowSkin(skinName); }))
    return 1;
  frame->Show();
  frame->OpenStartDocuments();
  if (skinOff) frame->TakeSkinOff();
  cl::Application->Run();
  return 0;
}
