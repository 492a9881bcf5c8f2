/*
 * Decodes a PNG held in memory with libpng and hands back its header values and one 16-bit number
 * per sample. A MemoryReader keeps the read position between libpng's callbacks, and a libpng
 * error jumps back into LibpngDecode, which turns it into a std::runtime_error.
 */
#include "tests/skin/data/png/LibpngOracle.h"

#include <cstring>
#include <stdexcept>

#include <png.h>

namespace skin::test {

namespace pngtest {

namespace {

struct MemoryReader {
  const std::vector<std::uint8_t>* file;
  std::size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  // png_error does not return, so a request past the end never reaches the copy.
  if (reader->at + count > reader->file->size()) png_error(png, "read past end");
  std::memcpy(out, reader->file->data() + reader->at, count);
  reader->at += count;
}

}  // namespace

TestImage LibpngDecode(const std::vector<std::uint8_t>& file) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  MemoryReader reader{&file, 0};
  TestImage image;
  std::vector<std::uint8_t> pixels;
  std::vector<png_bytep> rows;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    throw std::runtime_error("libpng could not decode the picture");
  }
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_read_info(png, info);
  image.Width = int(png_get_image_width(png, info));
  image.Height = int(png_get_image_height(png, info));
  image.ColorType = png_get_color_type(png, info);
  image.BitDepth = png_get_bit_depth(png, info);
  // Gives each small sample a byte of its own without scaling it: a 2-bit 3 stays 3.
  if (image.BitDepth < 8) png_set_packing(png);
  png_set_interlace_handling(png);
  // Has to follow the settings above, as they change the row size: nine 2-bit grey pixels take 3
  // bytes packed, 9 unpacked.
  png_read_update_info(png, info);
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  pixels.resize(rowBytes * image.Height);
  for (int y = 0; y < image.Height; ++y) rows.push_back(pixels.data() + rowBytes * y);
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);

  const int channels = image.Channels();
  image.Samples.resize(std::size_t(image.Width) * image.Height * channels);
  for (int y = 0; y < image.Height; ++y)
    for (int i = 0; i < image.Width * channels; ++i) {
      // 16-bit samples lie high byte first: 0x12, 0x34 gives 0x1234.
      const std::uint8_t* p = rows[y] + (image.BitDepth == 16 ? 2 * i : i);
      image.Samples[std::size_t(y) * image.Width * channels + i] =
          image.BitDepth == 16 ? std::uint16_t(p[0] << 8 | p[1]) : p[0];
    }
  return image;
}

}  // namespace pngtest

}  // namespace skin::test
