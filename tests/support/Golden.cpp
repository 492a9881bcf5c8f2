/*
 * Compares pictures with stored PNG files byte for byte, with no tolerance. A view is first
 * flattened into packed rows of red, green, blue and optionally alpha, and the golden file is
 * decoded into the same layout, so one index addresses both. An unreadable golden, a different
 * size or a differing pixel each save the actual picture before failing. The bitmap overload only
 * finds the view behind a handle and passes it on.
 */
#include "tests/support/Golden.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include <png.h>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Raster.h"
#include "tools/pngwriter/PngWriter.h"

namespace vesp::test {
namespace {

// ReadPixel's value holds alpha in the top byte, then red, green and blue. 0x80102030 is stored as
// 10 20 30, followed by 80 only when alpha is kept.
png::Pixels FromView(const win::gdi::PixelView& view, GoldenAlpha alpha) {
  png::Pixels picture;
  picture.Width = view.width;
  picture.Height = view.height;
  picture.Channels = alpha == GoldenAlpha::Keep ? 4 : 3;
  picture.Bytes.reserve(static_cast<std::size_t>(view.width) * view.height * picture.Channels);
  for (int y = 0; y < view.height; ++y)
    for (int x = 0; x < view.width; ++x) {
      const win::gdi::Bgra p = win::gdi::ReadPixel(view, x, y);
      picture.Bytes.push_back(static_cast<std::uint8_t>(p >> 16));
      picture.Bytes.push_back(static_cast<std::uint8_t>(p >> 8));
      picture.Bytes.push_back(static_cast<std::uint8_t>(p));
      if (picture.Channels == 4) picture.Bytes.push_back(static_cast<std::uint8_t>(p >> 24));
    }
  return picture;
}

bool ReadPng(const std::filesystem::path& path, int channels, png::Pixels& out, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = image.message;
    return false;
  }
  // The format is chosen between the two read calls: libpng then converts whatever the file stores
  // to it, and PNG_IMAGE_SIZE depends on it. Setting it later would size the buffer for another
  // layout.
  image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  out.Width = static_cast<int>(image.width);
  out.Height = static_cast<int>(image.height);
  out.Channels = channels;
  out.Bytes.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, the layout FromView produces.
  if (!png_image_finish_read(&image, nullptr, out.Bytes.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace

::testing::AssertionResult MatchesGolden(const win::gdi::PixelView& view, const std::string& name, GoldenAlpha alpha) {
  if (view.Empty()) return ::testing::AssertionFailure() << "no pixels to compare with " << name;
  const png::Pixels actual = FromView(view, alpha);
  const std::filesystem::path golden = std::filesystem::path(VESP_GOLDEN_DIR) / name;
  const char* update = std::getenv("VESP_UPDATE_GOLDEN");
  // Only the exact value "1" rewrites. The call then succeeds without comparing anything, so such
  // a run proves nothing about the picture.
  if (update && std::string(update) == "1") {
    if (!png::WriteFile(golden, actual)) return ::testing::AssertionFailure() << "cannot write " << golden;
    return ::testing::AssertionSuccess() << "rewrote " << golden;
  }
  const std::filesystem::path actualPath = std::filesystem::path(VESP_GOLDEN_ACTUAL_DIR) / name;
  png::Pixels expected;
  std::string error;
  if (!ReadPng(golden, actual.Channels, expected, error)) {
    png::WriteFile(actualPath, actual);
    return ::testing::AssertionFailure() << "cannot read golden " << golden << " (" << error
                                         << "); actual picture written to " << actualPath;
  }
  // The sizes must agree before the loop, because offsets computed from the actual width are also
  // used to index the expected bytes.
  if (expected.Width != actual.Width || expected.Height != actual.Height) {
    png::WriteFile(actualPath, actual);
    return ::testing::AssertionFailure() << name << ": size " << actual.Width << "x" << actual.Height << ", golden "
                                         << expected.Width << "x" << expected.Height << "; actual written to "
                                         << actualPath;
  }
  std::size_t differing = 0;
  std::ostringstream first;
  for (int y = 0; y < actual.Height; ++y)
    for (int x = 0; x < actual.Width; ++x) {
      // In a 40 pixel wide picture of 3 channels, pixel (2, 1) starts at (1 * 40 + 2) * 3 = 126.
      const std::size_t at = (static_cast<std::size_t>(y) * actual.Width + x) * actual.Channels;
      bool same = true;
      for (int c = 0; c < actual.Channels; ++c) same = same && actual.Bytes[at + c] == expected.Bytes[at + c];
      if (same) continue;
      // A pixel counts once however many of its channels differ, and only the first one, in row
      // order, is described in the message.
      if (differing++ == 0) {
        first << "first at (" << x << ", " << y << "): actual";
        // The cast to int prints the byte as a number; a std::uint8_t would be streamed as a
        // character.
        for (int c = 0; c < actual.Channels; ++c) first << ' ' << int(actual.Bytes[at + c]);
        first << ", golden";
        for (int c = 0; c < actual.Channels; ++c) first << ' ' << int(expected.Bytes[at + c]);
      }
    }
  if (differing == 0) return ::testing::AssertionSuccess();
  png::WriteFile(actualPath, actual);
  return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ, " << first.str()
                                       << "; actual written to " << actualPath;
}

::testing::AssertionResult MatchesGolden(win::HBITMAP bitmap, const std::string& name, GoldenAlpha alpha) {
  const auto* object = win::gdi::FindObjectAs<win::gdi::BitmapObject>(bitmap);
  if (!object) return ::testing::AssertionFailure() << "not a bitmap handle, comparing with " << name;
  return MatchesGolden(object->View(), name, alpha);
}

std::string SaveTestPicture(const win::gdi::PixelView& view, const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(VESP_TEST_OUTPUT_DIR) / name;
  // The expectation does not stop the test, so the path is returned even if the write failed.
  EXPECT_TRUE(png::WriteFile(path, FromView(view, GoldenAlpha::Ignore))) << "cannot write " << path;
  return path.string();
}

}  // namespace vesp::test
