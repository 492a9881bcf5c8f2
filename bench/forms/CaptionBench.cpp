// Goals: the main window's whole non-client image painted from a cold cache (no window image, no
// caption copy) and put on the window in under 2 ms; one caption button repainted from a warm cache
// and put on the window in under 0.2 ms. The main window runs headless, skinned by its stored skin.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include "app/rssTree.h"
#include "classlib/Registry.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/FormsUnit.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/Api.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "skin/data/SkinUnit.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/FormProvider.h"

namespace {

// The main window shown headless, in a folder of its own with a registry of its own.
struct Fixture {
  Fixture() {
    folder = std::filesystem::temp_directory_path() / ("vesp-caption-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    setenv("VESPERINE_REGISTRY", (folder / "registry.sqlite3").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    std::filesystem::current_path(folder);
    win::SetDisplayBackend(std::make_unique<win::HeadlessDisplay>(win::SIZE{1024, 768}));
    forms = std::make_unique<cl::TFormsUnit>();
    skinEngine = std::make_unique<skin::TSkinEngineUnit>();
    cl::TRegistry registry;
    registry.OpenKey("\\Software\\Yahoo\\Pager", true);
    registry.WriteString("Yahoo! User ID", "bench");
    cl::Application->CreateForm(app::RSSTreeForm);
    app::RSSTreeForm->Show();
    cl::Application->ProcessMessages();
    provider = dynamic_cast<skin::TsSkinProvider*>(skin::FormProviderOf(app::RSSTreeForm));
  }
  ~Fixture() {
    skinEngine.reset();
    forms.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path folder;
  std::unique_ptr<cl::TFormsUnit> forms;
  std::unique_ptr<skin::TSkinEngineUnit> skinEngine;
  skin::TsSkinProvider* provider = nullptr;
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
