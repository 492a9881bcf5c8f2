#pragma once
// Every skin the project has, for tests that paint a look on each of them: the stored Pulsar of the
// main window, and the packed Umbra and the folder Linen of the program's skin folder "c:\Skins".
//
//   INSTANTIATE_TEST_SUITE_P(AllSkins, MyLook, ::testing::ValuesIn(vesp::test::ProjectSkins()),
//                            vesp::test::SkinTestName);
//   ... vesp::test::ScopedSkinFolder skins;  manager.SetSkinDirectory(vesp::test::ProgramSkinDirectory);
//       manager.SetSkinName(GetParam().Name);  MatchesGolden(view, GoldenName("app/x.png", GetParam()));
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/system/ScopedEnvironment.h"

namespace vesp::test {

inline constexpr const char* ProgramSkinDirectory = "c:\\Skins";

struct ProjectSkin {
  std::string Name;  // what a manager's SkinName takes
  std::string Tag;   // the suffix of its golden pictures; Pulsar's came first and have none
};

inline const std::vector<ProjectSkin>& ProjectSkins() {
  static const std::vector<ProjectSkin> skins{{"Pulsar (internal)", ""}, {"Umbra", "umbra"}, {"Linen", "linen"}};
  return skins;
}

inline const ProjectSkin& ProjectSkinNamed(const std::string& name) {
  for (const auto& skin : ProjectSkins())
    if (skin.Name == name) return skin;
  throw std::out_of_range("no project skin " + name);
}

// "app/window.png" as painted with the skin: "app/window-umbra.png"; Pulsar keeps the plain name.
inline std::string GoldenName(const std::string& name, const ProjectSkin& skin) {
  if (skin.Tag.empty()) return name;
  const auto dot = name.rfind('.');
  return name.substr(0, dot) + "-" + skin.Tag + name.substr(dot);
}

// Parameterised test names that read the skin: "Pulsar", "Umbra", "Linen".
inline std::string SkinTestName(const ::testing::TestParamInfo<ProjectSkin>& info) {
  const std::string& name = info.param.Name;
  return name.substr(0, name.find(' '));
}

inline void PrintTo(const ProjectSkin& skin, std::ostream* out) { *out << skin.Name; }

// The fixture Base run once on each skin, loaded by its own UseSkin(skin) after its SetUp:
//   using ComboLook = vesp::test::OnEachSkin<ComboBoxWnd>;  TEST_P(ComboLook, ...) { ... Golden("x.png") ... }
template <class Base>
class OnEachSkin : public Base, public ::testing::WithParamInterface<ProjectSkin> {
 protected:
  void SetUp() override {
    Base::SetUp();
    this->UseSkin(this->GetParam());
  }
  std::string Golden(const std::string& name) const { return GoldenName(name, this->GetParam()); }
};

// The built skin folder where the program's "c:\Skins" leads, in a private drives folder for the life
// of the object, so that no test sees the skins a user installed.
class ScopedSkinFolder {
 public:
  ScopedSkinFolder() : m_drives("VESPERINE_DRIVES", m_folder / "drives") {
    std::filesystem::create_directories(m_folder / "drives/c");
    std::filesystem::create_directory_symlink(VESP_BINARY_DIR "/Skins", m_folder / "drives/c/Skins");
  }

 private:
  win::test::ScopedTempFolder m_folder;
  win::test::ScopedEnv m_drives;
};

}  // namespace vesp::test
