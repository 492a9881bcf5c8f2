// Goals: the main window's whole non-client image painted from a cold cache (no window image, no
// caption copy) and put on the window in under 2 ms; one caption button repainted from a warm cache
// and put on the window in under 0.2 ms. The main window runs headless, skinned by its stored skin.
#include <benchmark/benchmark.h>

#include "bench/forms/MainWindowFixture.h"
#include "classlib/graphics/Bitmap.h"

namespace {

void BM_NonClientImageCold(benchmark::State& state) {
  skin::TsSkinProvider* p = bench::SharedMainWindow().provider;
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
  skin::TsSkinProvider* p = bench::SharedMainWindow().provider;
  if (!p) return state.SkipWithError("the main window has no skin provider");
  p->RepaintFormFrame();
  p->SetHotButton(win::HTMINBUTTON, true);
  for (auto _ : state) p->RepaintTitleButton(win::HTMINBUTTON);
}

BENCHMARK(BM_NonClientImageCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptionButtonRepaintWarm)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
