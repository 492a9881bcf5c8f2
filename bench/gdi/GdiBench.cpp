// BitBlt, StretchBlt (HALFTONE), AlphaBlend and GradientFill at 1920 x 1080 on 32-bit surfaces, and
// pixman doing the same work on the same memory. Before the runs the program checks that both give
// the same pixels where their arithmetic is meant to agree.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <benchmark/benchmark.h>
#include <pixman.h>

#include "platform/gdi/Gdi.h"

namespace {

// The blend and gradient helpers use these constants instead of asking the surface, so the
// surfaces they get must have this size.
constexpr int kWidth = 1920, kHeight = 1080;

// A top-down 32-bit DIB section in its own memory DC, with a pixman image over the same pixels.
class Surface {
 public:
  // The DIB section allocates the pixels and the pixman image only borrows them through m_bits, so
  // both libraries draw on one buffer without a copy. At four bytes a pixel a row needs no
  // padding, which makes the pixman stride exactly width * 4.
  Surface(int width, int height) : m_width(width), m_height(height) {
    win::BITMAPINFO info{};
    info.bmiHeader.biWidth = width;
    // A negative height puts row 0 first in memory, the order pixman reads with a positive stride;
    // a positive one would turn the two views upside down to each other.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biBitCount = 32;
    m_dc = win::CreateCompatibleDC(nullptr);
    m_bitmap = win::CreateDIBSection(m_dc, &info, win::DIB_RGB_COLORS, &m_bits, nullptr, 0);
    m_old = win::SelectObject(m_dc, m_bitmap);
    m_image = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, static_cast<std::uint32_t*>(m_bits), width * 4);
  }
  ~Surface() {
    // The image goes first because it points into the bitmap's memory. The old bitmap is then
    // selected back, since GDI does not delete a bitmap that is still selected into a DC.
    pixman_image_unref(m_image);
    win::SelectObject(m_dc, m_old);
    win::DeleteDC(m_dc);
    win::DeleteObject(m_bitmap);
  }
  // A copy would release the same handles and image a second time.
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  win::HDC Dc() const { return m_dc; }
  pixman_image_t* Image() const { return m_image; }
  std::uint32_t* Pixels() const { return static_cast<std::uint32_t*>(m_bits); }
  // The cast comes before the product, so the multiplication is done in size_t and not in int.
  std::size_t Count() const { return static_cast<std::size_t>(m_width) * m_height; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }

  // Opaque colours that change everywhere, so that no copy or filter can skip work.
  void FillPicture() {
    // For example x = 10, y = 3 gives red 73, green 10 ^ 3 = 9 and blue 30, so the pixel is
    // 0xFF49091E.
    for (int y = 0; y < m_height; ++y)
      for (int x = 0; x < m_width; ++x)
        Pixels()[static_cast<std::size_t>(y) * m_width + x] =
            0xFF000000u | ((x * 7 + y) & 0xFF) << 16 | ((x ^ y) & 0xFF) << 8 | ((x * y) & 0xFF);
  }
  // Premultiplied pixels whose alpha runs through every value along each row.
  void FillTranslucent() {
    for (int y = 0; y < m_height; ++y)
      for (int x = 0; x < m_width; ++x) {
        // Each colour is scaled by a / 255 and so never exceeds the alpha, as premultiplied
        // blending requires. At x = 128, y = 0 the alpha is 128, red 128 * 32 / 255 = 16, green 0
        // and blue 128 * 128 / 255 = 64, which gives 0x80100040.
        const std::uint32_t a = static_cast<std::uint32_t>((x + y) % 256);
        Pixels()[static_cast<std::size_t>(y) * m_width + x] =
            a << 24 | (a * ((x >> 2) & 0xFF) / 255) << 16 | (a * (y & 0xFF) / 255) << 8 | (a * 0x80 / 255);
      }
  }

 private:
  int m_width, m_height;
  win::HDC m_dc = nullptr;
  win::HBITMAP m_bitmap = nullptr;
  win::HGDIOBJ m_old = nullptr;
  void* m_bits = nullptr;
  pixman_image_t* m_image = nullptr;
};

