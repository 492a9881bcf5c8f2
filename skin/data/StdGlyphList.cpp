/*
 * Builds one shared image list from PNG resources and keeps it between InitStdGlyphList and
 * DoneStdGlyphList.
 */
#include "skin/data/StdGlyphList.h"

#include "classlib/Resources.h"
#include "classlib/Streams.h"
#include "platform/gdi/Icons.h"
#include "skin/data/AlphaImageList.h"
#include "skin/data/PNGGraphic.h"
#include "skin/data/PngDrawing.h"

namespace skin {

namespace {

cl::TOwned<TsAlphaImageList> g_list;

cl::TOwned<TsAlphaImageList> MakeStdGlyphList() {
  auto list = cl::MakeComponent<TsAlphaImageList>();
  // The size is set before any image is added, since all images of a list share it.
  list->SetWidth(48);
  list->SetHeight(16);
  for (const char* name : {"SF", "SR", "SD", "SE", "SC"}) {
    cl::TResourceStream stream(nullptr, name, cl::RT_RCDATA);
    TPNGGraphic png;
    png.LoadFromStream(stream);
    // A strip that gives no icon is skipped, which moves the later ones down one index.
    if (const win::HICON icon = PngToIcon(png, false)) {
      win::ImageList_AddIcon(list->Handle(), icon);
      // The list keeps its own copy of the image, so the icon must be freed here.
      win::DestroyIcon(icon);
    }
  }
  return list;
}

}  // namespace

TsAlphaImageList* StdGlyphList() { return g_list.get(); }

void InitStdGlyphList() { g_list = MakeStdGlyphList(); }

void DoneStdGlyphList() { g_list.reset(); }

}  // namespace skin
