// The colour manager's row converters, one per row of its selection table. They share the pixel
// loop, the mask and the sample rules of ColorRowRules.h and differ only in what one pixel becomes.
#include <cmath>
#include <cstring>

#include "skin/data/ColorManager.h"
#include "skin/data/ColorRowRules.h"
#include "skin/data/RectUtils.h"

namespace skin {

using namespace color_rules;

namespace {

using Rgb = std::array<std::uint32_t, 3>;

// What a colour row reads of the manager's settings, once per row.
struct ColourRowSettings {
  bool Swap = false;
  const std::uint8_t* Gamma = nullptr;  // none without ApplyGamma
  bool Source16 = false;
  bool Target16 = false;
  bool SourceAlpha = false;
  bool TargetAlpha = false;

  explicit ColourRowSettings(const TColorManager& m)
      : Swap(m.SourceOptions() & SwapBytes16),
        Gamma((m.TargetOptions() & ApplyGamma) ? m.GammaTable().data() : nullptr),
        Source16(m.SourceBitsPerSample() == 16),
        Target16(m.TargetBitsPerSample() == 16),
        SourceAlpha(m.SourceOptions() & AlphaPresent),
        TargetAlpha(m.TargetOptions() & AlphaPresent) {}
};

// An interleaved source row as SourcePixels describes it, with the step fixed at compile time:
// every picture file stores its rows so, and a fixed step lets the compiler walk them with one
// pointer.
template <int kBytes, int kSamples>
struct InterleavedPixels {
  const std::uint8_t* Row;
  const std::uint8_t* At(int sample, int pixel) const {
    return Row + (std::size_t(pixel) * kSamples + sample) * kBytes;
  }
};

// A value of kValueBytes bytes as a target sample of kTargetBytes: 16-bit values are scaled down,
// 8-bit ones up; the gamma table has 8-bit entries, so it serves 8-bit targets only.
template <int kValueBytes, int kTargetBytes, bool kGamma>
inline void PutSample(std::uint8_t* out, std::uint32_t value, const std::uint8_t* gamma) {
  if constexpr (kTargetBytes == 1) {
    std::uint8_t v = kValueBytes == 2 ? Scale16To8(value) : std::uint8_t(value);
    if constexpr (kGamma) v = gamma[v];
    *out = v;
  } else {
    Write16(out, kValueBytes == 2 ? std::uint16_t(value) : Scale8To16(value), false);
  }
}

// The compile-time shape of one colour loop.
template <int kSourceBytes, int kValueBytes, int kTargetBytes, bool kGamma, bool kTargetAlpha, bool kCopyAlpha>
struct ColourShape {
  static constexpr int SourceBytes = kSourceBytes, ValueBytes = kValueBytes, TargetBytes = kTargetBytes;
  static constexpr bool Gamma = kGamma, CopyAlpha = kCopyAlpha;
  static constexpr std::size_t TargetStep = std::size_t(kTargetAlpha ? 4 : 3) * kTargetBytes;
};

// The loop of every colour converter. Decode(source, s) gives three colours of source pixel s,
// each of Shape::ValueBytes; they land in that order, or reversed when kReversed, and the source
// alpha (sample 3) follows when both sides carry one. A target alpha with no source alpha is left
// as it was. Flattened: a pixel's decoder left as a call costs more than the pixel's work.
template <class Shape, bool kReversed, class Source, class Decode>
[[gnu::flatten]] void ColourLoop(const Source& source, const ColourRowSettings& settings, std::uint8_t* target,
                                 int count, std::uint8_t mask, const Decode& decode) {
  constexpr int kBytes = Shape::TargetBytes, kFirst = kReversed ? 2 : 0, kThird = kReversed ? 0 : 2;
  const std::uint8_t* gamma = settings.Gamma;
  const bool swap = settings.Swap;
  ForMaskedPixels(count, mask, [&](int s, int t) {
    std::uint8_t* out = target + std::size_t(t) * Shape::TargetStep;
    const Rgb colour = decode(source, s);
    PutSample<Shape::ValueBytes, kBytes, Shape::Gamma>(out + kFirst * kBytes, colour[0], gamma);
    PutSample<Shape::ValueBytes, kBytes, Shape::Gamma>(out + kBytes, colour[1], gamma);
    PutSample<Shape::ValueBytes, kBytes, Shape::Gamma>(out + kThird * kBytes, colour[2], gamma);
    if constexpr (Shape::CopyAlpha)
      PutSample<Shape::SourceBytes, kBytes, false>(out + 3 * kBytes,
                                                   ReadSample<Shape::SourceBytes>(source.At(3, s), swap), nullptr);
  });
}

// Picks the loop for the settings. With kComputed Decode gives 8-bit colours, else the three
// samples of an RGB or BGR pixel, which may carry alpha. Decode(source, s, sourceBytes, swap)
// reads pixel s.
template <bool kReversed, bool kComputed, class Decode>
void ColourRow(const TColorManager& manager, const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask,
               const Decode& decode) {
  const ColourRowSettings settings(manager);
  WithConstant(settings.Source16, [&](auto source16) {
    WithConstant(settings.Target16, [&](auto target16) {
      WithConstant(settings.Gamma != nullptr, [&](auto gamma) {
        WithConstant(settings.TargetAlpha, [&](auto targetAlpha) {
          WithConstant(!kComputed && settings.SourceAlpha, [&](auto sourceAlpha) {
            constexpr int kSourceBytes = decltype(source16)::value ? 2 : 1;
            constexpr bool kSourceAlpha = decltype(sourceAlpha)::value, kTargetAlpha = decltype(targetAlpha)::value;
            if constexpr (!kComputed || !kSourceAlpha) {
              using Shape = ColourShape<kSourceBytes, kComputed ? 1 : kSourceBytes, decltype(target16)::value ? 2 : 1,
                                        decltype(gamma)::value, kTargetAlpha, kSourceAlpha && kTargetAlpha>;
              auto read = [&](const auto& source, int s) {
                return decode(source, s, std::integral_constant<int, kSourceBytes>{}, settings.Swap);
              };
              // Only the RGB family, which pictures use, gets a loop of its own for interleaved rows.
              if constexpr (!kComputed) {
                if (!in.Planar)
                  return ColourLoop<Shape, kReversed>(InterleavedPixels<kSourceBytes, 3 + kSourceAlpha>{in.Sample[0]},
                                                      settings, target, count, mask, read);
              }
              ColourLoop<Shape, kReversed>(in, settings, target, count, mask, read);
            }
          });
        });
      });
    });
  });
}

// RGB and BGR sources: the samples themselves in the source's order; kReversed when source and
// target orders differ.
template <bool kReversed>
void DirectColourRow(const TColorManager& manager, const SourcePixels& in, std::uint8_t* target, int count,
                     std::uint8_t mask) {
  ColourRow<kReversed, false>(
      manager, in, target, count, mask, [](const auto& source, int s, auto sourceBytes, bool swap) {
        constexpr int kBytes = decltype(sourceBytes)::value;
        return Rgb{ReadSample<kBytes>(source.At(0, s), swap), ReadSample<kBytes>(source.At(1, s), swap),
                   ReadSample<kBytes>(source.At(2, s), swap)};
      });
}

// Sources whose colour is computed from their samples: ToRgb(sample) gets the 8-bit value of
// sample k of the pixel from sample(k) and gives red, green, blue.
template <bool kBgrTarget, class ToRgb>
void ComputedColourRow(const TColorManager& manager, const SourcePixels& in, std::uint8_t* target, int count,
                       std::uint8_t mask, ToRgb toRgb) {
  ColourRow<kBgrTarget, true>(manager, in, target, count, mask,
                              [&toRgb](const auto& source, int s, auto sourceBytes, bool swap) {
                                constexpr int kBytes = decltype(sourceBytes)::value;
                                return toRgb([&](int k) { return ReadSample8<kBytes>(source.At(k, s), swap); });
                              });
}

Rgb CmykToRgb(std::uint32_t cyan, std::uint32_t magenta, std::uint32_t yellow, std::uint32_t black) {
  auto subtract = [black](std::uint32_t x) -> std::uint32_t {
    return ClampByte(255 - (int(x) - int(MulDiv16(x, black, 255)) + int(black)));
  };
  return {subtract(cyan), subtract(magenta), subtract(yellow)};
}

Rgb LabToRgb(std::uint8_t lightness, std::uint8_t aByte, std::uint8_t bByte, ConvertOptions options) {
  const double l = (options & LabByteRange) ? lightness / 2.55 : lightness;
  const double a = (options & LabChromaOffset) ? aByte - 128 : std::int8_t(aByte);
  const double b = (options & LabChromaOffset) ? bByte - 128 : std::int8_t(bByte);
  const double fy = (l + 16) / 116;
  double x, y, z;
  if (l >= 7.9996) {
    x = std::pow(a / 500 + fy, 3);
    y = std::pow(fy, 3);
    z = std::pow(fy - b / 200, 3);
  } else {
    y = l / 903.3;
    x = a / 3893.5 + y;
    z = y - b / 1557.4;
  }
  return {RoundComponent((2.998 * x - 1.458 * y - 0.541 * z) * 255),
          RoundComponent((-0.952 * x + 1.893 * y + 0.059 * z) * 255),
          RoundComponent((0.099 * x - 0.198 * y + 1.099 * z) * 255)};
}

// 16-bit samples into a 16-bit target in the machine's order.
void CopySamples16(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask, bool swap) {
  ForMaskedPixels(count, mask,
                  [&](int s, int t) { Write16(target + 2 * std::size_t(t), Read16(in.At(0, s), swap), false); });
}

// YCbCr and PhotoYCC differ only in their tables.
Rgb YCbCrToRgb(int luma, int cb, int cr, const YCbCrTables& tables) {
  auto component = [](int value) { return std::uint32_t(ClampByte(value)); };
  return {component(luma + tables.CrToRed[cr]), component(luma + tables.CbToGreen[cb] + tables.CrToGreen[cr]),
          component(luma + tables.CbToBlue[cb])};
}

}  // namespace

void TColorManager::RowIndexed(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  const int sourceBits = m_sourceBits, targetBits = m_targetBits;
  const std::uint8_t* source = in.Sample[0];
  if (sourceBits == targetBits && mask == 0xFF) {
    std::memcpy(target, source, (std::size_t(sourceBits) * count + 7) / 8);
    return;
  }
  if (sourceBits == 8 && targetBits == 8) {
    ForMaskedPixels(count, mask, [&](int s, int t) { target[t] = source[s]; });
    return;
  }
  const std::uint32_t sourceMax = (1u << sourceBits) - 1, targetMax = (1u << targetBits) - 1;
  ForMaskedPixels(count, mask, [&](int s, int t) {
    std::uint32_t v = ReadField(source, std::size_t(s) * sourceBits, sourceBits);
    if (sourceBits != targetBits) v = MulDiv16(v, targetMax, sourceMax);
    WriteField(target, std::size_t(t) * targetBits, targetBits, v);
  });
}

void TColorManager::RowIndexed16To16(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  const bool swap = m_sourceOptions & SwapBytes16;
  if (mask == 0xFF && !swap) {
    std::memcpy(target, in.Sample[0], 2 * std::size_t(count));
    return;
  }
  CopySamples16(in, target, count, mask, swap);
}

void TColorManager::RowIndexed16ToN(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  const bool swap = m_sourceOptions & SwapBytes16;
  const int targetBits = m_targetBits;
  const std::uint32_t targetMax = (1u << targetBits) - 1;
  ForMaskedPixels(count, mask, [&](int s, int t) {
    WriteField(target, std::size_t(t) * targetBits, targetBits, MulDiv16(Read16(in.At(0, s), swap), targetMax, 65535));
  });
}

void TColorManager::RowIndexedNTo16(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  const bool swap = m_sourceOptions & SwapBytes16;
  const int sourceBits = m_sourceBits;
  const std::uint32_t sourceMax = (1u << sourceBits) - 1;
  ForMaskedPixels(count, mask, [&](int s, int t) {
    const std::uint32_t v = ReadField(in.Sample[0], std::size_t(s) * sourceBits, sourceBits);
    Write16(target + 2 * std::size_t(t), MulDiv16(v, 65535, sourceMax), swap);
  });
}

void TColorManager::RowGray(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  const bool swap = m_sourceOptions & SwapBytes16;
  if (m_sourceBits == 16 && m_targetBits == 16) {
    CopySamples16(in, target, count, mask, swap);
  } else if (m_sourceBits == 16) {
    ForMaskedPixels(count, mask, [&](int s, int t) { target[t] = Scale16To8(Read16(in.At(0, s), swap)); });
  } else if (m_targetBits == 16) {
    ForMaskedPixels(count, mask,
                    [&](int s, int t) { Write16(target + 2 * std::size_t(t), Scale8To16(*in.At(0, s)), false); });
  } else {
    ForMaskedPixels(count, mask, [&](int s, int t) { target[t] = *in.At(0, s); });
  }
}

void TColorManager::RowRGBToRGB(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  DirectColourRow<false>(*this, in, target, count, mask);
}

void TColorManager::RowRGBToBGR(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  DirectColourRow<true>(*this, in, target, count, mask);
}

void TColorManager::RowBGRToRGB(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  DirectColourRow<true>(*this, in, target, count, mask);
}

void TColorManager::RowBGRToBGR(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  DirectColourRow<false>(*this, in, target, count, mask);
}

void TColorManager::RowCMYKToRGB(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  ComputedColourRow<false>(*this, in, target, count, mask,
                           [](auto sample) { return CmykToRgb(sample(0), sample(1), sample(2), sample(3)); });
}

void TColorManager::RowCMYKToBGR(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  ComputedColourRow<true>(*this, in, target, count, mask,
                          [](auto sample) { return CmykToRgb(sample(0), sample(1), sample(2), sample(3)); });
}

void TColorManager::RowLabToRGB(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  const ConvertOptions options = m_sourceOptions;
  ComputedColourRow<false>(*this, in, target, count, mask,
                           [options](auto sample) { return LabToRgb(sample(0), sample(1), sample(2), options); });
}

void TColorManager::RowLabToBGR(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  const ConvertOptions options = m_sourceOptions;
  ComputedColourRow<true>(*this, in, target, count, mask,
                          [options](auto sample) { return LabToRgb(sample(0), sample(1), sample(2), options); });
}

void TColorManager::RowYCbCrToRGB(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  ComputedColourRow<false>(*this, in, target, count, mask,
                           [this](auto sample) { return YCbCrToRgb(sample(0), sample(1), sample(2), m_ycc); });
}

void TColorManager::RowYCbCrToBGR(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  ComputedColourRow<true>(*this, in, target, count, mask,
                          [this](auto sample) { return YCbCrToRgb(sample(0), sample(1), sample(2), m_ycc); });
}

// The PhotoYCC rows run on the tables that BuildYCbCrTables made for PhotoYCC's chroma centres.
void TColorManager::RowPhotoYCCToRGB(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  RowYCbCrToRGB(in, target, count, mask);
}

void TColorManager::RowPhotoYCCToBGR(const SourcePixels& in, std::uint8_t* target, int count, std::uint8_t mask) {
  RowYCbCrToBGR(in, target, count, mask);
}

}  // namespace skin
