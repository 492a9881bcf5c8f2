#pragma once
// Converts rows of pixels from the layout a picture file stores them in (the source) to the
// layout of the bitmap that receives them (the target), with an optional gamma table, byte
// swapping of 16-bit samples and a mask that picks which target pixels a row fills (how
// interlaced rows land in their columns). Also builds the palettes of indexed and grey bitmaps.
#include <array>
#include <cstdint>

#include "skin/data/PngTarget.h"

namespace skin {

enum class PixelScheme : std::uint8_t {
  Unknown = 0,
  Indexed,
  Gray,
  GrayAlpha,
  RGB,
  RGBA,
  BGR,
  BGRA,
  Scheme8,
  CMYK,
  CIELab,
  YCbCr,
  PhotoYCC
};

// Bit values of a set of conversion options.
enum ConvertOption : std::uint8_t {
  AlphaPresent = 1,  // the side has an alpha sample
  ApplyGamma = 2,    // target: colour components pass through the gamma table
  SwapBytes16 = 4,   // source: 16-bit samples are big-endian
  LabByteRange = 8,
  LabChromaOffset = 16,
};
using ConvertOptions = std::uint8_t;

class TColorManager {
 public:
  TColorManager();

  int SourceBitsPerSample() const { return m_sourceBits; }
  int TargetBitsPerSample() const { return m_targetBits; }
  int SourceSamplesPerPixel() const { return m_sourceSamples; }
  int TargetSamplesPerPixel() const { return m_targetSamples; }
  PixelScheme SourceScheme() const { return m_sourceScheme; }
  PixelScheme TargetScheme() const { return m_targetScheme; }
  ConvertOptions SourceOptions() const { return m_sourceOptions; }
  ConvertOptions TargetOptions() const { return m_targetOptions; }
  float MainGamma() const { return m_mainGamma; }
  float DisplayGamma() const { return m_displayGamma; }
  const std::array<std::uint8_t, 256>& GammaTable() const { return m_gammaTable; }

  // Bits outside 1..16 and sample counts outside 1..4 raise EColorConversionError.
  void SetSourceBitsPerSample(int bits);
  void SetTargetBitsPerSample(int bits);
  void SetSourceSamplesPerPixel(int samples);
  void SetTargetSamplesPerPixel(int samples);
  void SetSourceScheme(PixelScheme scheme);
  void SetTargetScheme(PixelScheme scheme);
  void SetSourceOptions(ConvertOptions options);
  void SetTargetOptions(ConvertOptions options);

  // Chooses the row converter for the current settings; raises when indexed and non-indexed
  // schemes are mixed.
  void PrepareConversion();
  // Converts one interleaved source row into Count target pixels; a target pixel whose bit is
  // clear in Mask (bit $80 for the first, rotating right) is left alone and uses no source pixel.
  void ConvertRow(const std::uint8_t* source, std::uint8_t* target, int count, std::uint8_t mask);
  cl::TPixelFormat PixelFormatFor(bool target) const;

  // ColorCount 8-bit triples, red first unless ComponentsReversed, re-spread over the target's
  // index range when source and target bit depths differ.
  Palette CreateColorPalette(const std::uint8_t* triples, int colorCount, bool componentsReversed);
  Palette CreateGrayscalePalette(bool lightestFirst);
  void SetGamma(float mainGamma, float displayGamma);
  // An 8-bit colour component as the target receives it: through the gamma table when it applies.
  std::uint8_t Component8(std::uint8_t value) const;

 private:
  using Converter = void (TColorManager::*)(const std::uint8_t*, std::uint8_t*, int, std::uint8_t);
  void RowIndexed(const std::uint8_t* source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowGray(const std::uint8_t* source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowRGBToBGR(const std::uint8_t* source, std::uint8_t* target, int count, std::uint8_t mask);

  bool m_changed = true;
  std::uint8_t m_sourceBits = 8;
  std::uint8_t m_targetBits = 8;
  std::uint8_t m_sourceSamples = 3;
  std::uint8_t m_targetSamples = 3;
  float m_mainGamma = 1.0f;
  float m_displayGamma = 2.2f;
  std::array<std::uint8_t, 256> m_gammaTable{};
  PixelScheme m_sourceScheme = PixelScheme::RGB;
  PixelScheme m_targetScheme = PixelScheme::BGR;
  Converter m_rowConverter = nullptr;
  ConvertOptions m_sourceOptions = 0;
  ConvertOptions m_targetOptions = 0;
};

// A * B div C on 16-bit operands with a 32-bit product.
constexpr std::uint16_t MulDiv16(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  return static_cast<std::uint16_t>(a * b / c);
}

}  // namespace skin