// Items are destination pixels, 2,073,600 a pass, so the reported rate is pixels per second, also
// when a stretch reads a source of another size.
void SetBytes(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kWidth) * kHeight);
}

// --- BitBlt -------------------------------------------------------------------------------------

void BM_BitBlt(benchmark::State& state) {
  // Surfaces are made and filled before the loop, so that only the drawing call is timed.
  Surface src(kWidth, kHeight), dst(kWidth, kHeight);
  src.FillPicture();
  for (auto _ : state) win::BitBlt(dst.Dc(), 0, 0, kWidth, kHeight, src.Dc(), 0, 0, win::SRCCOPY);
  SetBytes(state);
}

void BM_BitBlt_Pixman(benchmark::State& state) {
  Surface src(kWidth, kHeight), dst(kWidth, kHeight);
  src.FillPicture();
  // PIXMAN_OP_SRC without a mask replaces the destination, the counterpart of SRCCOPY.
  for (auto _ : state)
    pixman_image_composite32(PIXMAN_OP_SRC, src.Image(), nullptr, dst.Image(), 0, 0, 0, 0, 0, 0, kWidth, kHeight);
  SetBytes(state);
}

// --- StretchBlt HALFTONE: a half-size picture enlarged twice (bilinear on both sides), and a
// double-size picture reduced by half (a tent of one destination pixel: pixman's separable
// convolution with a linear sampling kernel) ------------------------------------------------------

void StretchOurs(const Surface& src, const Surface& dst) {
  // StretchBlt takes its mode from the destination DC, so it is set there.
  win::SetStretchBltMode(dst.Dc(), win::HALFTONE);
  win::StretchBlt(dst.Dc(), 0, 0, dst.Width(), dst.Height(), src.Dc(), 0, 0, src.Width(), src.Height(), win::SRCCOPY);
}

