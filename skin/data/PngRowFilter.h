#pragma once
// Undoing the row filters of PNG image data, and the seven passes of Adam7 interlacing.
#include <cstddef>
#include <cstdint>

#include "skin/data/PngFormat.h"

namespace skin {

// Reconstructs Count bytes of Row in place from the row above (Prior, zeros for the first row);
// BytesPerPixel is the filter distance. Unknown filter types leave the row as inflated.
void UnfilterRow(PngFilterType filter, std::uint8_t* row, const std::uint8_t* prior, int bytesPerPixel,
                 std::size_t count);

// The Paeth predictor; ties go to A, then B.
constexpr std::uint8_t PaethPredict(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
  const int p = int(a) + b - c;
  const int pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

struct Adam7Pass {
  int FirstRow;
  int RowStep;
  int FirstColumn;
  int ColumnStep;
  std::uint8_t ColumnMask;  // which of every 8 target pixels the pass fills, $80 the first
};
inline constexpr Adam7Pass kAdam7Passes[7] = {
    {0, 8, 0, 8, 0x80}, {0, 8, 4, 8, 0x08}, {4, 8, 0, 4, 0x88}, {0, 4, 2, 4, 0x22},
    {2, 4, 0, 2, 0xAA}, {0, 2, 1, 2, 0x55}, {1, 2, 0, 1, 0xFF},
};

}  // namespace skin
