#include "skin/paint/BlendImage32.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Colors.h"
#include "skin/paint/AlphaRows.h"
#include "skin/paint/ColorMath.h"

namespace skin {

namespace {

constexpr std::uint32_t kKeyPixel = 0x00FF00FF;

// The pixels of the picture's rectangle in a buffer of our own, recoloured: the caller's picture is
// never changed.
struct SourceBlock {
  std::vector<std::uint32_t> pixels;
  int width = 0;
};

std::uint32_t ReadBgra(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

SourceBlock RecolouredBlock(cl::TBitmap* Src, int Left, int Top, int Width, int Height, cl::TColor BlendColour) {
  SourceBlock block;
  block.width = Width;
  block.pixels.resize(static_cast<std::size_t>(Width) * Height);
  const auto c = static_cast<std::uint32_t>(BlendColour);
  const int colour[3] = {static_cast<int>(c >> 16 & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c & 0xFF)};
  for (int y = 0; y < Height; ++y) {
    const auto* from = static_cast<const std::uint8_t*>(Src->ScanLine(Top + y)) + Left * 4;
    std::uint32_t* to = block.pixels.data() + static_cast<std::size_t>(y) * Width;
    for (int x = 0; x < Width; ++x) {
      std::uint32_t v = ReadBgra(from + x * 4);
      if (v != kKeyPixel) {
        const int grey =
            (static_cast<int>(v & 0xFF) + static_cast<int>(v >> 8 & 0xFF) + static_cast<int>(v >> 16 & 0xFF)) / 3;
        std::uint32_t out = v & 0xFF000000u;
        for (int ch = 0; ch < 3; ++ch)
          out |= static_cast<std::uint32_t>(std::min(255, Nearest(grey * colour[ch] / 255.0))) << (ch * 8);
        v = out;
      }
      to[x] = v;
    }
  }
  return block;
}

// ((s - d) * a + d * 256) shr 8, which is s * a + d * (256 - a) and never negative. Alpha 0 leaves
// the pixel as it is.
void BlendPixel(std::uint8_t* D, std::uint32_t S, int Alpha) {
  if (Alpha == 0) return;
  const int s0 = static_cast<int>(S & 0xFF), s1 = static_cast<int>(S >> 8 & 0xFF),
            s2 = static_cast<int>(S >> 16 & 0xFF);
  D[0] = static_cast<std::uint8_t>(((s0 - D[0]) * Alpha + D[0] * 256) >> 8);
  D[1] = static_cast<std::uint8_t>(((s1 - D[1]) * Alpha + D[1] * 256) >> 8);
  D[2] = static_cast<std::uint8_t>(((s2 - D[2]) * Alpha + D[2] * 256) >> 8);
}

// The source rows: the recoloured block, or the picture's own rows.
class SourceRows {
 public:
  SourceRows(cl::TBitmap* Src, int Left, int Top, const SourceBlock* Block)
      : m_src(Src), m_left(Left), m_top(Top), m_block(Block) {}
  const std::uint8_t* Row(int y) const {
    if (m_block)
      return reinterpret_cast<const std::uint8_t*>(m_block->pixels.data() +
                                                   static_cast<std::size_t>(y) * m_block->width);
    return static_cast<const std::uint8_t*>(m_src->ScanLine(m_top + y)) + m_left * 4;
  }

 private:
  cl::TBitmap* m_src;
  int m_left, m_top;
  const SourceBlock* m_block;
};

// One row without the parent's pixels: a key pixel's alpha is 0, so blending it leaves the
// destination as skipping it would. Thinned alphas go through a copy of the row.
void BlendRow(std::uint8_t* Dst, const std::uint8_t* Src, int Count, const int* AlphaOf, bool Thinned,
              std::uint32_t* SrcWork) {
  if (Thinned) {
    for (int x = 0; x < Count; ++x) {
      const std::uint32_t v = ReadBgra(Src + x * 4);
      SrcWork[x] = (v & 0x00FFFFFFu) | static_cast<std::uint32_t>(AlphaOf[v >> 24]) << 24;
    }
    Src = reinterpret_cast<const std::uint8_t*>(SrcWork);
  }
  AlphaRowForThisProcessor()(Dst, Src, Count);
}

}  // namespace

void BlendImage32(cl::TRect DstRect, cl::TRect SrcRect, cl::TBitmap* Dst, cl::TBitmap* Src, const CacheRef& CI,
                  bool UpdateTransparent, cl::TColor BlendColour, int Transparency, bool Reflect) {
  if (!Dst || !Src || Dst->Empty() || Src->Empty() || Dst->PixelFormat() != cl::pf24bit) return;
  // A picture in another format is read through a 32-bit copy.
  std::unique_ptr<cl::TBitmap> converted;
  if (Src->PixelFormat() != cl::pf32bit) {
    converted = std::make_unique<cl::TBitmap>();
    converted->Assign(Src);
    converted->SetPixelFormat(cl::pf32bit);
    Src = converted.get();
  }

  int sx = SrcRect.left, sy = SrcRect.top, dx = DstRect.left, dy = DstRect.top;
  int columns = std::min(SrcRect.right - SrcRect.left, DstRect.right - DstRect.left);
  int rows = std::min(SrcRect.bottom - SrcRect.top, DstRect.bottom - DstRect.top);
  const auto pullIn = [](int& start, int& other, int& count) {
    if (start < 0) {
      other -= start;
      count += start;
      start = 0;
    }
  };
  pullIn(sx, dx, columns);
  pullIn(dx, sx, columns);
  pullIn(sy, dy, rows);
  pullIn(dy, sy, rows);
  columns = std::min({columns, Dst->Width() - dx, Src->Width() - sx});
  rows = std::min({rows, Dst->Height() - dy, Src->Height() - sy});
  if (columns <= 0 || rows <= 0) return;

  Transparency = std::clamp(Transparency, 0, 100);
  SourceBlock recoloured;
  if (BlendColour != cl::clNone) recoloured = RecolouredBlock(Src, sx, sy, columns, rows, BlendColour);
  const SourceRows source(Src, sx, sy, BlendColour != cl::clNone ? &recoloured : nullptr);
  // a * (100 - Transparency) div 100 for every alpha.
  int alphaOf[256];
  for (int a = 0; a < 256; ++a) alphaOf[a] = Transparency == 0 ? a : a * (100 - Transparency) / 100;
  const bool parentPixels = CI.Ready && UpdateTransparent && CI.Bitmap && !CI.Bitmap->Empty() &&
                            (CI.Bitmap->PixelFormat() == cl::pf24bit || CI.Bitmap->PixelFormat() == cl::pf32bit);
  const int parentBpp = parentPixels && CI.Bitmap->PixelFormat() == cl::pf32bit ? 4 : 3;

  if (!parentPixels) {
    std::vector<std::uint32_t> srcWork(Transparency ? columns : 0);
    // Rows in the order they lie in memory (a bottom-up bitmap's backwards), the order the processor
    // fetches ahead in.
    const bool backwards = rows > 1 && Dst->ScanLine(dy + 1) < Dst->ScanLine(dy);
    for (int k = 0; k < rows; ++k) {
      const int y = backwards ? rows - 1 - k : k;
      BlendRow(static_cast<std::uint8_t*>(Dst->ScanLine(dy + y)) + dx * 3, source.Row(y), columns, alphaOf,
               Transparency != 0, srcWork.data());
    }
  }
  for (int y = 0; parentPixels && y < rows; ++y) {
    const std::uint8_t* src = source.Row(y);
    std::uint8_t* dst = static_cast<std::uint8_t*>(Dst->ScanLine(dy + y)) + dx * 3;
    const int parentY = CI.Y + dy + y;
    for (int x = 0; x < columns; ++x, dst += 3) {
      const std::uint32_t s = ReadBgra(src + x * 4);
      if (s == kKeyPixel) {
        const int parentX = CI.X + dx + x;
        // Outside the parent's bitmap the key pixel stays as it is; the rest of the row is still drawn.
        if (parentX < 0 || parentY < 0 || parentX >= CI.Bitmap->Width() || parentY >= CI.Bitmap->Height()) continue;
        const auto* from = static_cast<const std::uint8_t*>(CI.Bitmap->ScanLine(parentY)) + parentX * parentBpp;
        std::memcpy(dst, from, 3);
        continue;
      }
      BlendPixel(dst, s, alphaOf[s >> 24]);
    }
  }

  if (!Reflect) return;
  const int half = Src->Height() / 2;
  if (half < 1) return;  // pictures under two rows have no mirror
  const int dstBottom = dy + rows;
  // Mirror rows come from inside the drawn rectangle only.
  const int n = std::min({half - 1, Dst->Height() - dstBottom - 1, rows - 1});
  const int step = 255 / half;
  int fade = 255;
  for (int k = 1; k <= n; ++k, fade -= step) {
    const std::uint8_t* src = source.Row(rows - k - 1);
    std::uint8_t* dst = static_cast<std::uint8_t*>(Dst->ScanLine(dstBottom + k)) + dx * 3;
    for (int x = 0; x < columns; ++x, dst += 3) {
      const std::uint32_t s = ReadBgra(src + x * 4);
      if (s == kKeyPixel) continue;
      const int a = static_cast<int>(s >> 24);
      const int thinned = Transparency == 0 ? a / 3 : a * (100 - Transparency) / 300;
      BlendPixel(dst, s, std::max(0, thinned * fade / 255));
    }
  }
}

}  // namespace skin
