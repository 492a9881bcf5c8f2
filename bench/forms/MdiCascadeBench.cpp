// Goal: cascading 20 skinned MDI documents and painting the frame with them in under 20 ms, on each
// skin the project has. The MDI demo's frame runs headless; before each turn its documents are
// tiled (not timed), so that cascading moves every one of them.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/common/SkinnedHeadless.h"
#include "classlib/forms/Application.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/sCommonData.h"
#include "tools/mdi-demo/MdiDemoForms.h"

namespace {

constexpr int kDocuments = 20;
constexpr win::UINT RedrawWhole =
    win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW;

// The frame with its documents on the headless screen, the build's skins in the program's skin folder.
struct MdiFrameFixture {
  MdiFrameFixture() {
    cl::Application->CreateForm(frame);
    frame->Show();
    for (int i = 0; i < kDocuments; ++i)
      frame->OpenDocument({"Document " + std::to_string(i + 1), {8 * i, 8 * i, 8 * i + 260, 8 * i + 180}, false});
    cl::Application->ProcessMessages();
  }
  bench::BenchFolder folder{"vesp-mdi-bench-"};
  bench::SkinnedUnits units;
  mdidemo::TMdiFrameForm* frame = nullptr;
};

std::unique_ptr<MdiFrameFixture>& Fixture() {
  static std::unique_ptr<MdiFrameFixture> fixture;
  if (!fixture) fixture = std::make_unique<MdiFrameFixture>();
  return fixture;
}

void BM_CascadeTwentyDocumentsAndPaint(benchmark::State& state) {
  mdidemo::TMdiFrameForm& frame = *Fixture()->frame;
  const std::string skinName = mdidemo::TMdiFrameForm::SkinNames()[static_cast<std::size_t>(state.range(0))];
  frame.ShowSkin(skinName);
  cl::Application->ProcessMessages();
  if (frame.Manager->SkinName() != skinName || !frame.Provider->SkinData()->Skin())
    return state.SkipWithError("the skin did not load");
  state.SetLabel(skinName);
  for (auto _ : state) {
    state.PauseTiming();
    frame.Tile();
    cl::Application->ProcessMessages();
    state.ResumeTiming();
    frame.Cascade();
    win::RedrawWindow(frame.Handle(), nullptr, nullptr, RedrawWhole);
    cl::Application->ProcessMessages();
  }
  state.counters["documents"] = frame.MDIChildCount();
}

BENCHMARK(BM_CascadeTwentyDocumentsAndPaint)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Fixture().reset();  // the windows go before the libraries' own statics
  return 0;
}
