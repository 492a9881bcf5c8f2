// A skin change of the main window, headless: the skin removed, loaded again and announced, and the
// window repainted from it, frame and client. The manager's cross-fade over the change is a pause of
// its own length and is switched off: the work is measured, not the animation.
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
#include "platform/display/headless/HeadlessDisplay.h"
#include "skin/data/SkinManagerSettings.h"
#include "skin/data/SkinUnit.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/FormProvider.h"

namespace {

struct Fixture {
  Fixture() {
    folder = std::filesystem::temp_directory_path() / ("vesp-skin-change-bench-" + std::to_string(getpid()));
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
};

// One main window for the process: the program allows one instance of itself.
Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void MainWindowSkinChange(benchmark::State& state) {
  Shared();
  auto* provider = dynamic_cast<skin::TsSkinProvider*>(skin::FormProviderOf(app::RSSTreeForm));
  skin::TsSkinManager* manager = provider ? provider->ProviderManager() : nullptr;
  if (!manager || !manager->SkinApplied()) {
    state.SkipWithError("the main window is not skinned");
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

BENCHMARK(MainWindowSkinChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
