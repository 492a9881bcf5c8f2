/*
 * Constructing the struct makes a temporary folder named from the prefix and the process id,
 * points the registry and runtime directory at it through the environment, then installs a
 * headless display and shows the main form. Destroying it takes the units down and deletes the
 * folder. The environment, working directory and display backend belong to the whole process, so
 * two instances would disturb each other.
 */
#pragma once
// The main window shown headless, skinned by its stored skin, in a folder of its own with a registry
// of its own; the folder goes with it.
#include <filesystem>
#include <memory>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "app/rssTree.h"
#include "classlib/Registry.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/FormsUnit.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "skin/data/SkinUnit.h"

namespace bench {

struct THeadlessMainWindow {
  explicit THeadlessMainWindow(const std::string& FolderPrefix) {
    folder = std::filesystem::temp_directory_path() / (FolderPrefix + std::to_string(getpid()));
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
  ~THeadlessMainWindow() {
    // Members are destroyed only after this body ends, so the resets bring the units down before
    // their folder is deleted, in reverse order of construction.
    skinEngine.reset();
    forms.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  THeadlessMainWindow(const THeadlessMainWindow&) = delete;
  THeadlessMainWindow& operator=(const THeadlessMainWindow&) = delete;

  std::filesystem::path folder;
  std::unique_ptr<cl::TFormsUnit> forms;
  std::unique_ptr<skin::TSkinEngineUnit> skinEngine;
};

}  // namespace bench