void StretchPixman(const Surface& src, const Surface& dst) {
  // A pixman transform maps destination to source coordinates, hence source over destination: 960
  // / 1920 = 0.5 when enlarging, 3840 / 1920 = 2 when reducing.
  const double sx = static_cast<double>(src.Width()) / dst.Width(),
               sy = static_cast<double>(src.Height()) / dst.Height();
  pixman_transform_t scale;
  pixman_transform_init_scale(&scale, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy));
  pixman_image_set_transform(src.Image(), &scale);
  // Bilinear sampling looks at only four neighbouring source pixels, enough while neither axis
  // shrinks. If either does, the filter has to widen with the scale.
  if (sx <= 1 && sy <= 1) {
    pixman_image_set_filter(src.Image(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  } else {
    int count = 0;
    // The two 4s are subsample bits, giving 16 filter phases on each axis. pixman_image_set_filter
    // copies the array, so it can be freed straight after.
    pixman_fixed_t* params = pixman_filter_create_separable_convolution(
        &count, pixman_double_to_fixed(sx), pixman_double_to_fixed(sy), PIXMAN_KERNEL_IMPULSE, PIXMAN_KERNEL_IMPULSE,
        PIXMAN_KERNEL_LINEAR, PIXMAN_KERNEL_LINEAR, 4, 4);
    pixman_image_set_filter(src.Image(), PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, count);
    std::free(params);
  }
  // Padding repeats the edge pixels; without it, samples beyond the border would be transparent
  // and darken the rim.
  pixman_image_set_repeat(src.Image(), PIXMAN_REPEAT_PAD);
  pixman_image_composite32(PIXMAN_OP_SRC, src.Image(), nullptr, dst.Image(), 0, 0, 0, 0, 0, 0, dst.Width(),
                           dst.Height());
  // The transform is stored in the image, so it is cleared for later users; filter and repeat mode
  // stay as set.
  pixman_image_set_transform(src.Image(), nullptr);
}

// range(0): the source's size in percent of the destination's.
void BM_StretchBltHalftone(benchmark::State& state) {
  // Multiplying before dividing keeps the percentage exact in integers: 50 gives 960 x 540 and 200
  // gives 3840 x 2160.
  Surface src(kWidth * state.range(0) / 100, kHeight * state.range(0) / 100), dst(kWidth, kHeight);
  src.FillPicture();
  for (auto _ : state) StretchOurs(src, dst);
  SetBytes(state);
}

void BM_StretchBltHalftone_Pixman(benchmark::State& state) {
  Surface src(kWidth * state.range(0) / 100, kHeight * state.range(0) / 100), dst(kWidth, kHeight);
  src.FillPicture();
  for (auto _ : state) StretchPixman(src, dst);
  SetBytes(state);
}

// --- AlphaBlend: premultiplied source over the destination ---------------------------------------

void BlendOurs(const Surface& src, const Surface& dst) {
  win::BLENDFUNCTION blend;
  blend.AlphaFormat = win::AC_SRC_ALPHA;
  // A constant alpha of 255 adds no fading of its own, so the per-pixel alpha alone decides, as in
  // PIXMAN_OP_OVER.
  blend.SourceConstantAlpha = 255;
  win::AlphaBlend(dst.Dc(), 0, 0, kWidth, kHeight, src.Dc(), 0, 0, kWidth, kHeight, blend);
}

void BlendPixman(const Surface& src, const Surface& dst) {
  pixman_image_composite32(PIXMAN_OP_OVER, src.Image(), nullptr, dst.Image(), 0, 0, 0, 0, 0, 0, kWidth, kHeight);
}

void BM_AlphaBlend(benchmark::State& state) {
  Surface src(kWidth, kHeight), dst(kWidth, kHeight);
  src.FillTranslucent();
  dst.FillPicture();
  // The destination is not refilled between passes: each one blends over the result of the last.
  for (auto _ : state) BlendOurs(src, dst);
  SetBytes(state);
}

void BM_AlphaBlend_Pixman(benchmark::State& state) {
  Surface src(kWidth, kHeight), dst(kWidth, kHeight);
  src.FillTranslucent();
  dst.FillPicture();
  for (auto _ : state) BlendPixman(src, dst);
  SetBytes(state);
}

// --- GradientFill: a horizontal and a vertical band of colours over the whole surface ------------

void GradientOurs(const Surface& dst, bool horizontal) {
  win::TRIVERTEX v[2];
  // Channels are 16 bits wide with the 8-bit value in the high byte: the band runs from opaque red
  // (255, 0, 0) to (0, 128, 255).
  v[0].Red = 0xFF00;
  v[0].Alpha = 0xFF00;
  v[1].x = kWidth;
  v[1].y = kHeight;
  v[1].Blue = 0xFF00;
  v[1].Green = 0x8000;
  v[1].Alpha = 0xFF00;
  const win::GRADIENT_RECT rect{0, 1};
  win::GradientFill(dst.Dc(), v, 2, &rect, 1, horizontal ? win::GRADIENT_FILL_RECT_H : win::GRADIENT_FILL_RECT_V);
}

void GradientPixman(const Surface& dst, bool horizontal) {
  const pixman_point_fixed_t from{0, 0};
  // Colours change along the line between the two points and stay constant across it, so a line
  // along one axis gives a horizontal or vertical band. The stops repeat the vertex colours of
  // GradientOurs.
  const pixman_point_fixed_t to{horizontal ? pixman_int_to_fixed(kWidth) : 0,
                                horizontal ? 0 : pixman_int_to_fixed(kHeight)};
  const pixman_gradient_stop_t stops[] = {{0, {0xFF00, 0, 0, 0xFF00}}, {pixman_fixed_1, {0, 0x8000, 0xFF00, 0xFF00}}};
  // The gradient image is built on each call, so its creation is part of the time measured for
  // pixman.
  pixman_image_t* gradient = pixman_image_create_linear_gradient(&from, &to, stops, 2);
  pixman_image_composite32(PIXMAN_OP_SRC, gradient, nullptr, dst.Image(), 0, 0, 0, 0, 0, 0, kWidth, kHeight);
  pixman_image_unref(gradient);
}

void BM_GradientFill(benchmark::State& state) {
  Surface dst(kWidth, kHeight);
  for (auto _ : state) GradientOurs(dst, state.range(0) != 0);
  SetBytes(state);
}

void BM_GradientFill_Pixman(benchmark::State& state) {
  Surface dst(kWidth, kHeight);
  for (auto _ : state) GradientPixman(dst, state.range(0) != 0);
  SetBytes(state);
}

// Four triangles meeting in the centre, as a skin shades a rectangle; pixman has no counterpart.
void BM_GradientFillTriangles(benchmark::State& state) {
  Surface dst(kWidth, kHeight);
  win::TRIVERTEX v[5];
  // The vertices are top left, centre (960, 540), top right, bottom right and bottom left, in that
  // order; the mesh below refers to them by these indices.
  const int xs[] = {0, kWidth / 2, kWidth, kWidth, 0}, ys[] = {0, kHeight / 2, 0, kHeight, kHeight};
  for (int i = 0; i < 5; ++i) {
    v[i].x = xs[i];
    v[i].y = ys[i];
    // All results fit 16 bits: the last vertex, i = 4, gets red 0xC000 and green 0x7F00. Blue is
    // full on the odd vertices 1 and 3 only.
    v[i].Red = static_cast<win::COLOR16>(i * 0x3000);
    v[i].Green = static_cast<win::COLOR16>(0xFF00 - i * 0x2000);
    v[i].Blue = static_cast<win::COLOR16>((i & 1) * 0xFF00);
  }
  // Top, right, left and bottom triangle. Each contains vertex 1, the centre, and together they
  // cover the whole surface.
  const win::GRADIENT_TRIANGLE mesh[] = {{0, 1, 2}, {1, 2, 3}, {0, 1, 4}, {4, 1, 3}};
  for (auto _ : state) win::GradientFill(dst.Dc(), v, 5, mesh, 4, win::GRADIENT_FILL_TRIANGLE);
  SetBytes(state);
}

BENCHMARK(BM_BitBlt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBlt_Pixman)->Unit(benchmark::kMicrosecond);
// 50 measures enlarging and 200 reducing, which take different filters on the pixman side.
BENCHMARK(BM_StretchBltHalftone)->ArgName("source%")->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StretchBltHalftone_Pixman)->ArgName("source%")->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlphaBlend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlphaBlend_Pixman)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GradientFill)->ArgName("horizontal")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GradientFill_Pixman)->ArgName("horizontal")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GradientFillTriangles)->Unit(benchmark::kMicrosecond);

