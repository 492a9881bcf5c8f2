/*
 * Decodes a PNG stream in two passes. The first walks the chunks to IEND, fills the public
 * properties and adds up the image data; the second returns to the header chunk and acts on the
 * chunks in order. Both share the current chunk's type, length and running CRC: after
 * ReadChunkHeader, either ReadChunkData or SkipChunk must run before the next header is read. Rows
 * pull their bytes through InflateRowBytes, which fetches further image chunks on demand; each row
 * is then unfiltered against the one before it and converted into the target's scan line.
 */
#include "skin/data/PngReader.h"

#include <cstring>

#include "classlib/graphics/Colors.h"
#include "platform/ScopeGuard.h"
#include "skin/data/GraphicErrors.h"
#include "skin/data/LZ77Decoder.h"
#include "skin/data/PngCrc.h"
#include "skin/data/PngRowFilter.h"

namespace skin {

using cl::EInvalidGraphic;
using cl::EReadError;
using cl::TPixelFormat;
using cl::TProgressStage;

namespace {

// Packs the four letters with the first one highest, matching what ReadBigEndian32 makes of the
// file's bytes: "IHDR" is 0x49484452. The array size of 5 admits only four-letter literals.
constexpr std::uint32_t ChunkName(const char (&name)[5]) {
  return std::uint32_t(std::uint8_t(name[0])) << 24 | std::uint32_t(std::uint8_t(name[1])) << 16 |
         std::uint32_t(std::uint8_t(name[2])) << 8 | std::uint8_t(name[3]);
}
constexpr std::uint32_t kIHDR = ChunkName("IHDR");
constexpr std::uint32_t kIDAT = ChunkName("IDAT");
constexpr std::uint32_t kIEND = ChunkName("IEND");
constexpr std::uint32_t kPLTE = ChunkName("PLTE");
constexpr std::uint32_t kGAMA = ChunkName("gAMA");
constexpr std::uint32_t kBKGD = ChunkName("bKGD");
constexpr std::uint32_t kTRNS = ChunkName("tRNS");

constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFF;

// The grey level (0..255) of a grey sample of the given bit depth.
std::uint8_t GreyLevel(std::uint16_t sample, int bitDepth) {
  if (bitDepth == 16) return std::uint8_t(std::uint32_t(sample) * 255 / 65535);
  const std::uint32_t max = (1u << bitDepth) - 1;
  // A sample too large for its depth counts as the maximum: 5 at 2 bits is taken as 3 and gives
  // 255, while 2 gives 2 * 255 / 3 = 170.
  if (sample > max) sample = std::uint16_t(max);
  return std::uint8_t(sample * 255 / max);
}

// One colour sample of a bKGD or tRNS chunk as an 8-bit component.
std::uint8_t ColourLevel(std::uint16_t sample, int bitDepth) {
  return bitDepth == 16 ? std::uint8_t(std::uint32_t(sample) * 255 / 65535) : std::uint8_t(sample);
}

// Adding half the divisor rounds to nearest: 2 of 3 rows is (200 + 1) / 3 = 67 percent. The
// divisor must be positive.
int MulDivRounded(int a, int b, int c) { return int((std::int64_t(a) * b + c / 2) / c); }

}  // namespace

PngReader::PngReader(PngInput& stream, PngTarget& target, TColorManager& colors, PngImageProperties& properties,
                     const ProgressHandler& progress)
    : m_stream(stream), m_target(target), m_colors(colors), m_properties(properties), m_progress(progress) {}

PngReader::~PngReader() = default;

// The mask clears the letter-case bit of each byte, so names compare without regard to case.
bool PngReader::ChunkIs(std::uint32_t type) const { return (m_chunkType & 0xDFDFDFDF) == (type & 0xDFDFDFDF); }

void PngReader::ReadChunkHeader() {
  std::uint8_t bytes[8];
  m_stream.ReadBuffer(bytes, 8);
  m_chunkLength = ReadBigEndian32(bytes);
  m_chunkType = ReadBigEndian32(bytes + 4);
  // A chunk's CRC covers its type and data but not its length, so the sum starts with the type
  // bytes and ReadChunkData continues it.
  m_runningCrc = UpdateCrc(0, bytes + 4, 4);
}

void PngReader::ReadChunkData() {
  // The length is checked against the stream before anything is allocated for it.
  if (m_chunkLength > kMaxChunkLength) throw EInvalidGraphic(graphic_text::kInvalidFormat);
  // The 4 added bytes are the stored CRC; the sum is made in 64 bits so that it cannot wrap.
  if (std::uint64_t(m_chunkLength) + 4 > m_stream.Remaining()) throw EReadError(graphic_text::kStreamRead);
  m_rawBuffer.resize(m_chunkLength);
  m_stream.ReadBuffer(m_rawBuffer.data(), m_chunkLength);
  std::uint8_t stored[4];
  m_stream.ReadBuffer(stored, 4);
  m_runningCrc = UpdateCrc(m_runningCrc, m_rawBuffer.data(), m_chunkLength);
  if (m_runningCrc != ReadBigEndian32(stored)) throw EInvalidGraphic(graphic_text::kCrcError);
}

void PngReader::SkipChunk() {
  if (m_chunkLength > kMaxChunkLength) throw EInvalidGraphic(graphic_text::kInvalidFormat);
  if (std::uint64_t(m_chunkLength) + 4 > m_stream.Remaining()) throw EReadError(graphic_text::kStreamRead);
  // Skipping moves past data and CRC without verifying them; the length checks above keep the new
  // position inside the stream.
  m_stream.Seek(m_stream.Position() + m_chunkLength + 4);
}

void PngReader::Report(TProgressStage stage, int percent, bool redraw, const char* message) {
  if (m_progress) m_progress(stage, percent, redraw, m_progressRect, message);
}

bool PngReader::ReadPngHeader() {
  // Starting from a default record keeps values of an earlier picture from surviving a failed
  // read.
  m_properties = PngImageProperties{};
  std::uint8_t signature[8];
  m_stream.ReadBuffer(signature, 8);
  // A wrong signature returns false, whereas a stream too short to hold one has already raised
  // EReadError.
  if (std::memcmp(signature, kSignature, 8) != 0) return false;
  ReadChunkHeader();
  if (!ChunkIs(kIHDR)) return false;
  m_properties.Flags |= PngImageProperties::HeaderRead;
  ReadChunkData();
  // The fields below use offsets up to 12; a longer header chunk is accepted and its extra bytes
  // are ignored.
  if (m_rawBuffer.size() < 13) return false;
  const std::uint8_t* h = m_rawBuffer.data();
  const std::uint32_t width = ReadBigEndian32(h), height = ReadBigEndian32(h + 4);
  if (width == 0 || height == 0) return false;
  // The product is taken in 64 bits, because two 32-bit dimensions can overflow a 32-bit one.
  if (width > kMaxPngDimension || height > kMaxPngDimension || std::uint64_t(width) * height > kMaxPngPixels)
    return false;
  m_properties.Width = width;
  m_properties.Height = height;
  m_properties.Compression = h[10] == 0 ? 2 : 0;
  m_properties.BitsPerSample = h[8];
  // An unknown colour type is only recorded here; SetupPngColorDepth rejects it when decoding
  // needs a pixel format.
  switch (PngColorType(h[9])) {
    case PngColorType::Gray: m_properties.Scheme = PixelScheme::Gray; break;
    case PngColorType::RGB: m_properties.Scheme = PixelScheme::RGB; break;
    case PngColorType::Indexed: m_properties.Scheme = PixelScheme::Indexed; break;
    case PngColorType::GrayAlpha: m_properties.Scheme = PixelScheme::GrayAlpha; break;
    case PngColorType::RGBA: m_properties.Scheme = PixelScheme::RGBA; break;
    default: m_properties.Scheme = PixelScheme::Unknown; break;
  }
  m_properties.FilterMethod = h[11];
  m_properties.Interlaced = h[12] != 0;
  m_properties.HasAlpha = m_properties.Scheme == PixelScheme::GrayAlpha || m_properties.Scheme == PixelScheme::RGBA ||
                          m_properties.Scheme == PixelScheme::BGRA;
  // The scan takes the first gAMA chunk's value and counts the image data, so that the rows can
  // be checked against the data before they are allocated.
  m_idatBytes = 0;
  bool gammaSeen = false;
  for (;;) {
    ReadChunkHeader();
    if (!gammaSeen && ChunkIs(kGAMA)) {
      ReadChunkData();
      if (m_rawBuffer.size() >= 4) m_properties.FileGamma = float(ReadBigEndian32(m_rawBuffer.data()) / 100000.0);
      gammaSeen = true;
      continue;
    }
    if (ChunkIs(kIDAT)) m_idatBytes += m_chunkLength;
    SkipChunk();
    // Tested after the skip, so IEND's own CRC must be present as well. A stream that stops before
    // IEND raises EReadError here, before any row is decoded.
    if (ChunkIs(kIEND)) break;
  }
  // Assigning an empty vector gives up the storage, which resize to zero would keep.
  m_rawBuffer = {};
  return true;
}

void PngReader::Load() {
  m_target.Clear();
  m_startPosition = m_stream.Position();
  if (!ReadPngHeader()) throw EInvalidGraphic(graphic_text::kInvalidFormat);
  // Goes back to just behind the 8 signature bytes, where the header chunk starts, for the second
  // pass.
  m_stream.Seek(m_startPosition + 8);
  m_progressRect = win::RECT{0, 0, win::LONG(m_properties.Width), 1};
  Report(TProgressStage::psStarting, 0, false, "Preparing...");
  // White background and no transparent colour hold unless a bKGD or tRNS chunk before the image
  // data replaces them.
  m_hasPalette = false;
  m_backgroundColorValue = 0xFFFFFF;
  m_transparentColorValue = win::COLORREF(cl::clNone);
  ReadChunkHeader();
  m_rawBuffer = {};
  // PNG stores 16-bit samples with the high byte first, so they need swapping on a little-endian
  // machine.
  m_colors.SetSourceOptions(SwapBytes16);
  // However the reading ends, the decoder and the chunk data go and the observer hears the end.
  const win::ScopeGuard ending([this] {
    m_decoder.reset();
    m_rawBuffer = {};
    Report(TProgressStage::psEnding, 0, false, "");
  });
  ReadChunkData();
  // The first pass has already established that this chunk holds at least 13 bytes.
  const std::uint8_t* h = m_rawBuffer.data();
  m_header = Header{ReadBigEndian32(h), ReadBigEndian32(h + 4), h[8], PngColorType(h[9]), h[10], h[11], h[12]};
  if (m_header.CompressionMethod != 0) throw EInvalidGraphic(graphic_text::kCompressionScheme);
  m_decoder = std::make_unique<TLZ77Decoder>(Z_PARTIAL_FLUSH);
  m_decoder->DecodeInit();

  bool imageRead = false;
  ReadChunkHeader();
  // Each turn starts with a chunk header already read. A branch that consumes the data leaves skip
  // false; the others leave the data to SkipChunk.
  for (;;) {
    bool skip = false;
    if (ChunkIs(kIDAT) && !imageRead) {
      // Closes the "Preparing" stage, because DecodeImageData opens one of its own; the guard
      // above closes whichever stage is open last.
      Report(TProgressStage::psEnding, 0, false, "");
      DecodeImageData();
      imageRead = true;
      // DecodeImageData returns with the next chunk's header already loaded, so that chunk must be
      // passed over here before another header is read. It is not dispatched, whatever its type.
      skip = true;  // the chunk that follows the image data
    } else if (imageRead && (ChunkIs(kIDAT) || ChunkIs(kPLTE))) {
      throw EInvalidGraphic(graphic_text::kCriticalChunk);
    } else if (ChunkIs(kPLTE)) {
      ReadPalette();
    } else if (ChunkIs(kGAMA)) {
      ReadGamma();
    } else if (ChunkIs(kBKGD)) {
      ReadBackgroundChunk();
    } else if (ChunkIs(kTRNS)) {
      ReadTransparencyChunk();
    } else {
      skip = true;
    }
    if (skip) {
      SkipChunk();
      // IEND is itself a critical chunk, so it has to be recognised before the test that rejects
      // unknown critical chunks.
      if (ChunkIs(kIEND)) break;
      if (!ChunkIsAncillary()) throw EInvalidGraphic(graphic_text::kCriticalChunk);
    }
    ReadChunkHeader();
  }
  // A picture without image data is as incomplete as one whose data stops early.
  if (!imageRead) throw EInvalidGraphic(graphic_text::kCompressionError);
  EndDecoder();
}

void PngReader::EndDecoder() {
  // Taking the decoder out first leaves m_decoder null even if DecodeEnd throws, so the guard in
  // Load finds nothing more to release.
  const std::unique_ptr<TLZ77Decoder> decoder = std::move(m_decoder);
  if (decoder) decoder->DecodeEnd();
}

void PngReader::ReadPalette() {
  if (m_chunkLength % 3 != 0) throw EInvalidGraphic(graphic_text::kInvalidPalette);
  ReadChunkData();
  // Other colour types may carry a suggested palette; its data has been read and its CRC checked,
  // but it is not used.
  if (m_header.ColorType != PngColorType::Indexed) return;
  // This also sets the target's pixel format, which is how DecodeImageData knows that the setup
  // has been done.
  m_bytesPerPixel = SetupPngColorDepth(PngColorType::Indexed, m_header.BitDepth);
  const std::uint8_t* triples = m_rawBuffer.data();
  // The palette is handed over as a single row of packed triples; a chunk of 48 bytes gives 16
  // entries.
  m_palette = m_colors.CreateColorPalette(SourceRows(&triples, 1), PaletteDataFormat::Interleaved8Triple,
                                          int(m_chunkLength / 3), false);
  m_hasPalette = true;
}

void PngReader::ReadGamma() {
  ReadChunkData();
  if (m_rawBuffer.size() < 4) return;
  // The file stores gamma times 100000, so 45455 stands for 0.45455. The first pass only records
  // this value; here it takes effect on the colour conversion.
  m_colors.SetGamma(float(ReadBigEndian32(m_rawBuffer.data()) / 100000.0), 2.2f);
  m_colors.SetTargetOptions(m_colors.TargetOptions() | ApplyGamma);
  m_properties.Flags |= PngImageProperties::GammaRead;
}

void PngReader::ReadBackgroundChunk() {
  ReadChunkData();
  const std::uint8_t* d = m_rawBuffer.data();
  const std::size_t size = m_rawBuffer.size();
  switch (m_header.ColorType) {
    case PngColorType::Gray:
    case PngColorType::GrayAlpha:
      if (size >= 2) {
        const win::COLORREF level = GreyLevel(ReadBigEndian16(d), m_header.BitDepth);
        // Equal red, green and blue bytes make the grey: level 170 becomes 0xAAAAAA.
        m_backgroundColorValue = level | level << 8 | level << 16;
      }
      break;
    case PngColorType::RGB:
    case PngColorType::RGBA:
      // Three 16-bit samples are needed; a shorter chunk leaves the background as it was.
      if (size >= 6)
        m_backgroundColorValue = win::RGB(ColourLevel(ReadBigEndian16(d), m_header.BitDepth),
                                          ColourLevel(ReadBigEndian16(d + 2), m_header.BitDepth),
                                          ColourLevel(ReadBigEndian16(d + 4), m_header.BitDepth));
      break;
    default:
      // A palette index: the background is that entry's colour.
      if (size >= 1 && m_hasPalette && d[0] < m_palette.size()) {
        const PaletteEntry& e = m_palette[d[0]];
        m_backgroundColorValue = win::RGB(e.Red, e.Green, e.Blue);
      }
      break;
  }
}

void PngReader::ReadTransparencyChunk() {
  ReadChunkData();
  const std::uint8_t* d = m_rawBuffer.data();
  const std::size_t size = m_rawBuffer.size();
  // Only grey and RGB pictures get a key colour here. For the other types the chunk is read and
  // checked but leaves the value unchanged.
  if (m_header.ColorType == PngColorType::Gray && size >= 2) {
    const win::COLORREF level = GreyLevel(ReadBigEndian16(d), m_header.BitDepth);
    m_transparentColorValue = level | level << 8 | level << 16;
  } else if (m_header.ColorType == PngColorType::RGB && size >= 6) {
    m_transparentColorValue = win::RGB(ColourLevel(ReadBigEndian16(d), m_header.BitDepth),
                                       ColourLevel(ReadBigEndian16(d + 2), m_header.BitDepth),
                                       ColourLevel(ReadBigEndian16(d + 4), m_header.BitDepth));
  }
}

// The tRNS sample names a colour of the file; the pixels it must match have been through the gamma
// table by now.
win::COLORREF PngReader::KeyAsDecoded() const {
  const win::COLORREF key = m_transparentColorValue;
  return win::RGB(m_colors.Component8(win::GetRValue(key)), m_colors.Component8(win::GetGValue(key)),
                  m_colors.Component8(win::GetBValue(key)));
}

// Sets the colour manager's source and target layouts and the target's pixel format for one colour
// type and depth. Returns the bytes per source pixel, at least 1, which serve both as the filter's
// look-back distance and as the base of the row size.
int PngReader::SetupPngColorDepth(PngColorType colorType, int bitDepth) {
  auto accepted = [&](std::initializer_list<int> depths) {
    for (int d : depths)
      if (d == bitDepth) return;
    throw EInvalidGraphic(graphic_text::kInvalidColorFormat);
  };
  auto configure = [&](PixelScheme source, int sourceSamples, PixelScheme target, int targetSamples, int targetBits) {
    m_colors.SetSourceScheme(source);
    m_colors.SetSourceSamplesPerPixel(sourceSamples);
    m_colors.SetSourceBitsPerSample(bitDepth);
    m_colors.SetTargetScheme(target);
    m_colors.SetTargetSamplesPerPixel(targetSamples);
    m_colors.SetTargetBitsPerSample(targetBits);
  };
  int bytesPerPixel = 0;
  bool greyPalette = false;
  switch (colorType) {
    case PngColorType::Gray:
      accepted({1, 2, 4, 8, 16});
      // Windows bitmaps have no common 2-bit format, so 2-bit samples widen to 4; 16-bit samples
      // are reduced to 8.
      configure(PixelScheme::Gray, 1, PixelScheme::Gray, 1, bitDepth == 2 ? 4 : bitDepth == 16 ? 8 : bitDepth);
      greyPalette = true;
      // Depths below 8 still count as one byte, because PNG filters work on bytes: 1 bit gives (1
      // + 7) / 8 = 1, 16 bits give 2.
      bytesPerPixel = (bitDepth + 7) / 8;
      break;
    case PngColorType::RGB:
      accepted({8, 16});
      // The target is BGR because Windows bitmaps store blue first.
      configure(PixelScheme::RGB, 3, PixelScheme::BGR, 3, 8);
      bytesPerPixel = bitDepth * 3 / 8;
      break;
    case PngColorType::Indexed:
      accepted({1, 2, 4, 8});
      configure(PixelScheme::Indexed, 1, PixelScheme::Indexed, 1, bitDepth == 2 ? 4 : bitDepth);
      bytesPerPixel = 1;
      break;
    case PngColorType::GrayAlpha:
      accepted({8, 16});
      // One sample: the grey converter steps over the alpha sample by the scheme, not the count.
      configure(PixelScheme::GrayAlpha, 1, PixelScheme::Indexed, 1, 8);
      greyPalette = true;
      bytesPerPixel = bitDepth * 2 / 8;
      break;
    case PngColorType::RGBA:
      accepted({8, 16});
      configure(PixelScheme::RGBA, 4, PixelScheme::BGRA, 4, 8);
      bytesPerPixel = bitDepth * 4 / 8;
      break;
    default: throw EInvalidGraphic(graphic_text::kInvalidColorFormat);
  }
  m_target.SetPixelFormat(m_colors.PixelFormatFor(true));
  if (greyPalette) {
    // Grey pixels are stored as indices, so the bitmap needs a grey table to show them.
    m_palette = m_colors.CreateGrayscalePalette(false);
    m_hasPalette = true;
  }
  return bytesPerPixel;
}

std::uint64_t PngReader::ImageDataBytes() const {
  const int bits = m_header.BitDepth;
  // This is the number of samples per pixel: 16-bit RGB has 6 bytes per pixel and therefore 3
  // samples, while any packed depth has 1.
  const std::uint64_t sampleFactor = bits == 16 ? m_bytesPerPixel / 2 : m_bytesPerPixel;
  // The extra byte is the filter type that precedes each row. Ten pixels of 16-bit RGB take 20 * 3
  // + 1 = 61 bytes, ten of 1 bit take 2 + 1 = 3.
  auto rowSize = [&](std::uint64_t pixels) { return (pixels * bits + 7) / 8 * sampleFactor + 1; };
  if (m_header.InterlaceMethod != 1) return rowSize(m_header.Width) * m_header.Height;
  std::uint64_t total = 0;
  for (const Adam7Pass& pass : kAdam7Passes) {
    // A pass without pixels has no bytes in the stream, not even filter bytes, so it must not be
    // counted.
    if (m_header.Width <= std::uint32_t(pass.FirstColumn) || m_header.Height <= std::uint32_t(pass.FirstRow)) continue;
    // Rounds up the columns the pass touches: width 10 with first column 4 and step 8 gives (10 +
    // 8 - 1 - 4) / 8 = 1, column 4 alone.
    const std::uint64_t columns = (m_header.Width + pass.ColumnStep - 1 - pass.FirstColumn) / pass.ColumnStep;
    const std::uint64_t rows = (m_header.Height + pass.RowStep - 1 - pass.FirstRow) / pass.RowStep;
    total += rowSize(columns) * rows;
  }
  return total;
}

void PngReader::DecodeImageData() {
  Report(TProgressStage::psStarting, 0, false, "Transfering...");
  // An indexed picture was set up by its palette chunk; the other types, and an indexed picture
  // without a palette, are set up here.
  if (m_target.PixelFormat() == TPixelFormat::pfDevice)
    m_bytesPerPixel = SetupPngColorDepth(m_header.ColorType, m_header.BitDepth);
  // Width and height were bounded by the header check; the rows must also fit the data present.
  const std::uint64_t needed = ImageDataBytes();
  // Refuses a size that the compressed data could not fill even at the highest ratio, before
  // SetSize allocates the bitmap for it.
  if (needed > (m_idatBytes + 1) * kMaxInflateRatio) throw EInvalidGraphic(graphic_text::kCompressionError);

  // Every index an indexed bitmap can hold has a palette entry (missing ones are black).
  const int bits = BitsPerPixelOf(m_target.PixelFormat());
  if (bits <= 8) {
    if (m_palette.size() < (std::size_t(1) << bits)) m_palette.resize(std::size_t(1) << bits);
    m_target.SetPalette(m_palette);
  }
  const int width = int(m_header.Width), height = int(m_header.Height);
  m_target.SetSize(width, height);
  // By now a gamma chunk ahead of the image has been applied, so the key is converted as the
  // pixels will be.
  if (m_transparentColorValue != win::COLORREF(cl::clNone)) m_target.SetTransparentColor(KeyAsDecoded());

  const std::uint64_t sampleFactor = m_header.BitDepth == 16 ? m_bytesPerPixel / 2 : m_bytesPerPixel;
  const std::size_t rowSize = std::size_t((std::uint64_t(width) * m_header.BitDepth + 7) / 8 * sampleFactor + 1);
  // Both buffers start at zero because the first row is filtered against an imaginary row of
  // zeros. The full-width size also covers the rows of any interlace pass, which are never longer.
  m_rows[0].assign(rowSize, 0);
  m_rows[1].assign(rowSize, 0);
  m_current = 0;
  const win::ScopeGuard dropRows([this] {
    m_rows[0] = {};
    m_rows[1] = {};
  });
  if (m_header.InterlaceMethod == 1)
    DecodeInterlaced();
  else
    DecodeSequential(rowSize);
  // Image chunks beyond what the rows needed are still read and CRC checked, but not inflated. The
  // loop leaves the first other chunk's header loaded, as Load expects.
  while (ChunkIs(kIDAT)) {
    ReadChunkData();
    ReadChunkHeader();
  }
}

void PngReader::DecodeRow(std::size_t size, int y, std::uint8_t mask) {
  std::uint8_t* row = m_rows[m_current].data();
  // The two buffers alternate; the index flips only after the row is converted, so this row
  // becomes the prior one of the next call.
  const std::uint8_t* prior = m_rows[m_current ^ 1].data();
  InflateRowBytes(row, size);
  // Byte 0 is the filter type, so both rows are passed from byte 1 and the length is one less.
  UnfilterRow(PngFilterType(row[0]), row + 1, prior + 1, m_bytesPerPixel, size - 1);
  // The full picture width is passed even for an interlace pass, since the width describes the
  // target row; mask tells which of its columns the pass supplies.
  m_colors.ConvertRow(row + 1, m_target.ScanLine(y), int(m_header.Width), mask);
  m_current ^= 1;
}

void PngReader::DecodeSequential(std::size_t rowSize) {
  const int height = int(m_header.Height);
  // Declared before the guard, which reads it by reference: after an exception, filling starts at
  // the row that was being worked on. If the observer throws, the row just decoded is filled over
  // too.
  int y = 0;
  // The rows not reached show the background, as if the bitmap had been filled first.
  win::DismissableScopeGuard fillRest([&] { m_target.FillRows(y, height, m_backgroundColorValue); });
  for (; y < height; ++y) {
    DecodeRow(rowSize, y, 0xFF);
    if (m_progress) {
      // y is the row just finished, counted from 0, so a picture of 4 rows reports 0, 25, 50 and
      // 75.
      Report(TProgressStage::psRunning, MulDivRounded(y, 100, height), true, "");
      m_progressRect.top += 1;
      m_progressRect.bottom += 1;
    }
  }
  // Without this, a complete picture would still run the guard; dismissing it marks success.
  fillRest.Dismiss();
}

void PngReader::DecodeInterlaced() {
  const int width = int(m_header.Width), height = int(m_header.Height);
  const std::uint64_t sampleFactor = m_header.BitDepth == 16 ? m_bytesPerPixel / 2 : m_bytesPerPixel;
  // An interlaced picture that stops early has gaps between its rows and columns, so the
  // background goes in first instead of after a failure.
  m_target.FillRows(0, height, m_backgroundColorValue);
  for (int p = 0; p < 7; ++p) {
    const Adam7Pass& pass = kAdam7Passes[p];
    // Only the columns need this test; a pass that starts below the last row ends its row loop at
    // once.
    if (width <= pass.FirstColumn) continue;
    const std::uint64_t columns = (std::uint64_t(width) + pass.ColumnStep - 1 - pass.FirstColumn) / pass.ColumnStep;
    const std::size_t passRowSize = std::size_t((columns * m_header.BitDepth + 7) / 8 * sampleFactor + 1);
    // Each pass is filtered as a picture of its own, so its first row must not see the last row of
    // the previous pass. The buffer that DecodeRow will use as prior is the one cleared.
    std::memset(m_rows[m_current ^ 1].data(), 0, passRowSize);
    for (int y = pass.FirstRow; y < height; y += pass.RowStep) {
      DecodeRow(passRowSize, y, pass.ColumnMask);
      if (p == 6 && m_progress) {
        Report(TProgressStage::psRunning, MulDivRounded(y, 100, height), true, "");
        m_progressRect.top += 1;
        m_progressRect.bottom += 1;
      }
    }
  }
}

void PngReader::InflateRowBytes(std::uint8_t* buffer, std::size_t count) {
  // A stream that has ended cannot give more rows: it was complete but too short.
  if (count > 0 && m_streamEnded) throw EInvalidGraphic(graphic_text::kExtraData);
  while (count > 0) {
    // A loop rather than a test, because image chunks may be empty.
    while (m_inputLeft == 0) {
      // The image data ended before the rows did.
      if (!ChunkIs(kIDAT)) throw EInvalidGraphic(graphic_text::kCompressionError);
      ReadChunkData();
      m_inputPointer = m_rawBuffer.data();
      // The length must be saved before ReadChunkHeader overwrites it with the next chunk's.
      // Reading that header leaves m_rawBuffer alone, so the input pointer stays valid.
      m_inputLeft = m_chunkLength;
      ReadChunkHeader();
    }
    std::uint8_t* out = buffer;
    m_decoder->Decode(m_inputPointer, out, m_inputLeft, count);
    m_inputLeft = m_decoder->AvailableInput();
    // Decode moves out past the bytes it wrote. If a chunk yields 40 of 61 bytes, the next turn
    // asks for the other 21 from the following chunk.
    const std::size_t produced = std::size_t(out - buffer);
    const int status = m_decoder->Status();
    if (status == Z_STREAM_END) {
      m_streamEnded = true;
      // The compressed stream must end exactly with this row and this chunk: unfilled output or
      // leftover input is an error. The check applies only when the end shows up while a row is
      // being filled.
      if (m_decoder->AvailableOutput() != 0 || m_decoder->AvailableInput() != 0)
        throw EInvalidGraphic(graphic_text::kExtraData);
      return;
    }
    if (status != Z_OK) throw EInvalidGraphic(graphic_text::kCompressionError);
    buffer += produced;
    count -= produced;
  }
}

}  // namespace skin
