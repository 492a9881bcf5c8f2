// Goals: the main window's whole non-client image painted from a cold cache (no window image, no
// caption copy) and put on the window in under 2 ms; one caption button repainted from a warm cache
// and put on the window in under 0.2 ms. The main window runs headless, skinned by its stored skin.
#include <memory>

#include <benchmark/benchmark.h>

#include "app/rssTree.h"
#include "bench/forms/HeadlessMainWindow.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/Api.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/FormProvider.h"

namespace {

struct Fixture {
  bench::THeadlessMainWindow window{"vesp-caption-bench-"};
  skin::TsSkinProvider* provider = dynamic_cast<skin::TsSkinProvider*>(skin::FormProviderOf(app::RSSTreeForm));
};

std::unique_ptr<Fixture> g_fixture;

Fixture& Shared() {
  if (!g_fixture) g_fixture = std::make_unique<Fixture>();
  return *g_fixture;
}

void BM_NonClientImageCold(benchmark::State& state) {
  skin::TsSkinProvider* p = Shared().provider;
  if (!p) return state.SkipWithError("the main window has no skin provider");
  for (auto _ : state) {
    p->SkinData()->CacheBitmap.reset();
    p->DropCaptionCache();
    p->RepaintFormFrame();
    benchmark::DoNotOptimize(p->SkinData()->CacheBitmap.get());
  }
  state.counters["width"] = p->SkinData()->CacheBitmap->Width();
  state.counters["height"] = p->SkinData()->CacheBitmap->Height();
}

void BM_CaptionButtonRepaintWarm(benchmark::State& state) {
  skin::TsSkinProvider* p = Shared().provider;
  if (!p) return state.SkipWithError("the main window has no skin provider");
  p->RepaintFormFrame();
  p->SetHotButton(win::HTMINBUTTON, true);
  for (auto _ : state) p->RepaintTitleButton(win::HTMINBUTTON);
}

BENCHMARK(BM_NonClientImageCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptionButtonRepaintWarm)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_fixture.reset();  // the window goes before the libraries' own statics
  return 0;
}
