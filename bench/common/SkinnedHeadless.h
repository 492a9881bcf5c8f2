#pragma once
// What a benchmark of skinned forms stands on: a folder of its own whose "c:\Skins" is the build's
// skin folder, and the headless screen with the class library's and the skin engine's units.
#include <filesystem>
#include <memory>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "classlib/forms/FormsUnit.h"
#include "platform/Api.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "skin/forms/SkinHook.h"
#include "skin/forms/SkinUnit.h"

namespace bench {

// A fresh folder for this process, removed at the end; the program's skin folder maps into it.
struct BenchFolder {
  explicit BenchFolder(const std::string& prefix)
      : path(std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()))) {
    // Only the skins the build made, nothing a user has.
    std::filesystem::create_directories(path / "drives/c");
    std::filesystem::create_directory_symlink(VESP_BINARY_DIR "/Skins", path / "drives/c/Skins");
    setenv("VESPERINE_DRIVES", (path / "drives").c_str(), 1);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  std::filesystem::path path;
};

// The headless screen and the units, gone in the reverse order of their making.
struct SkinnedUnits {
  SkinnedUnits() {
    win::SetDisplayBackend(std::make_unique<win::HeadlessDisplay>(win::SIZE{1024, 768}));
    forms = std::make_unique<cl::TFormsUnit>();
    skinEngine = std::make_unique<skin::TSkinEngineUnit>();
    skinHook = std::make_unique<skin::TSkinHookUnit>();
  }
  ~SkinnedUnits() {
    skinHook.reset();
    skinEngine.reset();
    forms.reset();
  }
  SkinnedUnits(const SkinnedUnits&) = delete;
  SkinnedUnits& operator=(const SkinnedUnits&) = delete;
  std::unique_ptr<cl::TFormsUnit> forms;
  std::unique_ptr<skin::TSkinEngineUnit> skinEngine;
  std::unique_ptr<skin::TSkinHookUnit> skinHook;
};

}  // namespace bench
