#pragma once
// Geometry and resampling shared by the stretching blits (StretchBlt, AlphaBlend).
//
// Nearest (COLORONCOLOR and the other plain modes): a destination pixel shows the source pixel whose
// area holds its centre mapped into the source.
// Smooth (HALFTONE): a separable tent filter at the same mapped centre. Its radius is one source
// pixel when enlarging (bilinear) and one destination pixel's width in source pixels when reducing,
// so every source pixel counts. Weights are whole 256ths per axis (rounded along the running sum, so
// they add up to exactly 256); the horizontal pass keeps 16-bit sums, the vertical pass rounds once
// to the nearest byte. Taps stay inside the part of the source rectangle that the source holds; its
// edge pixels stand in for the rest, so neighbouring pixels never bleed in.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Raster.h"

namespace win::gdi {

// One axis of a stretch: destination pixels [dst, dst + dstLength) show source pixels
// [src, src + srcLength), in reverse order when mirrored.
struct StretchAxis {
  std::int64_t dst = 0, dstLength = 0, src = 0, srcLength = 0;
  bool mirror = false;

  bool operator==(const StretchAxis&) const = default;

  // From the position and signed extent on each side. A negative extent runs leftwards (upwards)
  // from its position, that pixel included; differing signs mirror the picture.
  static StretchAxis FromExtents(int dst, int dstExtent, int src, int srcExtent);
  // The source pixel that holds the centre of destination pixel d.
  int Sample(int d) const;
  // The destination pixels [first, second) whose samples lie in source pixels [from, to).
  std::pair<int, int> DestinationOf(int from, int to) const;
};

// Calls fn for every piece of the stretch's destination that the destination clip lets through,
// with the area of source pixels (inside the source's reach) that the piece samples from.
void ForEachStretchPart(const DrawTarget& dst, const DrawTarget& src, const StretchAxis& x, const StretchAxis& y,
                        const std::function<void(const RECT& part, const RECT& area)>& fn);

class Resampler;

// Hands every destination row of a stretch that the clips let through to fn, with the pixel
// position of its first pixel and the resampler that makes its pixels. A stretch within one bitmap
// samples a copy of the source area, so no pixel is read after it was written.
void StretchRows(const DrawTarget& dst, const DrawTarget& src, const MonoColours* mono, const StretchAxis& x,
                 const StretchAxis& y, bool smooth,
                 const std::function<void(int y, int left, int count, Resampler& resampler)>& fn);

// Produces, row by row, the source pixels resampled for the destination pixels of one part. Reads
// only source pixels inside `area`.
class Resampler {
 public:
  Resampler(const PixelView& src, const MonoColours* mono, const StretchAxis& x, const StretchAxis& y, const RECT& part,
            const RECT& area, bool smooth);

  // The pixels for destination row y of the part, one per column; valid until the next call.
  const Bgra* Row(int y);
  // The same pixels written to out.
  void RowInto(int y, Bgra* out);

 private:
  // Per destination pixel: the first source pixel of a window of `count` (relative to the area) and
  // the window's weights.
  struct Taps {
    int count = 0;
    std::vector<int> first;
    std::vector<std::uint16_t> weights;
  };

  const Bgra* SourceRow(int sy);
  const Bgra* Nearest(int y, Bgra* out);  // out, or the source row itself when nothing changes
  void Smooth(int y, Bgra* out);
  template <typename Combine>
  void StoreGroups(Bgra* out, const Combine& combine);
  void FilterRow(int sy, std::uint16_t* out);

  PixelView m_src;
  const MonoColours* m_mono;
  StretchAxis m_y;
  RECT m_part;
  RECT m_area;
  bool m_smooth;
  bool m_direct;  // 32-bit source rows are read in place
  int m_width;
  std::vector<int> m_columns;  // nearest: source column per destination column, relative to the area
  bool m_identity = false;     // nearest, same size, not mirrored: the source row is the answer
  Taps m_xTaps, m_yTaps;
  std::vector<Bgra> m_line;  // a source row converted to Bgra
  int m_lineRow = -1;
  std::vector<Bgra> m_out;
  std::vector<std::uint16_t> m_pairWeights;  // smooth: the x weights laid out for the vector loop
  int m_paddedWidth = 0;
  std::vector<std::uint16_t> m_filtered;  // smooth: m_yTaps.count horizontally filtered rows
  std::vector<int> m_filteredRow;         // the source row (relative to the area) in each slot
  std::vector<const std::uint16_t*> m_rows;
  std::vector<std::uint16_t> m_rowWeights;  // the current row's y weights, eight lanes each
};

}  // namespace win::gdi
