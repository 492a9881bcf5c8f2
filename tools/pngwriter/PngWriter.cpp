/*
 * Turns a block of pixels into PNG bytes in memory and, on request, puts them on disk. WriteFile
 * gets its bytes from Encode. Encode asks FormatOf how libpng should read the pixels, so a wrong
 * channel count throws before libpng is called.
 */
#include "tools/pngwriter/PngWriter.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include <png.h>

namespace vesp::png {
namespace {

png_uint_32 FormatOf(const Pixels& pixels) {
  switch (pixels.Channels) {
    case 1: return PNG_FORMAT_RGB_COLORMAP;
    case 3: return PNG_FORMAT_RGB;
    case 4: return PNG_FORMAT_RGBA;
    default: throw std::runtime_error("PNG pixels have 1, 3 or 4 channels");
  }
}

}  // namespace

// Bytes must hold Width * Height * Channels bytes, because libpng gets the pointer without a
// length; the row stride of 0 means tightly packed rows.
std::vector<std::uint8_t> Encode(const Pixels& pixels, ColorChunk chunk) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixels.Width);
  image.height = static_cast<png_uint_32>(pixels.Height);
  image.format = FormatOf(pixels);
  image.colormap_entries = static_cast<png_uint_32>(pixels.Palette.size() / 3);
  if (chunk == ColorChunk::GammaOnly) image.flags |= PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB;
  const void* colormap = pixels.Palette.empty() ? nullptr : pixels.Palette.data();
  png_alloc_size_t size = 0;
  std::vector<std::uint8_t> file;
  // The first call measures, the second writes.
  for (int pass = 0; pass < 2; ++pass) {
    if (!png_image_write_to_memory(&image, pass ? file.data() : nullptr, &size, 0, pixels.Bytes.data(), 0, colormap))
      throw std::runtime_error(image.message);
    file.resize(size);
  }
  return file;
}

bool WriteFile(const std::filesystem::path& path, const Pixels& pixels, ColorChunk chunk) {
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  // Encoding comes before the stream is opened, since opening truncates: pixels that make Encode
  // throw leave an existing file as it was.
  const std::vector<std::uint8_t> file = Encode(pixels, chunk);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace vesp::png
