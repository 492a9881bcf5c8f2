#include "skin/data/ColorManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "skin/data/GraphicErrors.h"

namespace skin {

using cl::TPixelFormat;

namespace {

bool IsIndexedSource(PixelScheme s) {
  return s == PixelScheme::Indexed || s == PixelScheme::Gray || s == PixelScheme::GrayAlpha;
}
bool IsIndexedTarget(PixelScheme s) { return s == PixelScheme::Indexed || s == PixelScheme::Gray; }
bool HasAlpha(PixelScheme s) { return s == PixelScheme::GrayAlpha || s == PixelScheme::RGBA || s == PixelScheme::BGRA; }

// Calls op(sourcePixel, targetPixel) for every target pixel that Mask selects. The unmasked case
// is its own loop so that the compiler can vectorise it.
template <class Op>
inline void ForMaskedPixels(int count, std::uint8_t mask, Op op) {
  if (mask == 0xFF) {
    for (int i = 0; i < count; ++i) op(i, i);
    return;
  }
  int s = 0;
  std::uint8_t bit = 0x80;
  for (int t = 0; t < count; ++t) {
    if (mask & bit) op(s++, t);
    bit = bit == 1 ? 0x80 : bit >> 1;
  }
}

inline std::uint16_t Read16(const std::uint8_t* p, bool swap) {
  return swap ? std::uint16_t(p[0] << 8 | p[1]) : std::uint16_t(p[0] | p[1] << 8);
}
inline void Write16(std::uint8_t* p, std::uint16_t v, bool swap) {
  if (swap)
    p[0] = std::uint8_t(v >> 8), p[1] = std::uint8_t(v);
  else
    p[0] = std::uint8_t(v), p[1] = std::uint8_t(v >> 8);
}
inline std::uint8_t Scale16To8(std::uint16_t v) { return std::uint8_t(std::uint32_t(v) * 255u / 65535u); }

// A field of Bits bits at bit position Bit, most significant bit first.
inline std::uint32_t ReadField(const std::uint8_t* p, std::size_t bit, int bits) {
  const std::size_t first = bit >> 3, last = (bit + bits - 1) >> 3;
  std::uint32_t v = 0;
  for (std::size_t i = first; i <= last; ++i) v = v << 8 | p[i];
  const int tail = int((last + 1) * 8 - (bit + bits));
  return (v >> tail) & ((1u << bits) - 1);
}
inline void WriteField(std::uint8_t* p, std::size_t bit, int bits, std::uint32_t value) {
  const std::size_t first = bit >> 3, last = (bit + bits - 1) >> 3;
  const int tail = int((last + 1) * 8 - (bit + bits));
  std::uint32_t mask = ((1u << bits) - 1) << tail;
  value = (value << tail) & mask;
  for (std::size_t i = last + 1; i-- > first; mask >>= 8, value >>= 8) p[i] = std::uint8_t((p[i] & ~mask) | value);
}

// One RGB(A) pixel into B, G, R (and A). Sample16: two-byte source samples; the rest as named.
template <bool kSample16, bool kSourceAlpha, bool kTargetAlpha, bool kGamma>
void RgbRowToBgr(const std::uint8_t* source, std::uint8_t* target, int count, std::uint8_t mask, bool swap,
                 const std::uint8_t* gamma) {
  constexpr int kSampleBytes = kSample16 ? 2 : 1;
  constexpr int kSourceStep = (kSourceAlpha ? 4 : 3) * kSampleBytes;
  constexpr int kTargetStep = kTargetAlpha ? 4 : 3;
  auto component = [&](const std::uint8_t* p) -> std::uint8_t {
    std::uint8_t v;
    if constexpr (kSample16)
      v = Scale16To8(Read16(p, swap));
    else
      v = *p;
    if constexpr (kGamma) v = gamma[v];
    return v;
  };
  ForMaskedPixels(count, mask, [&](int s, int t) {
    const std::uint8_t* in = source + std::size_t(s) * kSourceStep;
    std::uint8_t* out = target + std::size_t(t) * kTargetStep;
    const std::uint8_t r = component(in), g = component(in + kSampleBytes), b = component(in + 2 * kSampleBytes);
    out[0] = b;
    out[1] = g;
    out[2] = r;
    if constexpr (kSourceAlpha && kTargetAlpha) {
      if constexpr (kSample16)
        out[3] = Scale16To8(Read16(in + 3 * kSampleBytes, swap));
      else
        out[3] = in[3];
    }
  });
}

template <bool kSample16, bool kSourceAlpha, bool kTargetAlpha>
void RgbRowToBgr(const std::uint8_t* source, std::uint8_t* target, int count, std::uint8_t mask, bool swap,
                 const std::uint8_t* gamma) {
  if (gamma)
    RgbRowToBgr<kSample16, kSourceAlpha, kTargetAlpha, true>(source, target, count, mask, swap, gamma);
  else
    RgbRowToBgr<kSample16, kSourceAlpha, kTargetAlpha, false>(source, target, count, mask, swap, gamma);
}

}  // namespace

TColorManager::TColorManager() { SetGamma(1.0f, 2.2f); }

void TColorManager::SetSourceBitsPerSample(int bits) {
  if (bits < 1 || bits > 16) throw EColorConversionError(graphic_text::kBitsPerSample);
  if (bits != m_sourceBits) m_sourceBits = std::uint8_t(bits), m_changed = true;
}

void TColorManager::SetTargetBitsPerSample(int bits) {
  if (bits < 1 || bits > 16) throw EColorConversionError(graphic_text::kBitsPerSample);
  if (bits != m_targetBits) m_targetBits = std::uint8_t(bits), m_changed = true;
}

void TColorManager::SetSourceSamplesPerPixel(int samples) {
  if (samples < 1 || samples > 4) throw EColorConversionError(graphic_text::kSampleCount);
  if (samples != m_sourceSamples) m_sourceSamples = std::uint8_t(samples), m_changed = true;
}

void TColorManager::SetTargetSamplesPerPixel(int samples) {
  if (samples < 1 || samples > 4) throw EColorConversionError(graphic_text::kSampleCount);
  if (samples != m_targetSamples) m_targetSamples = std::uint8_t(samples), m_changed = true;
}

void TColorManager::SetSourceScheme(PixelScheme scheme) {
  if (scheme != m_sourceScheme) m_sourceScheme = scheme, m_changed = true;
}

void TColorManager::SetTargetScheme(PixelScheme scheme) {
  if (scheme != m_targetScheme) m_targetScheme = scheme, m_changed = true;
}

void TColorManager::SetSourceOptions(ConvertOptions options) {
  if (options != m_sourceOptions) m_sourceOptions = options, m_changed = true;
}

void TColorManager::SetTargetOptions(ConvertOptions options) {
  if (options != m_targetOptions) m_targetOptions = options, m_changed = true;
}

void TColorManager::PrepareConversion() {
  m_rowConverter = nullptr;
  if (IsIndexedSource(m_sourceScheme) != IsIndexedTarget(m_targetScheme))
    throw EColorConversionError(graphic_text::kIndexedMix);
  m_sourceOptions =
      ConvertOptions(HasAlpha(m_sourceScheme) ? m_sourceOptions | AlphaPresent : m_sourceOptions & ~AlphaPresent);
  m_targetOptions =
      ConvertOptions(HasAlpha(m_targetScheme) ? m_targetOptions | AlphaPresent : m_targetOptions & ~AlphaPresent);
  const bool source16 = m_sourceBits == 16, target16 = m_targetBits == 16;
  const bool bothByteSized = (m_sourceBits == 8 || source16) && (m_targetBits == 8 || target16);
  switch (m_sourceScheme) {
    case PixelScheme::Indexed:
      // Indexed samples of 16 bits come from no picture this reader opens.
      if (!source16 && !target16) m_rowConverter = &TColorManager::RowIndexed;
      break;
    case PixelScheme::Gray:
      if (!source16 && !target16)
        m_rowConverter = &TColorManager::RowIndexed;
      else if (bothByteSized)
        m_rowConverter = &TColorManager::RowGray;
      break;
    case PixelScheme::GrayAlpha:
      if (bothByteSized) m_rowConverter = &TColorManager::RowGray;
      break;
    case PixelScheme::RGB:
    case PixelScheme::RGBA:
      // The reader's targets are 8-bit BGR(A); other RGB targets have no client.
      if ((m_targetScheme == PixelScheme::BGR || m_targetScheme == PixelScheme::BGRA) && m_targetBits == 8 &&
          (m_sourceBits == 8 || source16))
        m_rowConverter = &TColorManager::RowRGBToBGR;
      break;
    default: break;
  }
  m_changed = false;
}

void TColorManager::ConvertRow(const std::uint8_t* source, std::uint8_t* target, int count, std::uint8_t mask) {
  if (m_changed) PrepareConversion();
  if (!m_rowConverter) throw EColorConversionError(graphic_text::kNoConverter);
  (this->*m_rowConverter)(source, target, count, mask);
}

std::uint8_t TColorManager::Component8(std::uint8_t value) const {
  return (m_targetOptions & ApplyGamma) ? m_gammaTable[value] : value;
}

void TColorManager::RowIndexed(const std::uint8_t* source, std::uint8_t* target, int count, std::uint8_t mask) {
  const int sourceBits = m_sourceBits, targetBits = m_targetBits;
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

void TColorManager::RowGray(const std::uint8_t* source, std::uint8_t* target, int count, std::uint8_t mask) {
  const bool swap = m_sourceOptions & SwapBytes16;
  const int sampleBytes = m_sourceBits == 16 ? 2 : 1;
  const int step = ((m_sourceOptions & AlphaPresent) ? 2 : 1) * sampleBytes;
  if (m_sourceBits == 16 && m_targetBits == 16) {
    ForMaskedPixels(count, mask, [&](int s, int t) {
      Write16(target + 2 * t, Read16(source + std::size_t(s) * step, swap), false);
    });
  } else if (m_sourceBits == 16) {
    ForMaskedPixels(count, mask,
                    [&](int s, int t) { target[t] = Scale16To8(Read16(source + std::size_t(s) * step, swap)); });
  } else if (m_targetBits == 16) {
    ForMaskedPixels(count, mask, [&](int s, int t) {
      Write16(target + 2 * t, std::uint16_t(source[std::size_t(s) * step] * 65535u / 255u), false);
    });
  } else {
    ForMaskedPixels(count, mask, [&](int s, int t) { target[t] = source[std::size_t(s) * step]; });
  }
}

void TColorManager::RowRGBToBGR(const std::uint8_t* source, std::uint8_t* target, int count, std::uint8_t mask) {
  const bool swap = m_sourceOptions & SwapBytes16;
  const std::uint8_t* gamma = (m_targetOptions & ApplyGamma) ? m_gammaTable.data() : nullptr;
  const bool sourceAlpha = m_sourceOptions & AlphaPresent, targetAlpha = m_targetOptions & AlphaPresent;
  const int key = (m_sourceBits == 16) << 2 | sourceAlpha << 1 | targetAlpha;
  switch (key) {
    case 0: RgbRowToBgr<false, false, false>(source, target, count, mask, swap, gamma); break;
    case 1: RgbRowToBgr<false, false, true>(source, target, count, mask, swap, gamma); break;
    case 2: RgbRowToBgr<false, true, false>(source, target, count, mask, swap, gamma); break;
    case 3: RgbRowToBgr<false, true, true>(source, target, count, mask, swap, gamma); break;
    case 4: RgbRowToBgr<true, false, false>(source, target, count, mask, swap, gamma); break;
    case 5: RgbRowToBgr<true, false, true>(source, target, count, mask, swap, gamma); break;
    case 6: RgbRowToBgr<true, true, false>(source, target, count, mask, swap, gamma); break;
    default: RgbRowToBgr<true, true, true>(source, target, count, mask, swap, gamma); break;
  }
}

TPixelFormat TColorManager::PixelFormatFor(bool target) const {
  const int samples = target ? m_targetSamples : m_sourceSamples;
  const int bits = target ? m_targetBits : m_sourceBits;
  switch (samples) {
    case 1:
      if (bits == 1) return TPixelFormat::pf1bit;
      if (bits >= 2 && bits <= 4) return TPixelFormat::pf4bit;
      if (bits >= 8) return TPixelFormat::pf8bit;
      return TPixelFormat::pfCustom;
    case 3: return bits >= 6 ? TPixelFormat::pf24bit : TPixelFormat::pf15bit;
    case 4: return bits >= 8 ? TPixelFormat::pf32bit : TPixelFormat::pfCustom;
    default: return TPixelFormat::pfCustom;
  }
}

Palette TColorManager::CreateColorPalette(const std::uint8_t* triples, int colorCount, bool componentsReversed) {
  // The working record always has room for 256 entries: the re-spread below may read entries the
  // data did not fill, and those read as black.
  std::array<PaletteEntry, 256> entries{};
  int count = colorCount < 256 ? colorCount : 256;
  if (count < 0) count = 0;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* p = triples + 3 * i;
    const std::uint8_t first = Component8(p[0]), second = Component8(p[1]), third = Component8(p[2]);
    entries[i] = componentsReversed ? PaletteEntry{third, second, first} : PaletteEntry{first, second, third};
  }
  const std::uint32_t sourceMax = (1u << m_sourceBits) - 1, targetMax = (1u << m_targetBits) - 1;
  if (m_targetBits <= 8 && targetMax != sourceMax) {
    auto from = [&](std::uint32_t i) {
      const std::uint32_t j = MulDiv16(i, sourceMax, targetMax);
      return j < entries.size() ? entries[j] : PaletteEntry{};
    };
    // Walk so that no entry is overwritten before it is read.
    if (targetMax > sourceMax)
      for (std::uint32_t i = targetMax + 1; i-- > 0;) entries[i] = from(i);
    else
      for (std::uint32_t i = 0; i <= targetMax; ++i) entries[i] = from(i);
    count = int(targetMax + 1);
  }
  return Palette(entries.begin(), entries.begin() + count);
}

Palette TColorManager::CreateGrayscalePalette(bool lightestFirst) {
  const int exponent = std::min(m_targetBits * m_targetSamples, 8);
  const int count = 1 << exponent;
  const int step = 255 / (count - 1);
  Palette palette(count);
  for (int i = 0; i < count; ++i) {
    const std::uint8_t grey = Component8(std::uint8_t(step * i));
    palette[lightestFirst ? count - 1 - i : i] = PaletteEntry{grey, grey, grey};
  }
  return palette;
}

void TColorManager::SetGamma(float mainGamma, float displayGamma) {
  if (mainGamma <= 0) mainGamma = 1.0f;
  if (displayGamma <= 0) displayGamma = 2.2f;
  m_mainGamma = mainGamma;
  m_displayGamma = displayGamma;
  const double exponent = 1.0 / (double(mainGamma) * double(displayGamma));
  const int sourceMax = m_sourceBits >= 8 ? 255 : (1 << m_sourceBits) - 1;
  const int targetMax = m_targetBits >= 8 ? 255 : (1 << m_targetBits) - 1;
  for (int i = 0; i <= sourceMax; ++i)
    m_gammaTable[i] = std::uint8_t(std::nearbyint(std::pow(double(i) / sourceMax, exponent) * targetMax));
}

}  // namespace skin
