#pragma once
// The PNG reader's own test encoder: pictures of every colour type and depth with chosen row
// filters, Adam7 interlacing, split image data and any extra or broken chunks, so that the reader
// can be tested on files made here and checked against the samples that went in. It stays beside
// the one PNG writer (tools/pngwriter) because libpng's simplified API writes none of these: it
// picks the filters itself, never interlaces and writes 8-bit RGB(A) or palette files only.
#include <cstdint>
#include <string>
#include <vector>

namespace skin::test {

namespace pngtest {

struct TestImage {
  int Width = 0;
  int Height = 0;
  int ColorType = 0;
  int BitDepth = 8;
  std::vector<std::uint16_t> Samples;  // row by row, Channels() samples per pixel

  int Channels() const;
  std::uint16_t Sample(int x, int y, int channel) const {
    return Samples[(std::size_t(y) * Width + x) * Channels() + channel];
  }
};

// Samples that vary smoothly with noise on top, so that every filter type sees real work.
TestImage MakeTestImage(int colorType, int bitDepth, int width, int height, std::uint32_t seed);

struct RawChunk {
  std::string Type;  // four letters, written as given (case included)
  std::vector<std::uint8_t> Data;
  bool BadCrc = false;
};

struct EncodeOptions {
  bool Interlace = false;
  // Filter of row r (counting rows of all passes): FilterCycle empty = r mod 5.
  std::vector<std::uint8_t> FilterCycle;
  std::size_t IdatChunkSize = 0;  // 0: one IDAT chunk
  int CompressionLevel = 6;
  std::vector<std::uint8_t> PaletteRgb;  // PLTE data for colour type 3 (generated when empty)
};

inline EncodeOptions InterlacedOptions() {
  EncodeOptions options;
  options.Interlace = true;
  return options;
}
inline EncodeOptions SplitOptions(std::size_t idatChunkSize) {
  EncodeOptions options;
  options.IdatChunkSize = idatChunkSize;
  return options;
}

// The chunks of a complete file: IHDR, PLTE (colour type 3), IDAT..., IEND. Tests insert, alter
// or drop chunks before assembling.
std::vector<RawChunk> EncodeChunks(const TestImage& image, const EncodeOptions& options = {});
std::vector<std::uint8_t> Assemble(const std::vector<RawChunk>& chunks);
std::vector<std::uint8_t> EncodePng(const TestImage& image, const EncodeOptions& options = {});

// The filtered scan lines (filter byte + row) of the picture, before compression.
std::vector<std::uint8_t> FilteredRows(const TestImage& image, const EncodeOptions& options);
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw, int level = 6);
std::vector<RawChunk> SplitIntoIdat(const std::vector<std::uint8_t>& compressed, std::size_t chunkSize);
RawChunk MakeIhdr(int width, int height, int bitDepth, int colorType, int interlace, int compression = 0);
std::vector<std::uint8_t> BigEndian16(std::initializer_list<int> values);
std::vector<std::uint8_t> BigEndian32(std::uint32_t value);
// The palette the writer uses for colour type 3 when none is given: 2^depth distinct colours.
std::vector<std::uint8_t> DefaultPalette(int bitDepth);

}  // namespace pngtest

}  // namespace skin::test
