#pragma once
// Exceptions raised while reading pictures. Each carries one fixed text; the callers of the
// skin loader show or compare these texts, so they never change.
#include "classlib/Exceptions.h"

namespace skin {

// The inflater could not be set up or torn down.
class EGraphicCompression : public cl::Exception {
  CL_CLASS(EGraphicCompression, cl::Exception)
 public:
  using Exception::Exception;
};

// The colour manager was asked for a conversion it cannot do.
class EColorConversionError : public cl::Exception {
  CL_CLASS(EColorConversionError, cl::Exception)
 public:
  using Exception::Exception;
};

namespace graphic_text {
inline constexpr const char* kInvalidFormat = "Cannot load image. Invalid or unexpected PNG image format.";
inline constexpr const char* kCompressionScheme =
    "Cannot load image. The compression scheme is not supported for PNG files.";
inline constexpr const char* kInvalidPalette = "Cannot load image. Palette in PNG file is invalid.";
inline constexpr const char* kCrcError = "Cannot load image. CRC error found in PNG file.";
inline constexpr const char* kExtraData = "Cannot load image. Extra compressed data found in PNG file.";
inline constexpr const char* kCompressionError = "Cannot load image. Compression error found in PNG file.";
inline constexpr const char* kCriticalChunk = "Cannot load PNG image. Unexpected but critical chunk detected.";
inline constexpr const char* kInvalidColorFormat = "Invalid color format in PNG file.";
inline constexpr const char* kLZ77Error = "LZ77 decompression error.";
inline constexpr const char* kStreamRead = "Stream read error";
inline constexpr const char* kBitsPerSample = "Color depth is invalid. Bits per sample must be 1, 2, 4, 8 or 16.";
inline constexpr const char* kSampleCount = "Sample count per pixel does not correspond to the given color scheme.";
inline constexpr const char* kIndexedMix = "Conversion between indexed and non-indexed pixel formats is not supported.";
inline constexpr const char* kNoConverter = "Color conversion failed. Could not find a proper method.";
}  // namespace graphic_text

}  // namespace skin
