#pragma once
// One load of a PNG picture: the signature, the chunk reader with its CRC check, the header, the
// ancillary chunks the reader understands, the image data through the inflater, the row filters
// and interlace passes, written row by row into a PngTarget through the colour manager.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/graphics/Graphic.h"
#include "skin/data/ColorManager.h"
#include "skin/data/PngFormat.h"
#include "skin/data/PngInput.h"
#include "skin/data/PngTarget.h"

namespace skin {

class TLZ77Decoder;

// Limits on what a picture may ask for before any pixel is allocated: a width or height above
// kMaxPngDimension, or more than kMaxPngPixels pixels, is an invalid picture.
inline constexpr std::uint32_t kMaxPngDimension = 16384;
inline constexpr std::uint64_t kMaxPngPixels = std::uint64_t(1) << 26;
// Deflate turns one byte into at most this many, so image data shorter than the rows need over
// this ratio cannot be complete.
inline constexpr std::uint64_t kMaxInflateRatio = 1032;

struct PngImageProperties {
  enum : std::uint8_t { HeaderRead = 1, GammaRead = 2 };
  std::uint8_t Flags = 0;
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  PixelScheme Scheme = PixelScheme::Unknown;
  std::uint8_t BitsPerSample = 0;
  std::uint8_t Compression = 0;  // 2: deflate
  float FileGamma = 1.0f;
  bool Interlaced = false;
  bool HasAlpha = false;
  std::uint8_t FilterMethod = 0;
};

using ProgressHandler = std::function<void(cl::TProgressStage stage, int percent, bool redraw, const win::RECT& rect,
                                           const std::string& message)>;

class PngReader {
 public:
  PngReader(PngInput& stream, PngTarget& target, TColorManager& colors, PngImageProperties& properties,
            const ProgressHandler& progress);
  ~PngReader();
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  // Reads one picture from the stream's position; on return the stream stands after IEND's CRC.
  void Load();

 private:
  struct Header {
    std::uint32_t Width, Height;
    std::uint8_t BitDepth;
    PngColorType ColorType;
    std::uint8_t CompressionMethod, FilterMethod, InterlaceMethod;
  };

  bool ReadPngHeader();
  void ReadChunkHeader();
  void ReadChunkData();
  void SkipChunk();
  bool ChunkIs(std::uint32_t type) const;
  bool ChunkIsAncillary() const { return (m_chunkType >> 24) & 0x20; }
  void ReadPalette();
  void ReadGamma();
  void ReadBackgroundChunk();
  void ReadTransparencyChunk();
  win::COLORREF KeyAsDecoded() const;
  int SetupPngColorDepth(PngColorType colorType, int bitDepth);
  void DecodeImageData();
  void DecodeSequential(std::size_t rowSize);
  void DecodeInterlaced();
  void DecodeRow(std::size_t size, int y, std::uint8_t mask);
  void InflateRowBytes(std::uint8_t* buffer, std::size_t count);
  std::uint64_t ImageDataBytes() const;
  void Report(cl::TProgressStage stage, int percent, bool redraw, const char* message);
  void EndDecoder();

  PngInput& m_stream;
  PngTarget& m_target;
  TColorManager& m_colors;
  PngImageProperties& m_properties;
  const ProgressHandler& m_progress;

  std::uint64_t m_startPosition = 0;
  win::RECT m_progressRect{};
  Header m_header{};
  std::unique_ptr<TLZ77Decoder> m_decoder;
  std::vector<std::uint8_t> m_rawBuffer;
  const std::uint8_t* m_inputPointer = nullptr;  // inflater's read position in m_rawBuffer
  std::size_t m_inputLeft = 0;
  bool m_streamEnded = false;
  std::uint32_t m_chunkLength = 0;
  std::uint32_t m_chunkType = 0;
  std::uint32_t m_runningCrc = 0;
  std::uint64_t m_idatBytes = 0;  // all IDAT data in the stream, counted by the header scan
  int m_bytesPerPixel = 0;
  bool m_hasPalette = false;
  Palette m_palette;
  win::COLORREF m_transparentColorValue = 0;
  win::COLORREF m_backgroundColorValue = 0;
  std::vector<std::uint8_t> m_rows[2];
  int m_current = 0;
};

}  // namespace skin
