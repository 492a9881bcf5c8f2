// What a program of tools/ says when the skin it loads cannot be read: one sentence naming the
// damaged file of the skin folder and the reason, and no word about a skin that loaded. A skin
// stored in the program is no file: its failure goes on to the caller.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/acSkinPack.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tools/skinload/SkinLoadReport.h"

namespace {

namespace fs = std::filesystem;

struct NoNotices : skin::TsSkinNotices {
  void Warning(const std::string&) override {}
  void Message(const std::string&) override {}
};

std::vector<char> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::vector<char>& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The program's skin folder "c:\Skins" in a private drives folder, holding copies of the built
// skins that a test may damage.
class SkinLoadReport : public ::testing::Test {
 protected:
  SkinLoadReport() : m_drives("VESPERINE_DRIVES", m_folder / "drives") {
    fs::create_directories(Skins());
    fs::copy(fs::path(VESP_BINARY_DIR) / "Skins", Skins(), fs::copy_options::recursive);
  }
  fs::path Skins() const { return fs::path(m_folder / "drives") / "c" / "Skins"; }
  // Keeps the first Bytes bytes of a file of the skin folder.
  void Truncate(const fs::path& name, std::size_t bytes) {
    std::vector<char> data = ReadFile(Skins() / name);
    ASSERT_GT(data.size(), bytes);
    data.resize(bytes);
    WriteFile(Skins() / name, data);
  }
  // Loads the skin of that name as a skin manager does.
  static void Load(const std::string& name, const skin::TsStoredSkins* stored = nullptr) {
    skin::TsSkinRequest request;
    request.SkinName = name;
    request.StoredSkins = stored;
    NoNotices notices;
    skin::LoadSkin(request, notices);
  }
  // What LoadSkinOrTell answers and says for the skin of that name.
  std::pair<bool, std::string> Told(const std::string& name) {
    testing::internal::CaptureStderr();
    const bool loaded = tools::LoadSkinOrTell("a-tool", name, [&] { Load(name); });
    return {loaded, testing::internal::GetCapturedStderr()};
  }

 private:
  win::test::ScopedTempFolder m_folder;
  win::test::ScopedEnv m_drives;
};

TEST_F(SkinLoadReport, ADamagedSkinFileIsNamedWithTheReasonInOneSentence) {
  Truncate("Umbra.asz", 4000);
  Truncate("Linen/Master.bmp", 3000);
  const std::string packed = fs::canonical(Skins() / "Umbra.asz").string();
  const std::string folder = fs::canonical(Skins() / "Linen").string();
  struct Case {
    const char* name;
    std::string said;
  };
  const Case cases[] = {
      {"Umbra",
       "a-tool: the skin file c:\\Skins\\Umbra.asz (" + packed + ") is damaged: Packed skin entry is truncated.\n"},
      {"Linen", "a-tool: a file of the skin folder c:\\Skins\\Linen\\ (" + folder +
                    ") is damaged: Bitmap image is not valid.\n"},
  };
  for (const Case& c : cases) {
    const auto [loaded, said] = Told(c.name);
    EXPECT_FALSE(loaded) << c.name;
    EXPECT_EQ(said, c.said);
  }
}

TEST_F(SkinLoadReport, ASkinThatLoadsIsNotTold) {
  for (const char* name : {"Umbra", "Linen"}) {
    const auto [loaded, said] = Told(name);
    EXPECT_TRUE(loaded) << name;
    EXPECT_EQ(said, "") << name;
  }
}

TEST_F(SkinLoadReport, AStoredSkinThatFailsIsNoFileAndGoesOnToTheCaller) {
  std::vector<char> bytes = ReadFile(Skins() / "Umbra.asz");
  bytes.resize(4000);
  skin::TsStoredSkins stored;
  skin::AddPackedSkin(stored, "Kept", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  testing::internal::CaptureStderr();
  EXPECT_THROW(tools::LoadSkinOrTell("a-tool", "Kept", [&] { Load("Kept", &stored); }), skin::EPackedSkinError);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
