#pragma once
// The main window shown headless and skinned by its stored skin, in a folder of its own with a
// registry of its own and the build's skin folder, shared by the benchmarks of one program.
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
#include "platform/Api.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "skin/data/SkinUnit.h"
#include "skin/forms/SkinHook.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/FormProvider.h"

namespace bench {

struct MainWindowFixture {
  MainWindowFixture() {
    folder = std::filesystem::temp_directory_path() / ("vesp-forms-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    setenv("VESPERINE_REGISTRY", (folder / "registry.sqlite3").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    // The program's skin folder "c:\Skins" holds the skins the build made, and nothing a user has.
    std::filesystem::create_directories(folder / "drives/c");
    std::filesystem::create_directory_symlink(VESP_BINARY_DIR "/Skins", folder / "drives/c/Skins");
    setenv("VESPERINE_DRIVES", (folder / "drives").c_str(), 1);
    std::filesystem::current_path(folder);
    win::SetDisplayBackend(std::make_unique<win::HeadlessDisplay>(win::SIZE{1024, 768}));
    forms = std::make_unique<cl::TFormsUnit>();
    skinEngine = std::make_unique<skin::TSkinEngineUnit>();
    skinHook = std::make_unique<skin::TSkinHookUnit>();
    cl::TRegistry registry;
    registry.OpenKey("\\Software\\Yahoo\\Pager", true);
    registry.WriteString("Yahoo! User ID", "bench");
    cl::Application->CreateForm(app::RSSTreeForm);
    app::RSSTreeForm->Show();
    cl::Application->ProcessMessages();
    provider = dynamic_cast<skin::TsSkinProvider*>(skin::FormProviderOf(app::RSSTreeForm));
  }
  ~MainWindowFixture() {
    skinHook.reset();
    skinEngine.reset();
    forms.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path folder;
  std::unique_ptr<cl::TFormsUnit> forms;
  std::unique_ptr<skin::TSkinEngineUnit> skinEngine;
  std::unique_ptr<skin::TSkinHookUnit> skinHook;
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
