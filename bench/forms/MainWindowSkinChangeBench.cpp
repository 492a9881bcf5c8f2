// A skin change of the main window on each skin the program has, headless: the skin removed, loaded
// again and announced, and the window repainted from it, frame and client. The manager's cross-fade over the change is
// a pause of its own length and is switched off: the work is measured, not the animation.
#include <benchmark/benchmark.h>

#include "app/rssTree.h"
#include "bench/forms/MainWindowFixture.h"
#include "classlib/forms/Application.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/data/SkinManagerSettings.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinProvider.h"

namespace {

void MainWindowSkinChange(benchmark::State& state, const char* skinName) {
  skin::TsSkinProvider* provider = bench::SharedMainWindow().provider;
  skin::TsSkinManager* manager = provider ? provider->ProviderManager() : nullptr;
  if (manager) manager->SetSkinName(skinName);
  if (!manager || !manager->SkinApplied() || manager->SkinName() != skinName) {
    state.SkipWithError("the main window is not skinned with that skin");
    return;
  }
  manager->AnimEffects().SkinChanging.Active = false;
  for (auto _ : state) {
    manager->SetActive(false);
    manager->SetActive(true);
    cl::Application->ProcessMessages();
    const cl::TBitmap* cache = provider->SkinData()->CacheBitmap.get();
    if (!cache || cache->Width() != app::RSSTreeForm->Width() || provider->SkinData()->BGChanged)
      state.SkipWithError("the window image was not painted again");
  }
}

BENCHMARK_CAPTURE(MainWindowSkinChange, Pulsar, "Pulsar (internal)")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MainWindowSkinChange, Umbra, "Umbra")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MainWindowSkinChange, Linen, "Linen")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
