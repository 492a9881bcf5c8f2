/*
 * Turns filtered PNG row bytes back into sample bytes, in place. UnfilterRow picks the template
 * instance for the filter distance, Unfilter then picks the loop for the filter type. Loops that
 * use the left neighbour run from low to high index, because the byte at x - kBpp must already be
 * reconstructed. The prior row must likewise be finished and hold at least count bytes.
 */
#include "skin/data/PngRowFilter.h"

namespace skin {

namespace {

// The loops are written per filter distance so that the compiler keeps the left neighbour in a
// register and unrolls over the bytes of one pixel.
template <int kBpp>
void UnfilterSub(std::uint8_t* row, std::size_t count) {
  for (std::size_t x = kBpp; x < count; ++x) row[x] = std::uint8_t(row[x] + row[x - kBpp]);
}

void UnfilterUp(std::uint8_t* row, const std::uint8_t* prior, std::size_t count) {
  for (std::size_t x = 0; x < count; ++x) row[x] = std::uint8_t(row[x] + prior[x]);
}

template <int kBpp>
void UnfilterAverage(std::uint8_t* row, const std::uint8_t* prior, std::size_t count) {
  // The first pixel has no left neighbour, which counts as zero, so only half the byte above is
  // added. The clamp keeps a row shorter than one pixel in bounds.
  const std::size_t head = count < kBpp ? count : kBpp;
  for (std::size_t x = 0; x < head; ++x) row[x] = std::uint8_t(row[x] + (prior[x] >> 1));
  // The sum is formed wider than a byte so its carry survives: 200 and 101 give 301, halved to
  // 150.
  for (std::size_t x = kBpp; x < count; ++x)
    row[x] = std::uint8_t(row[x] + ((unsigned(row[x - kBpp]) + prior[x]) >> 1));
}

// Branch-free form of the predictor: pa = |b - c|, pb = |a - c|, pc = |a + b - 2c|.
inline std::uint8_t Paeth(int a, int b, int c) {
  // With a = 10, b = 20, c = 15 the distances are 5, 5 and 0, so c is returned.
  int pa = b - c, pb = a - c, pc = pa + pb;
  pa = pa < 0 ? -pa : pa;
  pb = pb < 0 ? -pb : pb;
  pc = pc < 0 ? -pc : pc;
  const int bc = pb <= pc ? b : c;
  return std::uint8_t(pa <= pb && pa <= pc ? a : bc);
}

template <int kBpp>
void UnfilterPaeth(std::uint8_t* row, const std::uint8_t* prior, std::size_t count) {
  const std::size_t head = count < kBpp ? count : kBpp;
  // With a and c both zero the predictor always yields b, so the first pixel simply adds the byte
  // above.
  for (std::size_t x = 0; x < head; ++x) row[x] = std::uint8_t(row[x] + prior[x]);
  for (std::size_t x = kBpp; x < count; ++x)
    row[x] = std::uint8_t(row[x] + Paeth(row[x - kBpp], prior[x], prior[x - kBpp]));
}

template <int kBpp>
void Unfilter(PngFilterType filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t count) {
  switch (filter) {
    case PngFilterType::Sub: UnfilterSub<kBpp>(row, count); break;
    case PngFilterType::Up: UnfilterUp(row, prior, count); break;
    case PngFilterType::Average: UnfilterAverage<kBpp>(row, prior, count); break;
    case PngFilterType::Paeth: UnfilterPaeth<kBpp>(row, prior, count); break;
    default: break;
  }
}

}  // namespace

void UnfilterRow(PngFilterType filter, std::uint8_t* row, const std::uint8_t* prior, int bytesPerPixel,
                 std::size_t count) {
  switch (bytesPerPixel) {
    case 1: Unfilter<1>(filter, row, prior, count); break;
    case 2: Unfilter<2>(filter, row, prior, count); break;
    case 3: Unfilter<3>(filter, row, prior, count); break;
    case 4: Unfilter<4>(filter, row, prior, count); break;
    case 6: Unfilter<6>(filter, row, prior, count); break;
    default: Unfilter<8>(filter, row, prior, count); break;
  }
}

}  // namespace skin
