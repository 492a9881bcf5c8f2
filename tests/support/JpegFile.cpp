/*
 * Encodes computed pixels to JPEG bytes in memory through libjpeg, one scanline at a time.
 * MakeJpeg is a shortcut that fills in a JpegEncoding for RGB colours and hands it to EncodeJpeg.
 */
#include "tests/support/JpegFile.h"

#include <cstdlib>

namespace vesp::test {

std::vector<std::uint8_t> EncodeJpeg(const JpegEncoding& encoding) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The standard handler exits the process on a fatal error, so bad settings end the test program
  // rather than throw.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(encoding.width);
  info.image_height = static_cast<JDIMENSION>(encoding.height);
  info.input_components = encoding.components;
  info.in_color_space = encoding.input;
  jpeg_set_defaults(&info);
  // This call resets the sampling factors, so the full-chroma override has to follow it.
  jpeg_set_colorspace(&info, encoding.stored);
  if (encoding.fullChroma)
    for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_set_quality(&info, encoding.quality, TRUE);
  if (encoding.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(encoding.width) * encoding.components);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < encoding.width; ++x)
      for (int c = 0; c < encoding.components; ++c) row[x * encoding.components + c] = encoding.sample(x, y, c);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The buffer was allocated by libjpeg and belongs to the caller; its final address and size are
  // set by jpeg_finish_compress.
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

std::vector<std::uint8_t> MakeJpeg(int width, int height, const std::function<std::uint32_t(int x, int y)>& Colour) {
  JpegEncoding encoding;
  encoding.width = width;
  encoding.height = height;
  encoding.fullChroma = false;
  // For 0x112233 the shifts 16, 8 and 0 yield 0x11, 0x22 and 0x33.
  encoding.sample = [&Colour](int x, int y, int c) { return static_cast<std::uint8_t>(Colour(x, y) >> (16 - 8 * c)); };
  return EncodeJpeg(encoding);
}

}  // namespace vesp::test
