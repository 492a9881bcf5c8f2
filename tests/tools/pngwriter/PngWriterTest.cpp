/*
 * Encodes small pictures and has libpng decode them, so the writer is judged by an independent
 * reader rather than by its own idea of the format. ReadBack supplies the decoded pixels and
 * HasChunk tells which colour chunk went into the file. The second test goes through the file
 * system and holds the written bytes against what Encode gives for the same pixels.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include "tools/pngwriter/PngWriter.h"

namespace vesp::png {
namespace {

// The pixels libpng reads back from a file, in the layout they were written in.
std::vector<std::uint8_t> ReadBack(const std::vector<std::uint8_t>& file, const Pixels& like) {
  png_image image{};
  // libpng refuses the image structure unless the version is set before the read begins.
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size())) << image.message;
  EXPECT_EQ(int(image.width), like.Width);
  EXPECT_EQ(int(image.height), like.Height);
  // Set after the begin call, which fills in the file's own format. PNG_IMAGE_SIZE depends on it:
  // 2 x 2 pixels of RGBA take 16 bytes.
  image.format = like.Channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) << image.message;
  return pixels;
}

bool HasChunk(const std::vector<std::uint8_t>& file, std::string_view type) {
  // Looks for the type's letters anywhere in the bytes, without walking from chunk to chunk.
  return std::search(file.begin(), file.end(), type.begin(), type.end()) != file.end();
}

TEST(PngWriter, WritesEveryLayoutSoThatItReadsBackExactly) {
  // A palette picture reads back as the palette's colours.
  const std::vector<std::uint8_t> palette = {10, 20, 30, 200, 100, 0, 255, 255, 255};
  struct Case {
    Pixels pixels;
    ColorChunk chunk;
    std::vector<std::uint8_t> expected;
  };
  // The first picture keeps colour under alpha 0 (1, 2, 3, 0), so premultiplying would show. In
  // the last one the indices 2, 0, 1 pick the third, first and second palette colours.
  const Case cases[] = {
      {{2, 2, 4, {1, 2, 3, 0, 4, 5, 6, 128, 250, 251, 252, 255, 0, 0, 0, 7}, {}},
       ColorChunk::Srgb,
       {1, 2, 3, 0, 4, 5, 6, 128, 250, 251, 252, 255, 0, 0, 0, 7}},
      {{3, 1, 3, {9, 8, 7, 6, 5, 4, 3, 2, 1}, {}}, ColorChunk::GammaOnly, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {{3, 1, 1, {2, 0, 1}, palette}, ColorChunk::Srgb, {255, 255, 255, 10, 20, 30, 200, 100, 0}},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> file = Encode(c.pixels, c.chunk);
    Pixels like = c.pixels;
    // One channel means palette indices, which are read back as RGB, hence three channels for
    // everything but RGBA.
    like.Channels = c.pixels.Channels == 4 ? 4 : 3;
    EXPECT_EQ(ReadBack(file, like), c.expected);
    // Readers that know only the gamma chunk must find it where the colours are not called sRGB.
    EXPECT_EQ(HasChunk(file, "sRGB"), c.chunk == ColorChunk::Srgb);
    EXPECT_EQ(HasChunk(file, "gAMA"), c.chunk == ColorChunk::GammaOnly);
  }
  EXPECT_THROW(Encode({1, 1, 2, {0, 0}, {}}), std::runtime_error);
}

TEST(PngWriter, AFileGetsItsFolderMadeAndAnUnwritablePlaceFails) {
  // The process id keeps runs at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("pngwriter-" + std::to_string(::getpid()));
  const Pixels pixels{1, 1, 3, {1, 2, 3}, {}};
  const auto path = folder / "inner" / "one.png";
  ASSERT_TRUE(WriteFile(path, pixels));
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(file, Encode(pixels));
  // one.png is a file by now, so no folder can be made in its place; the failure comes back as
  // false, not as an exception.
  EXPECT_FALSE(WriteFile(folder / "inner" / "one.png" / "below-a-file.png", pixels));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vesp::png
