/*
 * Builds PNG files in memory from known samples, for tests to feed to a reader. EncodePng takes a
 * picture through EncodeChunks, where rows are packed, filtered, compressed and cut into IDAT
 * chunks, and then through Assemble, which adds the signature, lengths and CRCs. A test can stop
 * between the two and alter the chunk list, because checksums are computed only at assembly.
 * Header fields, filter numbers and chunk order are not validated, so malformed files can be made
 * as well.
 */
#include "tests/skin/data/png/PngTestEncoder.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <zlib.h>

#include "skin/data/PngFormat.h"

namespace skin::test {

namespace pngtest {

namespace {

// One Adam7 pass: its first column and row, then the steps between its columns and rows. Over an 8
// x 8 tile the seven passes take 1, 1, 2, 4, 8, 16 and 32 pixels, 64 in all, so each pixel is
// written once.
struct Pass {
  int x0, y0, dx, dy;
};
constexpr Pass kPasses[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

int BitsPerPixel(const TestImage& image) { return image.Channels() * image.BitDepth; }

// Packs the pixels (xs of row y) into the bytes of one unfiltered scan line.
std::vector<std::uint8_t> PackRow(const TestImage& image, int y, const std::vector<int>& xs) {
  const int bpp = BitsPerPixel(image);
  // Rounded up to whole bytes: 11 one-bit pixels take 2 bytes, and the 5 bits left over stay zero.
  std::vector<std::uint8_t> out((xs.size() * bpp + 7) / 8, 0);
  std::size_t bit = 0;
  for (int x : xs) {
    for (int c = 0; c < image.Channels(); ++c) {
      const std::uint16_t v = image.Sample(x, y, c);
      if (image.BitDepth == 16) {
        out[bit / 8] = std::uint8_t(v >> 8);
        out[bit / 8 + 1] = std::uint8_t(v);
      } else if (image.BitDepth == 8) {
        out[bit / 8] = std::uint8_t(v);
      } else {
        // Samples below 8 bits fill a byte from its high end. At depth 2 the second sample has bit
        // = 2, so it is shifted by 8 - 2 - 2 = 4 into bits 5 and 4. The OR keeps the samples
        // already there.
        out[bit / 8] |= std::uint8_t(v << (8 - image.BitDepth - bit % 8));
      }
      bit += image.BitDepth;
    }
  }
  return out;
}

// The predictor of the PNG standard, written as the standard states it.
int PaethOf(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  // The order of the tests settles ties: a before b before c. For a = 10, b = 40, c = 20, p is 30
  // and the distances are 20, 10 and 10, so b wins over c.
  if (pa <= pb && pa <= pc) return a;
  if (pb <= pc) return b;
  return c;
}

// Both row and prior are unfiltered bytes, since a decoder predicts from rows it has already
// restored. An empty prior marks the first row of a pass and counts as zeros, as do bytes left of
// the first pixel.
void AppendFiltered(std::vector<std::uint8_t>& out, std::uint8_t filter, const std::vector<std::uint8_t>& row,
                    const std::vector<std::uint8_t>& prior, int distance) {
  out.push_back(filter);
  for (std::size_t x = 0; x < row.size(); ++x) {
    const int a = x >= std::size_t(distance) ? row[x - distance] : 0;
    const int b = prior.empty() ? 0 : prior[x];
    const int c = (x >= std::size_t(distance) && !prior.empty()) ? prior[x - distance] : 0;
    int predicted = 0;
    switch (PngFilterType(filter)) {
      case PngFilterType::Sub: predicted = a; break;
      case PngFilterType::Up: predicted = b; break;
      case PngFilterType::Average: predicted = (a + b) / 2; break;
      case PngFilterType::Paeth: predicted = PaethOf(a, b, c); break;
      // An unknown filter number is still written in front of the row, but the bytes follow
      // unchanged.
      default: break;
    }
    // The difference wraps modulo 256: 5 - 10 is stored as 251, and adding 10 gives 5 again.
    out.push_back(std::uint8_t(row[x] - predicted));
  }
}

void AppendBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

}  // namespace

int TestImage::Channels() const {
  switch (PngColorType(ColorType)) {
    case PngColorType::RGB: return 3;
    case PngColorType::GrayAlpha: return 2;
    case PngColorType::RGBA: return 4;
    default: return 1;
  }
}

// The same arguments give the same picture, because the noise comes from a generator started from
// the seed. For colour type 3 the samples are palette indices, within the 2^depth entries of
// DefaultPalette.
TestImage MakeTestImage(int colorType, int bitDepth, int width, int height, std::uint32_t seed) {
  TestImage image;
  image.Width = width;
  image.Height = height;
  image.ColorType = colorType;
  image.BitDepth = bitDepth;
  const std::uint32_t max = (1u << bitDepth) - 1;
  std::uint32_t state = seed * 2654435761u + 1;
  image.Samples.resize(std::size_t(width) * height * image.Channels());
  std::size_t i = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < image.Channels(); ++c) {
        state = state * 1664525u + 1013904223u;
        const std::uint32_t smooth = std::uint32_t((x * 37 + y * 23 + c * 91) % 256) * max / 255;
        // Noise uses the upper half of the state, as the low bits of such a generator repeat
        // quickly. At depth 8 it spans 0 to 32; the modulo below wraps sums above max back into
        // range.
        const std::uint32_t noise = (state >> 16) % (max / 8 + 2);
        image.Samples[i++] = std::uint16_t((smooth + noise) % (max + 1));
      }
  return image;
}

std::vector<std::uint8_t> FilteredRows(const TestImage& image, const EncodeOptions& options) {
  // Filters work on whole bytes, so pixels smaller than a byte use distance 1; 16-bit RGB gives 48
  // / 8 = 6.
  const int distance = std::max(1, BitsPerPixel(image) / 8);
  std::vector<std::uint8_t> out;
  int rowNumber = 0;
  auto filterOf = [&](int r) {
    return options.FilterCycle.empty() ? std::uint8_t(r % 5) : options.FilterCycle[r % options.FilterCycle.size()];
  };
  auto encodePass = [&](int x0, int y0, int dx, int dy) {
    std::vector<int> xs;
    for (int x = x0; x < image.Width; x += dx) xs.push_back(x);
    // A pass without columns writes nothing, not even filter bytes, and uses up no row numbers. A
    // picture 4 pixels wide has no second pass, which starts at column 4.
    if (xs.empty()) return;
    // Starts empty in each pass, because a row is never predicted from a row of another pass.
    std::vector<std::uint8_t> prior;
    for (int y = y0; y < image.Height; y += dy) {
      const std::vector<std::uint8_t> row = PackRow(image, y, xs);
      AppendFiltered(out, filterOf(rowNumber++), row, prior, distance);
      prior = row;
    }
  };
  if (options.Interlace)
    for (const Pass& p : kPasses) encodePass(p.x0, p.y0, p.dx, p.dy);
  else
    encodePass(0, 0, 1, 1);
  return out;
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw, int level) {
  // compressBound gives the worst-case size; compress2 then overwrites it with the real length, to
  // which the buffer is cut.
  uLongf size = compressBound(uLong(raw.size()));
  std::vector<std::uint8_t> out(size);
  if (compress2(out.data(), &size, raw.data(), uLong(raw.size()), level) != Z_OK)
    throw std::runtime_error("deflate failed");
  out.resize(size);
  return out;
}

std::vector<RawChunk> SplitIntoIdat(const std::vector<std::uint8_t>& compressed, std::size_t chunkSize) {
  std::vector<RawChunk> chunks;
  // Zero means one chunk for everything. Otherwise the last chunk takes the remainder: 10 bytes
  // cut by 4 give 4, 4 and 2. Empty input gives no chunk at all.
  if (chunkSize == 0) chunkSize = compressed.size() ? compressed.size() : 1;
  for (std::size_t at = 0; at < compressed.size(); at += chunkSize) {
    const std::size_t n = std::min(chunkSize, compressed.size() - at);
    chunks.push_back({"IDAT", std::vector<std::uint8_t>(compressed.begin() + at, compressed.begin() + at + n)});
  }
  return chunks;
}

RawChunk MakeIhdr(int width, int height, int bitDepth, int colorType, int interlace, int compression) {
  RawChunk ihdr{"IHDR", {}};
  AppendBigEndian32(ihdr.Data, std::uint32_t(width));
  AppendBigEndian32(ihdr.Data, std::uint32_t(height));
  // The compression byte comes before the interlace byte, unlike in the parameter list; the fixed
  // 0 between them is the filter method.
  ihdr.Data.insert(ihdr.Data.end(), {std::uint8_t(bitDepth), std::uint8_t(colorType), std::uint8_t(compression), 0,
                                     std::uint8_t(interlace)});
  return ihdr;
}

std::vector<std::uint8_t> BigEndian16(std::initializer_list<int> values) {
  std::vector<std::uint8_t> out;
  for (int v : values) out.insert(out.end(), {std::uint8_t(v >> 8), std::uint8_t(v)});
  return out;
}

std::vector<std::uint8_t> BigEndian32(std::uint32_t value) {
  std::vector<std::uint8_t> out;
  AppendBigEndian32(out, value);
  return out;
}

std::vector<std::uint8_t> DefaultPalette(int bitDepth) {
  std::vector<std::uint8_t> rgb;
  // The values wrap at 256, yet the colours stay distinct: 67 is odd, so red alone differs for all
  // indices up to 255.
  for (int i = 0; i < (1 << bitDepth); ++i)
    rgb.insert(rgb.end(), {std::uint8_t(i * 67 + 11), std::uint8_t(255 - i * 29), std::uint8_t(i * i * 13 + 5)});
  return rgb;
}

std::vector<RawChunk> EncodeChunks(const TestImage& image, const EncodeOptions& options) {
  std::vector<RawChunk> chunks;
  chunks.push_back(MakeIhdr(image.Width, image.Height, image.BitDepth, image.ColorType, options.Interlace ? 1 : 0));
  // PLTE has to precede the image data that refers to it.
  if (PngColorType(image.ColorType) == PngColorType::Indexed)
    chunks.push_back({"PLTE", options.PaletteRgb.empty() ? DefaultPalette(image.BitDepth) : options.PaletteRgb});
  for (RawChunk& idat :
       SplitIntoIdat(Deflate(FilteredRows(image, options), options.CompressionLevel), options.IdatChunkSize))
    chunks.push_back(std::move(idat));
  chunks.push_back({"IEND", {}});
  return chunks;
}

std::vector<std::uint8_t> Assemble(const std::vector<RawChunk>& chunks) {
  std::vector<std::uint8_t> out = {137, 80, 78, 71, 13, 10, 26, 10};
  for (const RawChunk& chunk : chunks) {
    AppendBigEndian32(out, std::uint32_t(chunk.Data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), chunk.Type.begin(), chunk.Type.end());
    out.insert(out.end(), chunk.Data.begin(), chunk.Data.end());
    // The CRC covers the type and the data but not the length, hence the start at typeAt. The 4
    // relies on a four-letter type.
    std::uint32_t crc = std::uint32_t(crc32(0, out.data() + typeAt, uInt(4 + chunk.Data.size())));
    // Flipping one bit of the finished CRC guarantees a mismatch.
    if (chunk.BadCrc) crc ^= 0x00010000;
    AppendBigEndian32(out, crc);
  }
  return out;
}

std::vector<std::uint8_t> EncodePng(const TestImage& image, const EncodeOptions& options) {
  return Assemble(EncodeChunks(image, options));
}

}  // namespace pngtest

}  // namespace skin::test
