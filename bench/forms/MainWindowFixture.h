#pragma once
// The main window shown headless and skinned by its stored skin, in a folder of its own with a
// registry of its own and the build's skin folder, shared by the benchmarks of one program.
#include <filesystem>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "app/rssTree.h"
#include "bench/common/SkinnedHeadless.h"
#include "classlib/Registry.h"
#include "classlib/forms/Application.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/FormProvider.h"

namespace bench {

struct MainWindowFixture {
  MainWindowFixture() {
    setenv("VESPERINE_REGISTRY", (folder.path / "registry.sqlite3").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.path.c_str(), 1);
    std::filesystem::current_path(folder.path);
    units.emplace();
    cl::TRegistry registry;
    registry.OpenKey("\\Software\\Yahoo\\Pager", true);
    registry.WriteString("Yahoo! User ID", "bench");
    cl::Application->CreateForm(app::RSSTreeForm);
    app::RSSTreeForm->Show();
    cl::Application->ProcessMessages();
    provider = dynamic_cast<skin::TsSkinProvider*>(skin::FormProviderOf(app::RSSTreeForm));
  }
  BenchFolder folder{"vesp-forms-bench-"};
  std::optional<SkinnedUnits> units;  // made once the folder's environment is set
  skin::TsSkinProvider* provider = nullptr;
};

// Made on first use; the program's main frees it before the libraries' own statics go.
inline std::unique_ptr<MainWindowFixture>& SharedMainWindowHolder() {
  static std::unique_ptr<MainWindowFixture> fixture;
  return fixture;
}

inline MainWindowFixture& SharedMainWindow() {
  auto& fixture = SharedMainWindowHolder();
  if (!fixture) fixture = std::make_unique<MainWindowFixture>();
  return *fixture;
}

// The main of a benchmark program that uses the shared main window.
inline int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SharedMainWindowHolder().reset();  // the window goes before the libraries' own statics
  return 0;
}

}  // namespace bench
