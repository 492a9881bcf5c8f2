#include "skin/forms/SkinUnit.h"

#include "classlib/forms/Application.h"
#include "classlib/forms/FormsUnit.h"
#include "skin/data/ProgramIcons.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/StdGlyphList.h"
#include "skin/forms/DesktopComposition.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/LayeredWindows.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/WindowTheme.h"

namespace skin {

namespace {
bool g_initialized = false;
}  // namespace

void InitializeSkinEngine() {
  if (g_initialized) return;
  g_initialized = true;
  // A program ended by Halt ends this unit through the forms unit, while the platform that holds the
  // glyph list's images is still there.
  cl::AddUnitFinalization(FinalizeSkinEngine);
  InitSkinCommandMessage();
  InitLayeredWindows();
  InitWindowTheme();
  InitStdGlyphList();
  InitGlows();
  if (cl::Application) LoadProgramIcons(cl::Application->ExeName());
}

void FinalizeSkinEngine() {
  if (!g_initialized) return;
  g_initialized = false;
  DoneGlows();
  FreeProgramIcons();
  ClearSkinnedForms();
  DoneStdGlyphList();
  DoneWindowTheme();
  DoneLayeredWindows();
  DoneDesktopComposition();
}

}  // namespace skin
