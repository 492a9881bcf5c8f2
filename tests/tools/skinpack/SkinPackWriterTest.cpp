/*
 * Packs a skin folder and unpacks it again. Files are written into a fresh folder for each test,
 * ReadSkinFolder turns them into an ordered list of entries, and WritePackedSkin makes the bytes
 * that UnpackSkinData must take back.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "skin/data/acSkinPack.h"
#include "tools/skinpack/SkinPackWriter.h"

using namespace skin;

namespace {

namespace fs = std::filesystem;

class SkinFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(VESP_BINARY_DIR) / "test-skinpack" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an earlier run left, which would otherwise turn up as extra entries. The sub
    // folder is made here because ofstream creates none.
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
  fs::path dir;
};

TEST_F(SkinFolder, OptionsFirstThenNamesInByteOrderWithoutHiddenFilesOrFolders) {
  Write("b.bmp", "B");
  Write("OPTIONS.dat", "[GLOBALINFO]");
  Write("A.png", "A");
  Write(".hidden", "H");
  Write("sub/c.bmp", "C");
  const auto entries = ReadSkinFolder(dir.string());
  ASSERT_EQ(entries.size(), 3u);
  // First although A sorts before O, and found in capitals too.
  EXPECT_EQ(entries[0].Name, "OPTIONS.dat");
  EXPECT_EQ(entries[1].Name, "A.png");
  EXPECT_EQ(entries[2].Name, "b.bmp");
}

TEST_F(SkinFolder, PackingIsDeterministicAndReadsBack) {
  Write("Options.dat", "[FORM]\r\nCOLOR=255\r\n");
  // The ending differs from the long run before it, so a cut or shifted end would show.
  Write("Master.bmp", std::string(5000, 'x') + "tail");
  const auto first = WritePackedSkin(ReadSkinFolder(dir.string()));
  const auto second = WritePackedSkin(ReadSkinFolder(dir.string()));
  EXPECT_EQ(first, second);

  std::unique_ptr<TacSkinConvertor> c;
  ASSERT_EQ(UnpackSkinData(c, first), TacUnpackResult::Unpacked);
  ASSERT_TRUE(c->Options);
  EXPECT_EQ(std::string(c->Options->begin(), c->Options->end()), "[FORM]\r\nCOLOR=255\r\n");
  // Two files went in, but the options are held apart from the images.
  ASSERT_EQ(c->ImageCount, 1);
  EXPECT_EQ(std::string(c->ImageList[0].Data.begin(), c->ImageList[0].Data.end()), std::string(5000, 'x') + "tail");
}

}  // namespace
