#include "tests/support/Golden.h"

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Raster.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace vesp::test {
namespace {

struct Picture {
  int width = 0;
  int height = 0;
  int channels = 3;
  std::vector<std::uint8_t> bytes;  // rows top-down, R G B (A)
};

Picture FromView(const win::gdi::PixelView& view, GoldenAlpha alpha) {
  Picture picture;
  picture.width = view.width;
  picture.height = view.height;
  picture.channels = alpha == GoldenAlpha::Keep ? 4 : 3;
  picture.bytes.reserve(static_cast<std::size_t>(view.width) * view.height * picture.channels);
  for (int y = 0; y < view.height; ++y)
    for (int x = 0; x < view.width; ++x) {
      const win::gdi::Bgra p = win::gdi::ReadPixel(view, x, y);
      picture.bytes.push_back(static_cast<std::uint8_t>(p >> 16));
      picture.bytes.push_back(static_cast<std::uint8_t>(p >> 8));
      picture.bytes.push_back(static_cast<std::uint8_t>(p));
      if (picture.channels == 4) picture.bytes.push_back(static_cast<std::uint8_t>(p >> 24));
    }
  return picture;
}

bool ReadPng(const std::filesystem::path& path, int channels, Picture& out, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = image.message;
    return false;
  }
  image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.channels = channels;
  out.bytes.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

bool WritePng(const std::filesystem::path& path, const Picture& picture) {
  std::filesystem::create_directories(path.parent_path());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = picture.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, picture.bytes.data(), 0, nullptr) != 0;
}

}  // namespace

::testing::AssertionResult MatchesGolden(const win::gdi::PixelView& view, const std::string& name,
                                         GoldenAlpha alpha) {
  if (view.Empty()) return ::testing::AssertionFailure() << "no pixels to compare with " << name;
  const Picture actual = FromView(view, alpha);
  const std::filesystem::path golden = std::filesystem::path(VESP_GOLDEN_DIR) / name;
  const char* update = std::getenv("VESP_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    if (!WritePng(golden, actual)) return ::testing::AssertionFailure() << "cannot write " << golden;
    return ::testing::AssertionSuccess() << "rewrote " << golden;
  }
  const std::filesystem::path actualPath = std::filesystem::path(VESP_GOLDEN_ACTUAL_DIR) / name;
  Picture expected;
  std::string error;
  if (!ReadPng(golden, actual.channels, expected, error)) {
    WritePng(actualPath, actual);
    return ::testing::AssertionFailure() << "cannot read golden " << golden << " (" << error
                                         << "); actual picture written to " << actualPath;
  }
  if (expected.width != actual.width || expected.height != actual.height) {
    WritePng(actualPath, actual);
    return ::testing::AssertionFailure() << name << ": size " << actual.width << "x" << actual.height
                                         << ", golden " << expected.width << "x" << expected.height
                                         << "; actual written to " << actualPath;
  }
  std::size_t differing = 0;
  std::ostringstream first;
  for (int y = 0; y < actual.height; ++y)
    for (int x = 0; x < actual.width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * actual.width + x) * actual.channels;
      bool same = true;
      for (int c = 0; c < actual.channels; ++c) same = same && actual.bytes[at + c] == expected.bytes[at + c];
      if (same) continue;
      if (differing++ == 0) {
        first << "first at (" << x << ", " << y << "): actual";
        for (int c = 0; c < actual.channels; ++c) first << ' ' << int(actual.bytes[at + c]);
        first << ", golden";
        for (int c = 0; c < actual.channels; ++c) first << ' ' << int(expected.bytes[at + c]);
      }
    }
  if (differing == 0) return ::testing::AssertionSuccess();
  WritePng(actualPath, actual);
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
  EXPECT_TRUE(WritePng(path, FromView(view, GoldenAlpha::Ignore))) << "cannot write " << path;
  return path.string();
}

}  // namespace vesp::test
