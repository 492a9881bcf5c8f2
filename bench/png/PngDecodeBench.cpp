// Decoding the same pictures with our decoder, libpng and libspng, class by class: small skin
// pictures with alpha, photos, palette pictures and one large picture. The pictures are made here
// and encoded once with libpng, so every decoder reads the same bytes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <png.h>
#include <spng.h>

#include "skin/data/PNGGraphic.h"
#include "tools/pngwriter/PngWriter.h"

using namespace skin;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The alpha flag holds for all files of a class: it picks the four- or three-byte output format in
// BM_Libpng and BM_Spng.
struct PictureClass {
  std::vector<Bytes> files;
  bool alpha = false;
};

// Smooth shading with a little noise, as in scanned or rendered pictures; alpha falls off towards
// the edges like an antialiased skin glyph.
std::vector<std::uint8_t> Shade(int width, int height, int channels, std::uint32_t seed) {
  // Seeding from the argument makes each picture repeatable from run to run.
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> noise(-6, 6);
  std::vector<std::uint8_t> pixels(std::size_t(width) * height * channels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &pixels[(std::size_t(y) * width + x) * channels];
      const double u = double(x) / width, v = double(y) / height;
      // The first two bases stay within 28 to 228 and 38 to 218. The third runs from 0 to just
      // under 255, so noise can push it out of a byte's range; without the clamp below it would
      // wrap from white to black.
      const double base[3] = {128 + 100 * std::sin(6 * u + seed), 128 + 90 * std::cos(5 * v), 255 * u * v};
      // A one-channel picture takes only base[0]; a fourth channel is left to the alpha step.
      for (int c = 0; c < 3 && c < channels; ++c)
        p[c] = static_cast<std::uint8_t>(std::clamp(int(base[c]) + noise(random), 0, 255));
      if (channels == 4) {
        // Alpha climbs from the nearest edge to full over an eighth of the side. In a
        // 48-pixel-wide picture, halfway down, x = 3 gives 3 / 48 * 8 = 0.5 and alpha 127, and x =
        // 6 reaches 255.
        const double edge = std::min({u, v, 1 - u, 1 - v}) * 8;
        p[3] = static_cast<std::uint8_t>(std::clamp(int(edge * 255), 0, 255));
      }
    }
  return pixels;
}

Bytes EncodeDirect(int width, int height, bool alpha, std::uint32_t seed) {
  const int channels = alpha ? 4 : 3;
  return vesp::png::Encode({width, height, channels, Shade(width, height, channels, seed), {}});
}

// The single shaded channel serves as palette indices. With 256 entries in the colormap, every
// possible index byte has a colour.
Bytes EncodePalette(int width, int height, std::uint32_t seed) {
  std::vector<std::uint8_t> colormap(256 * 3);
  for (int i = 0; i < 256; ++i) colormap[i * 3] = i, colormap[i * 3 + 1] = 255 - i, colormap[i * 3 + 2] = i / 2;
  return vesp::png::Encode({width, height, 1, Shade(width, height, 1, seed), colormap});
}

const PictureClass& Pictures(int which) {
  // Encoded on the first call and kept for the whole program. The benchmarks call this before
  // their timed loops, so encoding is not measured. The index must be 0 to 3.
  static const std::vector<PictureClass> classes = [] {
    std::vector<PictureClass> all(4);
    // Widths cycle through 48, 64, 80 and 96.
    for (std::uint32_t i = 0; i < 24; ++i) all[0].files.push_back(EncodeDirect(48 + int(i % 4) * 16, 48, true, i));
    all[0].alpha = true;
    for (std::uint32_t i = 0; i < 3; ++i) all[1].files.push_back(EncodeDirect(1024, 768, false, i));
    for (std::uint32_t i = 0; i < 6; ++i) all[2].files.push_back(EncodePalette(320, 240, i));
    all[3].files.push_back(EncodeDirect(2048, 2048, true, 7));
    all[3].alpha = true;
    return all;
  }();
  return classes[which];
}

void SetBytes(benchmark::State& state, const PictureClass& pictures) {
  // Throughput counts the encoded file bytes, not the decoded pixels, so it compares decoders
  // within a class rather than one class with another.
  std::int64_t bytes = 0;
  for (const auto& file : pictures.files) bytes += static_cast<std::int64_t>(file.size());
  state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_Ours(benchmark::State& state) {
  const auto& pictures = Pictures(static_cast<int>(state.range(0)));
  // One iteration decodes the whole class, so a time for class 0 covers 24 pictures and one for
  // class 3 a single picture.
  for (auto _ : state)
    for (const auto& file : pictures.files) {
      // A new graphic for each file, so its construction and destruction count in the time.
      TPNGGraphic graphic;
      PngMemoryInput input(file.data(), file.size());
      graphic.LoadFromStream(input);
      benchmark::DoNotOptimize(graphic.ScanLine(0));
    }
  SetBytes(state, pictures);
}

void BM_Libpng(benchmark::State& state) {
  const auto& pictures = Pictures(static_cast<int>(state.range(0)));
  // Kept across files and iterations, so the buffer stops reallocating once it has held the
  // largest picture.
  std::vector<std::uint8_t> pixels;
  for (auto _ : state)
    for (const auto& file : pictures.files) {
      png_image image{};
      // libpng's simplified API refuses an image whose version is not set.
      image.version = PNG_IMAGE_VERSION;
      if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) std::abort();
      // Our decoder writes blue-green-red rows, so libpng is asked for the same.
      image.format = pictures.alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
      // The size depends on the format, which therefore has to be set first.
      pixels.resize(PNG_IMAGE_SIZE(image));
      if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) std::abort();
      benchmark::DoNotOptimize(pixels.data());
    }
  SetBytes(state, pictures);
}

void BM_Spng(benchmark::State& state) {
  const auto& pictures = Pictures(static_cast<int>(state.range(0)));
  std::vector<std::uint8_t> pixels;
  for (auto _ : state)
    for (const auto& file : pictures.files) {
      // A context decodes one image only, so each file needs its own.
      spng_ctx* context = spng_ctx_new(0);
      spng_set_png_buffer(context, file.data(), file.size());
      // The rows come out red-green-blue here, with as many bytes per pixel as in the other two.
      const int format = pictures.alpha ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8;
      std::size_t size = 0;
      // libspng returns 0 on success, the reverse of the libpng calls above.
      if (spng_decoded_image_size(context, format, &size)) std::abort();
      pixels.resize(size);
      if (spng_decode_image(context, pixels.data(), size, format, 0)) std::abort();
      spng_ctx_free(context);
      benchmark::DoNotOptimize(pixels.data());
    }
  SetBytes(state, pictures);
}

// 0: skin pictures with alpha, 1: photos, 2: palette pictures, 3: one 2048 x 2048 picture.
void Classes(benchmark::internal::Benchmark* b) {
  b->ArgName("class")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_Ours)->Apply(Classes);
BENCHMARK(BM_Libpng)->Apply(Classes);
BENCHMARK(BM_Spng)->Apply(Classes);

}  // namespace

BENCHMARK_MAIN();
