#pragma once
// Converts rows of pixels from the layout a picture file stores them in (the source) to the
// layout of the bitmap that receives them (the target), with an optional gamma table, byte
// swapping of 16-bit samples and a mask that picks which target pixels a row fills (how
// interlaced rows land in their columns). Also builds the palettes of indexed and grey bitmaps.
#include <array>
#include <cstdint>
#include <span>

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
  AlphaPresent = 1,     // the side has an alpha sample
  ApplyGamma = 2,       // target: colour components pass through the gamma table
  SwapBytes16 = 4,      // source: 16-bit samples are big-endian
  LabByteRange = 8,     // source: CIELab lightness runs 0..255 instead of 0..100
  LabChromaOffset = 16  // source: CIELab a and b carry +128 instead of being signed bytes
};
using ConvertOptions = std::uint8_t;

// How the colours handed to CreateColorPalette lie: interleaved or one plane per component, 8- or
// 16-bit components. The fourth component of a quadruple is skipped; planes are always three.
enum class PaletteDataFormat : std::uint8_t {
  Interleaved8Triple = 0,
  Interleaved8Quad,
  Plane8Triple,
  Plane8Quad,
  Interleaved16Triple,
  Interleaved16Quad,
  Plane16Triple,
  Plane16Quad
};

// One interleaved row, or one plane per sample in the scheme's order.
using SourceRows = std::span<const std::uint8_t* const>;

namespace color_rules {
struct SourcePixels;
}

// Chroma contributions per chroma byte, for YCbCr and PhotoYCC sources.
struct YCbCrTables {
  std::array<std::int32_t, 256> CrToRed{};
  std::array<std::int32_t, 256> CbToBlue{};
  std::array<std::int32_t, 256> CrToGreen{};
  std::array<std::int32_t, 256> CbToGreen{};
};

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
  // Converts Count target pixels; a target pixel whose bit is clear in Mask (bit $80 for the
  // first, rotating right) is left alone and uses no source pixel. Planes must be at least as
  // many as the source scheme has samples.
  void ConvertRow(SourceRows source, std::uint8_t* target, int count, std::uint8_t mask);
  void ConvertRow(const std::uint8_t* interleaved, std::uint8_t* target, int count, std::uint8_t mask) {
    ConvertRow(SourceRows(&interleaved, 1), target, count, mask);
  }
  cl::TPixelFormat PixelFormatFor(bool target) const;

  // ColorCount colours, re-spread over the target's index range when source and target bit
  // depths differ. Interleaved 8-bit data is red first unless ComponentsReversed, interleaved
  // 16-bit data the other way round; planes are red, green, blue.
  Palette CreateColorPalette(SourceRows data, PaletteDataFormat format, int colorCount, bool componentsReversed);
  Palette CreateGrayscalePalette(bool lightestFirst);
  void SetGamma(float mainGamma, float displayGamma);
  // An 8-bit colour component as the target receives it: through the gamma table when it applies.
  std::uint8_t Component8(std::uint8_t value) const;

 private:
  // A 16-bit colour component (big-endian when SwapBytes16) scaled down, then as Component8.
  std::uint8_t Component16(const std::uint8_t* sample) const;
  using SourcePixels = color_rules::SourcePixels;
  using Converter = void (TColorManager::*)(const SourcePixels&, std::uint8_t*, int, std::uint8_t);
  Converter ColourConverter(Converter toRgb, Converter toBgr) const;
  void BuildYCbCrTables();
  int SourceSamplesOfScheme() const;

  void RowIndexed(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowIndexed16To16(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowIndexed16ToN(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowIndexedNTo16(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowGray(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowRGBToRGB(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowRGBToBGR(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowBGRToRGB(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowBGRToBGR(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowCMYKToRGB(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowCMYKToBGR(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowLabToRGB(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowLabToBGR(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowYCbCrToRGB(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowYCbCrToBGR(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowPhotoYCCToRGB(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);
  void RowPhotoYCCToBGR(const SourcePixels& source, std::uint8_t* target, int count, std::uint8_t mask);

  bool m_changed = true;
  std::uint8_t m_sourceBits = 8;
  std::uint8_t m_targetBits = 8;
  std::uint8_t m_sourceSamples = 3;
  std::uint8_t m_targetSamples = 3;
  float m_mainGamma = 1.0f;
  float m_displayGamma = 2.2f;
  std::array<std::uint8_t, 256> m_gammaTable{};
  static constexpr float kLumaRed = 0.299f;
  static constexpr float kLumaGreen = 0.587f;
  static constexpr float kLumaBlue = 0.114f;
  YCbCrTables m_ycc;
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
