// Each program of tools/ that loads a skin, started with a damaged (truncated) skin file in the skin
// folder: it says in one sentence which file is damaged and why, and ends with exit status 1 instead
// of an uncaught exception.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/support/ChildProcess.h"
#include "tests/e2e/support/XDisplayTest.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace {

using namespace std::chrono_literals;
using e2e::ChildProcess;
namespace fs = std::filesystem;

class DamagedSkinTest : public e2e::XDisplayTest {
 protected:
  void SetUp() override {
    e2e::XDisplayTest::SetUp();
    fs::create_directories(Skins());
  }
  fs::path Skins() const { return fs::path(m_folder / "drives") / "c" / "Skins"; }
  // A copy of the built Umbra cut short, under the name a program will look for.
  void PutTruncatedSkin(const std::string& name) {
    std::ifstream in(fs::path(VESP_BINARY_DIR) / "Skins" / "Umbra.asz", std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(bytes.size(), 4000u);
    bytes.resize(4000);
    std::ofstream(Skins() / (name + ".asz"), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  win::test::ScopedTempFolder m_folder;
  win::test::ScopedEnv m_drives{"VESPERINE_DRIVES", m_folder / "drives"};
};

TEST_F(DamagedSkinTest, EachToolSaysWhichSkinFileIsDamagedAndEndsWithStatusOne) {
  struct Case {
    std::string program;
    std::vector<std::string> args;
    std::string skin;  // the file the program reads
  };
  const Case cases[] = {
      {"mdi-demo/mdi-demo", {"Umbra"}, "Umbra"},
      {"gallery/control-gallery", {"Umbra"}, "Umbra"},
      // The stored skin's name leads to a file of that name first.
      {"mdi-demo/mdi-demo", {}, "Pulsar (internal)"},
      {"dialog-demo/dialog-demo", {"message"}, "Pulsar (internal)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + " reading " + c.skin);
    for (const fs::directory_entry& e : fs::directory_iterator(Skins())) fs::remove(e.path());
    PutTruncatedSkin(c.skin);
    const std::string path = std::string(VESP_BINARY_DIR) + "/tools/" + c.program;
    // Its error output, where the sentence goes, is read with the standard output.
    std::vector<std::string> argv{"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", path};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    ChildProcess tool(argv, ChildProcess::Options{.captureOutput = true});
    ASSERT_TRUE(tool.Started());
    EXPECT_EQ(tool.Wait(20s), 1);
    const std::string said = tool.ReadUntil("\n", 1s);
    const std::string name = fs::path(c.program).filename().string();
    const std::string host = fs::canonical(Skins() / (c.skin + ".asz")).string();
    EXPECT_EQ(said, name + ": the skin file c:\\Skins\\" + c.skin + ".asz (" + host +
                        ") is damaged: Packed skin entry is truncated.\n");
  }
}

}  // namespace
