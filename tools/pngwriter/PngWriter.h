#pragma once
// The one PNG writer of the tools, the tests and the benchmarks, on libpng's simplified API. It
// writes plain 8-bit files: the tests that need deliberately odd ones (other depths, chosen row
// filters, interlacing, broken chunks) make them with their own encoder.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace vesp::png {

struct Pixels {
  int Width = 0;
  int Height = 0;
  int Channels = 4;                   // 3: R G B, 4: R G B A, 1: an index into Palette
  std::vector<std::uint8_t> Bytes;    // rows top-down, without padding
  std::vector<std::uint8_t> Palette;  // R G B triples, for one channel
};

// What the file says of its colours: sRGB, or only the gamma (1/2.2) for readers that know gAMA alone.
enum class ColorChunk { Srgb, GammaOnly };

// Throws std::runtime_error with libpng's message when the pixels cannot be written.
std::vector<std::uint8_t> Encode(const Pixels& pixels, ColorChunk chunk = ColorChunk::Srgb);
// False when the file cannot be written; missing folders are made.
bool WriteFile(const std::filesystem::path& path, const Pixels& pixels, ColorChunk chunk = ColorChunk::Srgb);

}  // namespace vesp::png
