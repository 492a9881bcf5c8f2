// Goals: the control gallery (every kind of hooked control, the form's own bars) repainted whole in
// under 2 ms from warm caches, and in under 10 ms from the cold caches a skin change leaves. Headless,
// with the gallery's first stored skin.
#include <memory>

#include <benchmark/benchmark.h>

#include "classlib/forms/Application.h"
#include "classlib/forms/FormsUnit.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/Api.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/text/FontLibrary.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/SkinUnit.h"
#include "skin/forms/acCtrlAdapter.h"
#include "skin/forms/sSkinProvider.h"
#include "tools/gallery/GalleryForm.h"

namespace {

constexpr win::UINT RedrawWhole =
    win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW;

struct GalleryFixture {
  GalleryFixture() {
    win::FontLibrary::Instance().UseStandIns(win::StandIns::MetricCompatible);
    win::SetDisplayBackend(std::make_unique<win::HeadlessDisplay>(win::SIZE{1024, 768}));
    forms = std::make_unique<cl::TFormsUnit>();
    skinEngine = std::make_unique<skin::TSkinEngineUnit>();
    cl::Application->CreateForm(form);
    form->Show();
    cl::Application->ProcessMessages();
  }
  ~GalleryFixture() {
    skinEngine.reset();
    forms.reset();
  }
  std::unique_ptr<cl::TFormsUnit> forms;
  std::unique_ptr<skin::TSkinEngineUnit> skinEngine;
  gallery::TGalleryForm* form = nullptr;
};

std::unique_ptr<GalleryFixture>& Shared() {
  static std::unique_ptr<GalleryFixture> fixture;
  if (!fixture) fixture = std::make_unique<GalleryFixture>();
  return fixture;
}

void Counters(benchmark::State& state, gallery::TGalleryForm& form) {
  skin::TacCtrlAdapter* items = form.Provider->Adapter();
  state.counters["controls"] = items ? items->Count() : 0;
}

void BM_GalleryRepaintWarm(benchmark::State& state) {
  gallery::TGalleryForm& form = *Shared()->form;
  if (!form.Provider->Adapter()) return state.SkipWithError("the gallery is not skinned");
  win::RedrawWindow(form.Handle(), nullptr, nullptr, RedrawWhole);
  for (auto _ : state) win::RedrawWindow(form.Handle(), nullptr, nullptr, RedrawWhole);
  Counters(state, form);
}

void BM_GalleryRepaintAfterSkinChange(benchmark::State& state) {
  gallery::TGalleryForm& form = *Shared()->form;
  if (!form.Provider->Adapter()) return state.SkipWithError("the gallery is not skinned");
  for (auto _ : state) {
    state.PauseTiming();
    // The new skin marks every skinned window out of date; the frame's pictures go as well.
    form.Manager->BroadcastNewSkin(false);
    form.Provider->SkinData()->CacheBitmap.reset();
    form.Provider->DropCaptionCache();
    state.ResumeTiming();
    win::RedrawWindow(form.Handle(), nullptr, nullptr, RedrawWhole);
  }
  Counters(state, form);
}

BENCHMARK(BM_GalleryRepaintWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GalleryRepaintAfterSkinChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Shared().reset();  // the gallery goes before the libraries' own statics
  return 0;
}
