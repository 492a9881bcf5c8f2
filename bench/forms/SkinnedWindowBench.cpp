// Goals: the expanded main window repainted whole, frame and every control, in under 1 ms from warm
// caches, and in under 5 ms from the cold caches a skin change leaves. The main window runs headless,
// skinned by its stored skin, with every listed control hooked.
#include "bench/forms/MainWindowFixture.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/acCtrlAdapter.h"

namespace {

constexpr win::UINT RedrawWhole =
    win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW;

// The expanded window, or nil when it is not skinned.
app::TRSSTreeForm* ExpandedWindow() {
  bench::MainWindowFixture& fixture = bench::SharedMainWindow();
  if (!fixture.provider || !fixture.provider->Adapter()) return nullptr;
  app::RSSTreeForm->BitBtn3Click(app::RSSTreeForm);
  cl::Application->ProcessMessages();
  return app::RSSTreeForm;
}

void Counters(benchmark::State& state, app::TRSSTreeForm& form) {
  state.counters["controls"] = form.sSkinProvider1->Adapter()->Count();
  state.counters["height"] = form.Height();
}

void BM_ExpandedWindowRepaintWarm(benchmark::State& state) {
  app::TRSSTreeForm* form = ExpandedWindow();
  if (!form) return state.SkipWithError("the main window is not skinned");
  win::RedrawWindow(form->Handle(), nullptr, nullptr, RedrawWhole);
  for (auto _ : state) win::RedrawWindow(form->Handle(), nullptr, nullptr, RedrawWhole);
  Counters(state, *form);
}

void BM_ExpandedWindowRepaintAfterSkinChange(benchmark::State& state) {
  app::TRSSTreeForm* form = ExpandedWindow();
  if (!form) return state.SkipWithError("the main window is not skinned");
  skin::TsSkinManager* manager = form->sSkinManager1;
  skin::TsSkinProvider* provider = form->sSkinProvider1;
  for (auto _ : state) {
    state.PauseTiming();
    // The new skin marks every skinned window out of date; the frame's pictures go as well.
    manager->BroadcastNewSkin(false);
    provider->SkinData()->CacheBitmap.reset();
    provider->DropCaptionCache();
    state.ResumeTiming();
    win::RedrawWindow(form->Handle(), nullptr, nullptr, RedrawWhole);
  }
  Counters(state, *form);
}

BENCHMARK(BM_ExpandedWindowRepaintWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandedWindowRepaintAfterSkinChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
