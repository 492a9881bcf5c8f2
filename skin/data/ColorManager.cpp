/*
 * Holds the settings of a pixel conversion, picks the row converter that fits them, and builds
 * palettes and lookup tables. Setters mark the settings as changed, and the next ConvertRow then
 * runs PrepareConversion, whose choice is kept as a member pointer until another setting changes.
 * Settings without a converter leave that pointer null, and ConvertRow raises. SetGamma fills its
 * table from the bit depths of that moment and the depth setters do not refill it, so depths are
 * set first. Samples per pixel serve the bitmap format and the grey palette, while the step
 * through a source row follows from the scheme.
 */
#include "skin/data/ColorManager.h"

#include <algorithm>
#include <cmath>

#include "skin/data/ColorRowRules.h"
#include "skin/data/GraphicErrors.h"

namespace skin {

using cl::TPixelFormat;
using namespace color_rules;

namespace {

// Grey with alpha counts as indexed on the source side because it is converted to a single-sample
// target, with its alpha left behind. As a target it has no converter, so IsIndexedTarget leaves
// it out.
bool IsIndexedSource(PixelScheme s) {
  return s == PixelScheme::Indexed || s == PixelScheme::Gray || s == PixelScheme::GrayAlpha;
}
bool IsIndexedTarget(PixelScheme s) { return s == PixelScheme::Indexed || s == PixelScheme::Gray; }
bool HasAlpha(PixelScheme s) { return s == PixelScheme::GrayAlpha || s == PixelScheme::RGBA || s == PixelScheme::BGRA; }
// Counts colour samples without alpha, which SourceSamplesOfScheme adds: RGBA gives 3 here and 4
// there.
int ColourSamplesOf(PixelScheme s) {
  switch (s) {
    case PixelScheme::Indexed:
    case PixelScheme::Gray:
    case PixelScheme::GrayAlpha: return 1;
    case PixelScheme::CMYK: return 4;
    default: return 3;
  }
}
bool IsByteSized(int bits) { return bits == 8 || bits == 16; }

}  // namespace

// The member initialisers have already set both depths to 8, so this fills all 256 gamma entries.
TColorManager::TColorManager() { SetGamma(1.0f, 2.2f); }

void TColorManager::SetSourceBitsPerSample(int bits) {
  // The range is checked on the int, before narrowing: 264 cast to a byte would pass as 8.
  if (bits < 1 || bits > 16) throw EColorConversionError(graphic_text::kBitsPerSample);
  // Setting the value already held keeps the prepared converter, so repeated calls between rows
  // cost no new preparation.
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
  // PrepareConversion rewrites the AlphaPresent bit in the stored options. With an RGBA source,
  // passing 0 again after a preparation therefore differs from the stored value and causes another
  // preparation.
  if (options != m_sourceOptions) m_sourceOptions = options, m_changed = true;
}

void TColorManager::SetTargetOptions(ConvertOptions options) {
  if (options != m_targetOptions) m_targetOptions = options, m_changed = true;
}

void TColorManager::PrepareConversion() {
  // Cleared first so that a raise below cannot leave the previous converter in use. In that case
  // m_changed also stays true, and the next ConvertRow tries again.
  m_rowConverter = nullptr;
  if (IsIndexedSource(m_sourceScheme) != IsIndexedTarget(m_targetScheme))
    throw EColorConversionError(graphic_text::kIndexedMix);
  // The scheme alone decides AlphaPresent; whatever the caller put in that bit is overwritten. The
  // row converters rely on it to find the alpha sample and the pixel size.
  m_sourceOptions =
      ConvertOptions(HasAlpha(m_sourceScheme) ? m_sourceOptions | AlphaPresent : m_sourceOptions & ~AlphaPresent);
  m_targetOptions =
      ConvertOptions(HasAlpha(m_targetScheme) ? m_targetOptions | AlphaPresent : m_targetOptions & ~AlphaPresent);
  const bool source16 = m_sourceBits == 16, target16 = m_targetBits == 16;
  const bool bothByteSized = IsByteSized(m_sourceBits) && IsByteSized(m_targetBits);
  switch (m_sourceScheme) {
    case PixelScheme::Indexed:
      // Only a depth of 16 is special here, since such samples are read or written as whole 16-bit
      // words. Every other depth goes through the bit-field converters.
      if (source16)
        m_rowConverter = target16 ? &TColorManager::RowIndexed16To16 : &TColorManager::RowIndexed16ToN;
      else
        m_rowConverter = target16 ? &TColorManager::RowIndexedNTo16 : &TColorManager::RowIndexed;
      break;
    case PixelScheme::Gray:
      // The grey converter knows 8 and 16 bits only; other depths of a 16-bit side find no converter.
      if (!source16 && !target16)
        m_rowConverter = &TColorManager::RowIndexed;
      else if (bothByteSized)
        m_rowConverter = &TColorManager::RowGray;
      break;
    case PixelScheme::GrayAlpha:
      // RowGray steps over the alpha sample through the source layout that ConvertRow builds from
      // the scheme.
      if (bothByteSized) m_rowConverter = &TColorManager::RowGray;
      break;
    case PixelScheme::RGB:
    case PixelScheme::RGBA:
      m_rowConverter = ColourConverter(&TColorManager::RowRGBToRGB, &TColorManager::RowRGBToBGR);
      break;
    case PixelScheme::BGR:
    case PixelScheme::BGRA:
      m_rowConverter = ColourConverter(&TColorManager::RowBGRToRGB, &TColorManager::RowBGRToBGR);
      break;
    case PixelScheme::CMYK:
      m_rowConverter = ColourConverter(&TColorManager::RowCMYKToRGB, &TColorManager::RowCMYKToBGR);
      break;
    case PixelScheme::CIELab:
      m_rowConverter = ColourConverter(&TColorManager::RowLabToRGB, &TColorManager::RowLabToBGR);
      break;
    case PixelScheme::YCbCr:
      // The tables depend on the source scheme, as the two YCC schemes have different chroma
      // centres, so they are rebuilt with each preparation.
      BuildYCbCrTables();
      m_rowConverter = ColourConverter(&TColorManager::RowYCbCrToRGB, &TColorManager::RowYCbCrToBGR);
      break;
    case PixelScheme::PhotoYCC:
      BuildYCbCrTables();
      m_rowConverter = ColourConverter(&TColorManager::RowPhotoYCCToRGB, &TColorManager::RowPhotoYCCToBGR);
      break;
    default: break;
  }
  // Cleared even when no converter was found: ConvertRow then raises on each row without repeating
  // the search until a setting changes.
  m_changed = false;
}

// The colour converters write 8- or 16-bit samples only; other depths find no converter rather
// than a wrong picture.
TColorManager::Converter TColorManager::ColourConverter(Converter toRgb, Converter toBgr) const {
  if (!IsByteSized(m_sourceBits) || !IsByteSized(m_targetBits)) return nullptr;
  switch (m_targetScheme) {
    case PixelScheme::RGB:
    // One converter serves targets with and without alpha, because the row code reads AlphaPresent
    // itself.
    case PixelScheme::RGBA: return toRgb;
    case PixelScheme::BGR:
    case PixelScheme::BGRA: return toBgr;
    default: return nullptr;
  }
}

int TColorManager::SourceSamplesOfScheme() const {
  return ColourSamplesOf(m_sourceScheme) + ((m_sourceOptions & AlphaPresent) ? 1 : 0);
}

void TColorManager::ConvertRow(SourceRows source, std::uint8_t* target, int count, std::uint8_t mask) {
  // Must come before the sample count is taken below, since the preparation settles the
  // AlphaPresent bit that SourceSamplesOfScheme reads.
  if (m_changed) PrepareConversion();
  if (!m_rowConverter) throw EColorConversionError(graphic_text::kNoConverter);
  // Fewer planes than samples would send the converter past the rows it was given.
  const int samples = SourceSamplesOfScheme();
  // A single pointer is taken as an interleaved row, more than one as planes. An RGBA source thus
  // needs one row or at least four planes.
  if (source.empty() || (source.size() > 1 && source.size() < std::size_t(samples)))
    throw EColorConversionError(graphic_text::kSampleCount);
  // An empty row is accepted, but only after the settings and planes have been checked.
  if (count <= 0) return;
  const int sampleBytes = m_sourceBits == 16 ? 2 : 1;
  const SourcePixels pixels = source.size() == 1 ? SourcePixels::Interleaved(source[0], samples, sampleBytes)
                                                 : SourcePixels::Planes(source, sampleBytes);
  (this->*m_rowConverter)(pixels, target, count, mask);
}

std::uint8_t TColorManager::Component8(std::uint8_t value) const {
  return (m_targetOptions & ApplyGamma) ? m_gammaTable[value] : value;
}

// Byte order is settled before scaling down, because the gamma table is indexed by an 8-bit value.
std::uint8_t TColorManager::Component16(const std::uint8_t* sample) const {
  return Component8(Scale16To8(Read16(sample, m_sourceOptions & SwapBytes16)));
}

TPixelFormat TColorManager::PixelFormatFor(bool target) const {
  const int samples = target ? m_targetSamples : m_sourceSamples;
  const int bits = target ? m_targetBits : m_sourceBits;
  switch (samples) {
    case 1:
      if (bits == 1) return TPixelFormat::pf1bit;
      // Depths of 2 and 3 bits have no format of their own and widen to 4. Depths of 5 to 7 give
      // pfCustom, and 16-bit grey gives pf8bit.
      if (bits >= 2 && bits <= 4) return TPixelFormat::pf4bit;
      if (bits >= 8) return TPixelFormat::pf8bit;
      return TPixelFormat::pfCustom;
    case 3: return bits >= 6 ? TPixelFormat::pf24bit : TPixelFormat::pf15bit;
    case 4: return bits >= 8 ? TPixelFormat::pf32bit : TPixelFormat::pfCustom;
    default: return TPixelFormat::pfCustom;
  }
}

Palette TColorManager::CreateColorPalette(SourceRows data, PaletteDataFormat format, int colorCount,
                                          bool componentsReversed) {
  // The enum values work as three flags: 4 for 16-bit, 2 for planes, 1 for quadruples.
  // Interleaved16Quad is 5, so wide and quad but not planes. Reordering the enum would break this.
  const int shape = int(format);
  const bool wide = shape >= int(PaletteDataFormat::Interleaved16Triple), planes = shape / 2 % 2 == 1,
             quad = shape % 2 == 1;
  if (data.size() < (planes ? 3u : 1u)) throw EColorConversionError(graphic_text::kSampleCount);
  const int sampleBytes = wide ? 2 : 1;
  const SourcePixels colours =
      planes ? SourcePixels::Planes(data, sampleBytes) : SourcePixels::Interleaved(data[0], quad ? 4 : 3, sampleBytes);
  // Interleaved 16-bit data comes blue first where 8-bit data comes red first.
  const bool redFirst = planes || wide == componentsReversed;
  // The working record always has room for 256 entries: the re-spread below may read entries the
  // data did not fill, and those read as black.
  std::array<PaletteEntry, 256> entries{};
  // A negative count becomes 0 and a large one stops at the size of the working record.
  const int count = std::clamp(colorCount, 0, int(entries.size()));
  for (int i = 0; i < count; ++i) {
    std::uint8_t c[3];
    for (int k = 0; k < 3; ++k) c[k] = wide ? Component16(colours.At(k, i)) : Component8(*colours.At(k, i));
    entries[i] = redFirst ? PaletteEntry{c[0], c[1], c[2]} : PaletteEntry{c[2], c[1], c[0]};
  }
  int entryCount = count;
  const std::uint32_t sourceMax = (1u << m_sourceBits) - 1, targetMax = (1u << m_targetBits) - 1;
  // Spreads the colours over the target's index range with the same scaling as the pixels,
  // inverted. From 4 to 8 bits, entry 17 takes colour 17 * 15 / 255 = 1 and entry 255 takes colour
  // 15.
  if (m_targetBits <= 8 && targetMax != sourceMax) {
    auto from = [&](std::uint32_t i) {
      const std::uint32_t j = MulDiv16(i, sourceMax, targetMax);
      // A source deeper than 8 bits can ask for an index beyond the 256 entries, which gives
      // black.
      return j < entries.size() ? entries[j] : PaletteEntry{};
    };
    // Walk so that no entry is overwritten before it is read.
    if (targetMax > sourceMax)
      for (std::uint32_t i = targetMax + 1; i-- > 0;) entries[i] = from(i);
    else
      for (std::uint32_t i = 0; i <= targetMax; ++i) entries[i] = from(i);
    // After a re-spread the palette covers the whole target range, however few colours were given.
    entryCount = int(targetMax + 1);
  }
  return Palette(entries.begin(), entries.begin() + entryCount);
}

Palette TColorManager::CreateGrayscalePalette(bool lightestFirst) {
  // The cap keeps the palette within 256 entries. The exponent is at least 1, so there are two
  // entries or more and the division below never meets zero.
  const int exponent = std::min(m_targetBits * m_targetSamples, 8);
  const int count = 1 << exponent;
  // Four bits give 16 entries and a step of 17, running from 0 to 255.
  const int step = 255 / (count - 1);
  Palette palette(count);
  for (int i = 0; i < count; ++i) {
    const std::uint8_t grey = Component8(std::uint8_t(step * i));
    palette[lightestFirst ? count - 1 - i : i] = PaletteEntry{grey, grey, grey};
  }
  return palette;
}

void TColorManager::SetGamma(float mainGamma, float displayGamma) {
  // Zero or negative values fall back to the defaults, which also keeps the division below valid.
  if (mainGamma <= 0) mainGamma = 1.0f;
  if (displayGamma <= 0) displayGamma = 2.2f;
  m_mainGamma = mainGamma;
  m_displayGamma = displayGamma;
  // The defaults give about 0.45, which brightens the middle tones: with both depths at 8, entry
  // 128 becomes 186 while 0 and 255 stay put.
  const double exponent = 1.0 / (double(mainGamma) * double(displayGamma));
  const int sourceMax = m_sourceBits >= 8 ? 255 : (1 << m_sourceBits) - 1;
  const int targetMax = m_targetBits >= 8 ? 255 : (1 << m_targetBits) - 1;
  for (int i = 0; i <= sourceMax; ++i)
    m_gammaTable[i] = std::uint8_t(std::nearbyint(std::pow(double(i) / sourceMax, exponent) * targetMax));
}

void TColorManager::BuildYCbCrTables() {
  // The factors follow from the luma weights: 2 - 2 * 0.299 = 1.402 for red and 1.772 for blue.
  const double crToRedFactor = 2 - 2 * double(kLumaRed);
  const double cbToBlueFactor = 2 - 2 * double(kLumaBlue);
  const double crToGreenFactor = double(kLumaRed) * crToRedFactor / double(kLumaGreen);
  const double cbToGreenFactor = double(kLumaBlue) * cbToBlueFactor / double(kLumaGreen);
  // PhotoYCC centres its chroma off 128.
  const bool photo = m_sourceScheme == PixelScheme::PhotoYCC;
  const int crZero = photo ? 137 : 128, cbZero = photo ? 156 : 128;
  auto round = [](double v) { return std::int32_t(std::nearbyint(v)); };
  for (int i = 0; i < 256; ++i) {
    const int cr = i - crZero, cb = i - cbZero;
    // For YCbCr a chroma byte of 228 lies 100 above the centre, so Cr adds 140 to red.
    m_ycc.CrToRed[i] = round(cr * crToRedFactor);
    m_ycc.CbToBlue[i] = round(cb * cbToBlueFactor);
    // The green parts are stored negated so that the row code can simply add every table value to
    // the luma: 100 above the centre gives -71 for Cr and -34 for Cb.
    m_ycc.CrToGreen[i] = -round(cr * crToGreenFactor);
    m_ycc.CbToGreen[i] = -round(cb * cbToGreenFactor);
  }
}

}  // namespace skin
