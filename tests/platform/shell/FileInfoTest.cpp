/*
 * Checks what SHGetFileInfoA reports about a file: its icon, its display name and its failures.
 * The fixture fills a temporary folder with a text file, two programs and a subfolder. Look
 * reduces an icon to its width and one pixel, which two tests judge by colour, while a third draws
 * the icons on a canvas and compares it with a stored picture. SolidIconFile builds the icon file
 * that is laid beside a program.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/Raster.h"
#include "platform/shell/FileInfo.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tests/support/Golden.h"

namespace win {
namespace {

using gdi::BitmapObject;
using gdi::FindObjectAs;

struct IconLook {
  int width = 0;
  gdi::Bgra probe = 0;  // a pixel left of the middle, where the three pictures differ
};

// GetIconInfo makes two bitmaps that belong to the caller, so both are deleted here, after the
// pixel has been read. The icon itself stays with the caller. On failure the width is 0, which no
// test accepts.
IconLook Look(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return {};
  const auto& view = FindObjectAs<BitmapObject>(info.hbmColor)->View();
  // The probe scales with the icon: column 4, row 20 at 32 pixels, and column 2, row 10 at 16.
  IconLook look{view.width, gdi::ReadPixel(view, view.width / 8, view.width * 5 / 8)};
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return look;
}

// A pixel is packed with alpha in the top byte, then red, green and blue.
int Red(gdi::Bgra p) { return static_cast<int>((p >> 16) & 0xFF); }
int Blue(gdi::Bgra p) { return static_cast<int>(p & 0xFF); }
int Alpha(gdi::Bgra p) { return static_cast<int>(p >> 24); }

class FileInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(m_folder / "notes.txt") << "x";
    // There is no extension here: the execute permission set below is what makes this file a
    // program.
    std::ofstream(m_folder / "tool") << "#!/bin/sh\n";
    ::chmod((m_folder / "tool").c_str(), 0700);
    // This one is known by its extension, in capitals, and gets no execute permission.
    std::ofstream(m_folder / "Setup.EXE") << "MZ";
    std::filesystem::create_directory(m_folder / "Sub");
  }
  test::ScopedTempFolder m_folder;
};

TEST_F(FileInfo, IconsShowWhatTheFileIsAtTheAskedSize) {
  enum class Kind { Page, Folder, Program };
  struct Case {
    const char* name;
    Kind kind;
  };
  const Case cases[] = {
      {"notes.txt", Kind::Page}, {"Sub", Kind::Folder}, {"tool", Kind::Program}, {"Setup.EXE", Kind::Program}};
  for (const auto& c : cases) {
    // SHGFI_LARGEICON is 0, so size also works as a yes or no for "small".
    for (const UINT size : {SHGFI_LARGEICON, SHGFI_SMALLICON}) {
      SCOPED_TRACE(std::string(c.name) + (size ? " small" : " large"));
      SHFILEINFOA info{};
      ASSERT_NE(SHGetFileInfoA((m_folder / c.name).c_str(), 0, &info, sizeof info, SHGFI_ICON | size), 0u);
      ASSERT_NE(info.hIcon, nullptr);
      const IconLook look = Look(info.hIcon);
      EXPECT_EQ(look.width, size ? 16 : 32);
      switch (c.kind) {
        // The page is transparent at the probe, the folder mainly red and the program mainly blue.
        // The margin of 100 leaves room for other shades.
        case Kind::Page: EXPECT_EQ(Alpha(look.probe), 0); break;
        case Kind::Folder: EXPECT_GT(Red(look.probe), Blue(look.probe) + 100); break;
        case Kind::Program: EXPECT_GT(Blue(look.probe), Red(look.probe) + 100); break;
      }
      // Every answer is the caller's own icon.
      EXPECT_TRUE(DestroyIcon(info.hIcon));
    }
  }
}

// An icon file of one opaque colour at 16 and 32 pixels, 32 bits deep.
std::string SolidIconFile(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::string file;
  // Numbers in an icon file are stored with the lowest byte first.
  auto put16 = [&](unsigned v) { file += static_cast<char>(v & 0xFF), file += static_cast<char>((v >> 8) & 0xFF); };
  auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
  const int sizes[] = {16, 32};
  put16(0), put16(1), put16(2);
  // The pictures start behind the 6-byte header and two entries of 16 bytes, at 38.
  std::uint32_t offset = 6 + 2 * 16;
  // A 40-byte header, 4 bytes a pixel, and a mask of one bit a pixel with rows padded to 4 bytes.
  // That is 1128 bytes at 16 pixels and 4264 at 32, so the second picture starts at 1166.
  auto bytes = [](int n) { return static_cast<std::uint32_t>(40 + n * n * 4 + (n + 31) / 32 * 4 * n); };
  for (int n : sizes) {
    file += static_cast<char>(n), file += static_cast<char>(n), file += '\0', file += '\0';
    put16(1), put16(32), put32(bytes(n)), put32(offset);
    offset += bytes(n);
  }
  for (int n : sizes) {
    // The height is doubled because it covers the colours and the mask together.
    put32(40), put32(n), put32(2 * n), put16(1), put16(32);
    // Six empty fields fill the header up to its 40 bytes.
    for (int i = 0; i < 6; ++i) put32(0);
    for (int i = 0; i < n * n; ++i)
      file += static_cast<char>(b), file += static_cast<char>(g), file += static_cast<char>(r), file += '\xFF';
    // A mask of zeros hides nothing; the pixels are opaque through their alpha of FF.
    file.append(static_cast<std::size_t>((n + 31) / 32 * 4 * n), '\0');
  }
  return file;
}

// A program whose icon file lies beside it shows that icon, as a program shows its own.
TEST_F(FileInfo, AProgramShowsTheIconFileOfItsName) {
  std::ofstream(m_folder / "tool.ico", std::ios::binary) << SolidIconFile(220, 30, 40);
  std::ofstream(m_folder / "Setup.ico", std::ios::binary) << SolidIconFile(220, 30, 40);
  // The text file gets an icon file too, to prove that it is ignored there.
  std::ofstream(m_folder / "notes.ico", std::ios::binary) << SolidIconFile(220, 30, 40);
  for (const char* name : {"tool", "Setup.EXE", "notes.txt"}) {
    for (const UINT size : {SHGFI_LARGEICON, SHGFI_SMALLICON}) {
      SCOPED_TRACE(std::string(name) + (size ? " small" : " large"));
      SHFILEINFOA info{};
      ASSERT_NE(SHGetFileInfoA((m_folder / name).c_str(), 0, &info, sizeof info, SHGFI_ICON | size), 0u);
      const IconLook look = Look(info.hIcon);
      EXPECT_EQ(look.width, size ? 16 : 32);
      const bool program = std::string(name) != "notes.txt";
      // Both channels must match exactly for the programs, and must not for the text file.
      EXPECT_EQ(Red(look.probe) == 220 && Blue(look.probe) == 40, program) << "only programs carry an icon";
      EXPECT_TRUE(DestroyIcon(info.hIcon));
    }
  }
}

TEST_F(FileInfo, IconsAtBothSizes) {
  // Each column is 36 wide, a 32-pixel icon and a gap of 4, after a margin of 2. Large icons fill
  // rows 2 to 33 and small ones rows 38 to 53.
  test::TestCanvas canvas(3 * 36 + 2, 56, 24, true, RGB(200, 200, 200));
  int x = 2;
  for (const char* name : {"notes.txt", "Sub", "tool"}) {
    for (const UINT size : {SHGFI_LARGEICON, SHGFI_SMALLICON}) {
      SHFILEINFOA info{};
      ASSERT_NE(SHGetFileInfoA((m_folder / name).c_str(), 0, &info, sizeof info, SHGFI_ICON | size), 0u);
      // The shift of 8 centres a small icon under the large one. A size of 0 without
      // DI_DEFAULTSIZE draws the icon at its own size.
      DrawIconEx(canvas.Dc(), x + (size ? 8 : 0), size ? 38 : 2, info.hIcon, 0, 0, 0, nullptr, DI_NORMAL);
      DestroyIcon(info.hIcon);
    }
    x += 36;
  }
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.View(), "platform/shell/file-icons.png"));
}

TEST_F(FileInfo, DisplayNameWithoutAnIconAndFailures) {
  SHFILEINFOA info{};
  ASSERT_NE(SHGetFileInfoA((m_folder / "notes.txt").c_str(), 0, &info, sizeof info, SHGFI_DISPLAYNAME), 0u);
  EXPECT_STREQ(info.szDisplayName, "notes.txt");
  EXPECT_EQ(info.hIcon, nullptr);

  const std::string existing = m_folder / "notes.txt";
  struct Case {
    const char* what;
    std::string path;
    UINT size;
    UINT flags;
  };
  // Each case breaks one thing only; a record one byte too short must be refused as well.
  const Case cases[] = {
      {"missing file", m_folder / "none.txt", sizeof(SHFILEINFOA), SHGFI_ICON},
      {"short record", existing, sizeof(SHFILEINFOA) - 1, SHGFI_ICON},
      {"item id list asked for", existing, sizeof(SHFILEINFOA), SHGFI_ICON | SHGFI_PIDL},
  };
  for (const auto& c : cases) {
    SHFILEINFOA none{};
    EXPECT_EQ(SHGetFileInfoA(c.path.c_str(), 0, &none, c.size, c.flags), 0u) << c.what;
    // A failed call may not hand out an icon, since a caller would not know to destroy it.
    EXPECT_EQ(none.hIcon, nullptr) << c.what;
  }
  EXPECT_EQ(SHGetFileInfoA(existing.c_str(), 0, nullptr, sizeof(SHFILEINFOA), SHGFI_ICON), 0u);
}

}  // namespace
}  // namespace win