// Both sides on the same input; prints how many pixels differ and by how much at most.
void Compare(const char* what, void (*ours)(const Surface&, const Surface&),
             void (*theirs)(const Surface&, const Surface&), bool translucent, int srcWidth, int srcHeight) {
  Surface src(srcWidth, srcHeight), a(kWidth, kHeight), b(kWidth, kHeight);
  translucent ? src.FillTranslucent() : src.FillPicture();
  // Both destinations start from the same picture because blending reads what is already there;
  // the stretches simply overwrite it.
  a.FillPicture();
  b.FillPicture();
  ours(src, a);
  theirs(src, b);
  std::size_t differing = 0;
  int largest = 0;
  for (std::size_t i = 0; i < a.Count(); ++i) {
    if (a.Pixels()[i] == b.Pixels()[i]) continue;
    ++differing;
    // The four channels are compared one by one, alpha included. 0xFF49091E against 0xFF4A0918
    // counts as one differing pixel, with differences of 1 in red and 6 in blue, so largest
    // becomes 6.
    for (int shift = 0; shift < 32; shift += 8) {
      const int d =
          static_cast<int>((a.Pixels()[i] >> shift) & 0xFF) - static_cast<int>((b.Pixels()[i] >> shift) & 0xFF);
      largest = std::max(largest, d < 0 ? -d : d);
    }
  }
  std::printf("%-26s %zu of %zu pixels differ from pixman, by at most %d\n", what, differing, a.Count(), largest);
}

}  // namespace

int main(int argc, char** argv) {
  // The comparisons only print their result; differing pixels do not stop the benchmarks or change
  // the exit code. The blend needs a source of full size, since its helpers use kWidth and
  // kHeight.
  Compare("AlphaBlend:", BlendOurs, BlendPixman, true, kWidth, kHeight);
  Compare("StretchBlt HALFTONE up:", StretchOurs, StretchPixman, false, kWidth / 2, kHeight / 2);
  Compare("StretchBlt HALFTONE down:", StretchOurs, StretchPixman, false, kWidth * 2, kHeight * 2);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
